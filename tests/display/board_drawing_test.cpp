// How cells, candidates and the pause cover look, and where clicks on the board go.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include "display/main_form.h"
#include "display/screen.h"
#include "ui/colour.h"

namespace cw {
namespace {

class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest() {
    SetScreenHeightForTests(1024);
    form.LayoutBoard(kClassic);
  }
  ~DrawingTest() override { SetScreenHeightForTests(0); }

  ui::Label& Cell(int x, int y) { return board.CellLabel(y, x); }
  ui::Label& Candidate(int x, int y, int d) {
    return *board.lblPencil[((y - 1) * board.GridSize() + x - 1) * board.GridSize() + d - 1];
  }
  void ShowCandidates(int x, int y) {
    for (int d = 1; d <= board.GridSize(); ++d) Candidate(x, y, d).SetVisible(true);
  }
  int VisibleCandidates(int x, int y) {
    int visible = 0;
    for (int d = 1; d <= board.GridSize(); ++d) visible += Candidate(x, y, d).Visible();
    return visible;
  }
  QImage Picture() { return form.picPuzzle->grab().toImage(); }
  int PixelsOf(const QImage& image, const QRect& area, QColor colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) count += image.pixelColor(x, y) == colour;
    return count;
  }

  DisplaySettings settings;
  MainForm form{settings};
  Board& board = form.board;
};

struct ShowCase {
  const char* what;
  QString before;
  int32_t backBefore;
  int value;
  bool given, showVal, colourCell, showDiff;
  QString caption;
  int32_t fore;
  int32_t back;
  bool candidatesKept;
};

class ShowCellTest : public DrawingTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowCellTest, SetsTextColoursAndCandidates) {
  const ShowCase& c = GetParam();
  ui::Label& cell = Cell(4, 7);
  cell.SetCaption(c.before);
  cell.SetBackColor(c.backBefore);
  ShowCandidates(4, 7);
  board.ShowCell(4, 7, c.value, c.given, c.showVal, c.colourCell, c.showDiff);
  EXPECT_EQ(cell.Caption(), c.caption);
  EXPECT_EQ(cell.ForeColor(), c.fore);
  EXPECT_EQ(cell.BackColor(), c.back);
  EXPECT_EQ(VisibleCandidates(4, 7), c.candidatesKept ? 9 : 0);
  EXPECT_EQ(VisibleCandidates(5, 7), 0);
}

constexpr int32_t kGiven = kDefaultGivenColour;
constexpr int32_t kGrey = 0xC0C0C0;

INSTANTIATE_TEST_SUITE_P(
    Arguments, ShowCellTest,
    ::testing::Values(
        ShowCase{"hidden value", "", kGrey, 7, false, false, true, false, "?", kBlack, kWhite,
                 false},
        ShowCase{"hidden empty", "", kGrey, 0, false, false, false, false, "?", kBlack, kGrey,
                 false},
        ShowCase{"given", "", kWhite, 7, true, true, true, false, "7", kBlack, kGiven, false},
        ShowCase{"plain", "3", kGiven, 7, false, true, true, false, "7", kBlack, kWhite, false},
        ShowCase{"colours kept", "", kGiven, 2, false, true, false, false, "2", kBlack, kGiven,
                 false},
        ShowCase{"empty keeps marks", "", kWhite, 0, false, true, true, false, "", kBlack, kWhite,
                 true},
        ShowCase{"same text", "5", kWhite, 5, false, true, false, true, "5", kBlack, kWhite, false},
        ShowCase{"wrong text", "4", kWhite, 5, false, true, false, true, "5", kRed, kWhite, false},
        ShowCase{"was empty", "", kWhite, 5, false, true, false, true, "5", kRed, kWhite, false}),
    [](const ::testing::TestParamInfo<ShowCase>& param) {
      std::string name = param.param.what;
      for (char& ch : name) ch = ch == ' ' ? '_' : ch;
      return name;
    });

TEST_F(DrawingTest, SuperCellsShowHexadecimalSymbols) {
  form.LayoutBoard(kSuper);
  board.ShowCell(16, 16, 16, false, true);
  board.ShowCell(1, 1, 1, false, true);
  board.ShowCell(2, 1, 10, false, true);
  EXPECT_EQ(board.CellLabel(16, 16).Caption(), "F");
  EXPECT_EQ(board.CellLabel(1, 1).Caption(), "0");
  EXPECT_EQ(board.CellLabel(1, 2).Caption(), "9");
}

TEST_F(DrawingTest, HidePencilsHidesOneCellOrAll) {
  ShowCandidates(1, 1);
  ShowCandidates(2, 1);
  ShowCandidates(9, 9);
  board.HidePencils(1);
  EXPECT_EQ(VisibleCandidates(1, 1), 9);
  EXPECT_EQ(VisibleCandidates(2, 1), 0);
  board.HidePencils(-1);
  EXPECT_EQ(VisibleCandidates(1, 1), 0);
  EXPECT_EQ(VisibleCandidates(9, 9), 0);
}

TEST_F(DrawingTest, GivensRedDigitsAndBoxLinesArePainted) {
  board.ShowCell(1, 1, 8, true, true, true);
  board.ShowCell(5, 5, 4, false, true, true, true);
  board.ColourBoxLines(0x00FF00);
  const QImage image = Picture();
  const QRect given = Cell(1, 1).Bounds().adjusted(3, 3, -3, -3);
  const QRect red = Cell(5, 5).Bounds().adjusted(3, 3, -3, -3);
  EXPECT_GT(PixelsOf(image, given, ui::ToQColor(kDefaultGivenColour)), given.width() * 4);
  EXPECT_GT(PixelsOf(image, red, QColor(255, 0, 0)), 10);
  EXPECT_EQ(image.pixelColor(Cell(1, 1).Bounds().center().x(), 0), QColor(0, 255, 0));
}

TEST_F(DrawingTest, ThePauseCoverHidesTheWholeGridAndTakesItsClicks) {
  board.ShowCell(5, 5, 4, false, true, true, true);
  ShowCandidates(1, 1);
  board.SetPauseCover(true);
  const QImage image = Picture();
  EXPECT_EQ(PixelsOf(image, image.rect(), QColor(255, 0, 0)), 0);
  EXPECT_EQ(PixelsOf(image, image.rect(), QColor(0, 0, 0)), 0);
  EXPECT_EQ(board.picPause.Width(), form.picPuzzle.Width());
  const QPoint corner = Candidate(1, 1, 1).Bounds().center();
  EXPECT_EQ(form.picPuzzle->ItemAt(corner), &board.picPause);
  const QPoint middle = form.picPuzzle->rect().center();
  EXPECT_EQ(form.picPuzzle->ItemAt(middle), &board.picPause2);

  board.SetPauseCover(false);
  EXPECT_GT(PixelsOf(Picture(), image.rect(), QColor(255, 0, 0)), 10);
}

TEST_F(DrawingTest, ClicksReachAVisibleCandidateElseItsCellElseTheBoard) {
  std::vector<const ui::LightItem*> reached;
  QObject::connect(form.picPuzzle.get(), &ui::PictureBox::MouseDown,
                   [&](ui::LightItem* item, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
                     reached.push_back(item);
                   });
  auto click = [&](QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, form.picPuzzle->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.picPuzzle.get(), &press);
  };
  ui::Label& mark = Candidate(2, 3, 5);
  const QPoint onMark = mark.Bounds().center();
  click(onMark);
  mark.SetVisible(true);
  click(onMark);
  click(QPoint(Cell(4, 1).Bounds().left(), 5));  // the box line between boxes 1 and 2
  ASSERT_EQ(reached.size(), 3u);
  EXPECT_EQ(reached[0], &Cell(2, 3));
  EXPECT_EQ(reached[1], &mark);
  EXPECT_EQ(reached[2], nullptr);
}

}  // namespace
}  // namespace cw
