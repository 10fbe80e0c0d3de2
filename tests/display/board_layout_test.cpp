// The layout of the board and of the window around it, for both puzzle types and for small
// screens.
#include <gtest/gtest.h>

#include <QToolButton>

#include "display/main_form.h"
#include "display/screen.h"
#include "ui/twips.h"

namespace cw {
namespace {

class LayoutTest : public ::testing::Test {
 protected:
  void TearDown() override { SetScreenHeightForTests(0); }
  void Layout(int gameType, int screenHeight = 1024) {
    SetScreenHeightForTests(screenHeight);
    form.LayoutBoard(gameType);
  }
  int VisibleCandidates() const {
    int visible = 0;
    for (const auto& label : form.board.lblPencil) visible += label->Visible();
    return visible;
  }

  DisplaySettings settings;
  MainForm form{settings};
  Board& board = form.board;
};

struct SizeCase {
  int gameType;
  int screenHeight;
  int cellWidth;
  double cellFont;
  double candidateFont;
  int boardSize;
};

class BoardSizeTest : public LayoutTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BoardSizeTest, CellsOverlapByOnePixelAndTheBoardFitsThem) {
  const SizeCase& c = GetParam();
  Layout(c.gameType, c.screenHeight);
  const int n = c.gameType == kSuper ? 16 : 9;
  ASSERT_EQ(board.lblNum.size(), static_cast<size_t>(n * n));
  EXPECT_EQ(form.picPuzzle.Width(), c.boardSize);
  EXPECT_EQ(form.picPuzzle.Height(), c.boardSize);
  const ui::Label& cell = board.CellLabel(3, 2);
  EXPECT_EQ(cell.Width(), c.cellWidth);
  EXPECT_EQ(cell.Height(), c.cellWidth);
  EXPECT_EQ(cell.Left(), c.cellWidth - 15);
  EXPECT_EQ(cell.Top(), 2 * (c.cellWidth - 15));
  EXPECT_EQ(cell.Index, 2 * n + 1);
  EXPECT_DOUBLE_EQ(cell.FontSize(), c.cellFont);
  EXPECT_DOUBLE_EQ(board.lblPencil[n * n * n - 1]->FontSize(), c.candidateFont);
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardSizeTest,
                         ::testing::Values(SizeCase{kClassic, 1024, 700, 24, 12, 6180},
                                           SizeCase{kClassic, 480, 700, 24, 12, 6180},
                                           SizeCase{kSuper, 601, 550, 20, 7, 8575},
                                           SizeCase{kSuper, 600, 450, 14, 6, 6975}));

TEST_F(LayoutTest, BoxLinesStartOnePixelInAndTheLastStaysInsideTheBoard) {
  for (int gameType : {kClassic, kSuper}) {
    Layout(gameType);
    const int b = board.BoxSize();
    const int step = board.CellLabel(1, 1).Width() - 15;
    const QRect inside(0, 0, form.picPuzzle.Widget()->width(), form.picPuzzle.Widget()->height());
    for (int i = 0; i <= 4; ++i) {
      const ui::Line& vertical = board.linVert[i];
      const ui::Line& horizontal = board.linHorz[i];
      EXPECT_EQ(vertical.Visible(), i <= b) << i;
      EXPECT_EQ(horizontal.Visible(), i <= b) << i;
      if (i > b) continue;
      const int at = i == b ? step * board.GridSize() : step * i * b + 15;
      EXPECT_EQ(vertical.X1(), at);
      EXPECT_EQ(vertical.X2(), at);
      EXPECT_EQ(vertical.Y2(), step * board.GridSize());
      EXPECT_EQ(horizontal.Y1(), at);
      EXPECT_EQ(horizontal.X2(), step * board.GridSize());
      EXPECT_TRUE(inside.contains(vertical.Bounds())) << gameType << " line " << i;
      EXPECT_TRUE(inside.contains(horizontal.Bounds())) << gameType << " line " << i;
    }
  }
}

TEST_F(LayoutTest, PencilCellMapsEveryCandidateToItsCell) {
  for (int gameType : {kSuper, kClassic}) {
    Layout(gameType);
    const int n = board.GridSize();
    ASSERT_EQ(board.PencilCell.size(), static_cast<size_t>(n * n * n + 1));
    for (int k = 0; k < n * n * n; ++k) ASSERT_EQ(board.PencilCell[k], k / n) << k;
    EXPECT_EQ(board.PencilCell.back(), 0);
  }
}

TEST_F(LayoutTest, CandidatesSitInReadingOrderInsideTheirCell) {
  Layout(kClassic);
  // Cell (X 2, Y 3) is index 19; its candidate 6 is the third of the second row.
  const ui::Label& cell = board.CellLabel(3, 2);
  const ui::Label& six = *board.lblPencil[19 * 9 + 5];
  EXPECT_EQ(six.Caption(), "6");
  EXPECT_EQ(six.Left(), cell.Left() + 30 + 443);  // 2 steps of (0.8/3 + 0.05) * 700
  EXPECT_EQ(six.Top(), cell.Top() + 210);
  EXPECT_EQ(six.FontName(), "Microsoft Sans Serif");

  Layout(kSuper);
  QStringList captions;
  for (int d = 0; d < 16; ++d) captions << board.lblPencil[d]->Caption();
  EXPECT_EQ(captions.join(""), "0123456789ABCDEF");
  EXPECT_EQ(board.lblPencil[15]->Top(), static_cast<int>(0.9 * 550 / 4 * 3 + 0.5));
}

TEST_F(LayoutTest, TheWindowIsSizedAroundTheBoard) {
  Layout(kClassic);
  EXPECT_EQ(form.picPrint.Width(), 6380);
  EXPECT_EQ(form.picPrint.Height(), 660 + 6180 + 195 + 70);
  EXPECT_EQ(form.cmdStart.Left(), 45 + 6380 + 100);
  EXPECT_EQ(form.fraSolve.Width(), 105 + 1440 + 100);
  EXPECT_EQ(form.ClientWidth(), 6525 + 1645 + 200);
  EXPECT_EQ(form.ClientHeight(), 45 + 7105 + 50);
  // The bottoms of the Exit button and the print panel line up.
  EXPECT_EQ(form.cmdExit.Top() + form.cmdExit.Height(), form.picPrint.Top() + 7105);
  EXPECT_EQ(form.cmdRestore.Top(), form.cmdExit.Top() - 460);
  EXPECT_EQ(form.fraSolve.Height(), form.cmdRestore.Top() - 1065 - 200);
  EXPECT_EQ(form.txtHelp.Top(), 240 + 1890 + 100);

  Layout(kSuper);
  EXPECT_EQ(form.ClientWidth(), 45 + 8775 + 100 + 105 + 1905 + 100 + 200);
  EXPECT_EQ(form.ClientHeight(), 45 + 660 + 8575 + 195 + 70 + 50);
  EXPECT_EQ(form.txtHelp.Top(), 240 + 2340 + 100);
  EXPECT_EQ(form.width(), ui::PixelRect(0, 0, form.ClientWidth(), 0).width());

  Layout(kClassic);
  EXPECT_EQ(form.ClientWidth(), 8370);
  EXPECT_EQ(form.ClientHeight(), 7200);
}

TEST_F(LayoutTest, TheBannerAndGameLabelFollowTheBoard) {
  Layout(kSuper);
  EXPECT_EQ(form.picTop.Width(), form.picPuzzle.Width());
  EXPECT_EQ(form.picSudoku.Left() + form.picSudoku.Width(), form.picTop.Width() - 100);
  form.lblGameNumber.SetCaption("Game: 42/Hard");
  Layout(kClassic);
  EXPECT_EQ(form.lblGameNumber.Left() + form.lblGameNumber.Width(), 90 + 6180);
  EXPECT_EQ(form.lblGameNumber.Top(), 660 + 6180);
  EXPECT_EQ(form.lblPellmoor.Top(), 660 + 6180);
}

TEST_F(LayoutTest, ClassicAfterSuperDropsTheSuperCellsButtonsAndCandidates) {
  Layout(kSuper);
  for (int k : {0, 300, 4095}) board.lblPencil[k]->SetVisible(true);
  Layout(kClassic);
  EXPECT_EQ(board.lblNum.size(), 81u);
  EXPECT_EQ(VisibleCandidates(), 0);
  for (const auto& cell : board.lblNum) {
    EXPECT_TRUE(cell->Caption().isEmpty());
    EXPECT_EQ(cell->BackColor(), kWhite);
  }
}

struct ToolbarCase {
  int gameType;
  int width;
  int visible;
  int perRow;
  int rows;
};

class ToolbarTest : public LayoutTest, public ::testing::WithParamInterface<ToolbarCase> {};

TEST_P(ToolbarTest, WrapsItsVisibleButtonsIntoRows) {
  const ToolbarCase& c = GetParam();
  Layout(kSuper);
  Layout(c.gameType);
  const DigitToolbar& toolbar = *form.tbrDigits.get();
  EXPECT_EQ(form.tbrDigits.Width(), c.width);
  int visible = 0;
  for (int i = 1; i <= DigitToolbar::kButtons; ++i) visible += toolbar.ButtonVisible(i);
  EXPECT_EQ(visible, c.visible);
  for (int i : {1, 11, 16}) EXPECT_EQ(toolbar.ButtonVisible(i), c.gameType == kSuper);
  EXPECT_EQ(toolbar.ButtonsPerRow(), c.perRow);
  EXPECT_EQ(toolbar.Rows(), c.rows);
  EXPECT_EQ(form.tbrDigits.Height(), c.rows * 450);
  // The fourth visible button starts the second row in Classic and ends the first in Super.
  const QRect fourth = toolbar.Button(c.gameType == kSuper ? 4 : 5)->geometry();
  EXPECT_EQ(fourth.top() > 0, c.gameType == kClassic);
}

INSTANTIATE_TEST_SUITE_P(Types, ToolbarTest,
                         ::testing::Values(ToolbarCase{kClassic, 1440, 12, 3, 4},
                                           ToolbarCase{kSuper, 1905, 19, 4, 5}));

TEST(DigitToolbarTest, DigitsAndEraserAreOneGroupAndUndoRedoExplainThemselves) {
  DigitToolbar toolbar;
  std::vector<int> clicked;
  QObject::connect(&toolbar, &DigitToolbar::ButtonClick, [&](int i) { clicked.push_back(i); });
  toolbar.SetPressed(5);
  toolbar.Button(DigitToolbar::kEraser)->click();
  EXPECT_EQ(toolbar.Pressed(), DigitToolbar::kEraser);
  EXPECT_FALSE(toolbar.Button(5)->isChecked());
  toolbar.Button(DigitToolbar::kUndo)->click();
  EXPECT_EQ(toolbar.Pressed(), DigitToolbar::kEraser);
  EXPECT_EQ(clicked, (std::vector<int>{DigitToolbar::kEraser, DigitToolbar::kUndo}));
  EXPECT_EQ(toolbar.Button(DigitToolbar::kUndo)->toolTip(), "Undo previous move");
  EXPECT_EQ(toolbar.Button(DigitToolbar::kRedo)->toolTip(), "Redo move");
  EXPECT_EQ(toolbar.Button(1)->text(), "0");
  EXPECT_EQ(toolbar.Button(16)->text(), "F");
}

}  // namespace
}  // namespace cw
