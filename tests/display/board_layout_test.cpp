// The layout of the board and of the window around it, for both puzzle types and for small
// screens.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QToolButton>

#include "display/client_area.h"
#include "display/layout_units.h"
#include "display/screen.h"

namespace cw {
namespace {

class LayoutTest : public ::testing::Test {
 protected:
  void TearDown() override { SetScreenHeightForTests(0); }
  void Layout(PuzzleType gameType, int screenHeight = 1024) {
    SetScreenHeightForTests(screenHeight);
    form.LayoutBoard(gameType);
  }
  const BoardView& View() const { return *form.boardView; }
  const BoardGeometry& Geometry() const { return View().Geometry(); }
  // The layout's numbers, in twips.
  const ClientLayout& L() const { return form.Layout(); }

  DisplaySettings settings;
  ClientArea form{settings};
};

struct SizeCase {
  PuzzleType gameType;
  int screenHeight;
  int cellWidth;
  double cellFont;
  double markFont;
  int boardSize;
};

class BoardSizeTest : public LayoutTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BoardSizeTest, CellsOverlapByOnePixelAndTheBoardFitsThem) {
  const SizeCase& c = GetParam();
  Layout(c.gameType, c.screenHeight);
  const int n = c.gameType == kSuper ? 16 : 9;
  EXPECT_EQ(Geometry().n, n);
  EXPECT_EQ(L().board.width, c.boardSize);
  EXPECT_EQ(L().board.height, c.boardSize);
  EXPECT_EQ(View().size(), PixelRect(0, 0, c.boardSize, c.boardSize).size());
  // Cell (X 2, Y 3) is number 2N + 1.
  const TwipsRect cell = Geometry().Cell(2 * n + 1);
  EXPECT_EQ(cell.width, c.cellWidth);
  EXPECT_EQ(cell.height, c.cellWidth);
  EXPECT_EQ(cell.left, c.cellWidth - 15);
  EXPECT_EQ(cell.top, 2 * (c.cellWidth - 15));
  EXPECT_EQ(View().CellRect(2 * n + 1), PixelRect(cell.left, cell.top, cell.width, cell.height));
  // Neighbours share one pixel column and one pixel row.
  EXPECT_EQ(View().CellRect(1).left(), View().CellRect(0).right());
  EXPECT_EQ(View().CellRect(n).top(), View().CellRect(0).bottom());
  EXPECT_EQ(View().CellRect(n * n - 1).bottomRight(), View().rect().bottomRight());
  EXPECT_DOUBLE_EQ(Geometry().digitPoints, c.cellFont);
  EXPECT_DOUBLE_EQ(Geometry().markPoints, c.markFont);
  EXPECT_EQ(View().DigitFont().pixelSize(), PointsToPixels(c.cellFont));
  EXPECT_EQ(View().MarkFont().pixelSize(), PointsToPixels(c.markFont));
  EXPECT_EQ(View().DigitFont().family(), "Tahoma");
  EXPECT_EQ(View().MarkFont().family(), "Microsoft Sans Serif");
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardSizeTest,
                         ::testing::Values(SizeCase{kClassic, 1024, 700, 24, 12, 6180},
                                           SizeCase{kClassic, 480, 700, 24, 12, 6180},
                                           SizeCase{kSuper, 601, 550, 20, 7, 8575},
                                           SizeCase{kSuper, 600, 450, 14, 6, 6975},
                                           SizeCase{kSuper, 512, 375, 12, 5, 5775}));

TEST_F(LayoutTest, BoxLinesStartOnePixelInAndTheLastIsPaintedInsideTheBoard) {
  settings.GridColour = 0x00FF00;
  const QColor green(0, 255, 0);
  for (PuzzleType gameType : {kClassic, kSuper}) {
    Layout(gameType);
    const BoardGeometry& g = Geometry();
    const int step = g.cellSize - 15;
    EXPECT_EQ(g.extent, step * g.n);
    const QImage image = form.boardView->grab().toImage();
    // Halfway along each line, away from the other lines.
    const int along = View().CellRect(g.b / 2).center().x();
    for (int i = 0; i <= g.b; ++i) {
      const int at = i == g.b ? step * g.n : step * i * g.b + 15;
      EXPECT_EQ(g.lineAt[i], at) << TypeNumber(gameType) << " line " << i;
      const int pixel = Pixels(at);
      ASSERT_LT(pixel, image.width());
      for (int across : {pixel - 1, pixel}) {
        EXPECT_EQ(image.pixelColor(across, along), green) << TypeNumber(gameType) << " line " << i;
        EXPECT_EQ(image.pixelColor(along, across), green) << TypeNumber(gameType) << " line " << i;
      }
      EXPECT_NE(image.pixelColor(pixel + 2, along), green) << TypeNumber(gameType) << " line " << i;
      // Each line runs the whole length of the board.
      for (int end : {0, image.height() - 1}) {
        EXPECT_EQ(image.pixelColor(pixel, end), green) << TypeNumber(gameType) << " line " << i;
        EXPECT_EQ(image.pixelColor(end, pixel), green) << TypeNumber(gameType) << " line " << i;
      }
    }
  }
}

// Inside the border lines, on large and small screens alike: no mark touches the border on its
// left, right or top (its box's foot is the font's descent, below every symbol's ink).
TEST_F(LayoutTest, EveryMarkLiesInsideItsCell) {
  for (int screen : {1024, 600, 512}) {
    for (PuzzleType gameType : {kSuper, kClassic}) {
      Layout(gameType, screen);
      const int n = Geometry().n;
      for (int k = 0; k < n * n * n; ++k) {
        const QRect inside = View().CellRect(k / n).adjusted(1, 1, -1, -1);
        const QRect mark = View().MarkRect(k);
        ASSERT_TRUE(mark.left() >= inside.left() && mark.right() <= inside.right() &&
                    mark.top() >= inside.top() && mark.bottom() <= inside.bottom() + 3)
            << TypeNumber(gameType) << " mark " << k << " at screen height " << screen;
      }
    }
  }
}

// Where an image has dark pixels, the ink of the text drawn there: one line of "#" and "." for
// each row of pixels.
std::string Ink(const QImage& image) {
  std::string ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 96 ? '#' : '.';
    ink += '\n';
  }
  return ink;
}

struct MarkCase {
  const char* name;
  PuzzleType gameType;
  int screenHeight;
  int cell;
  const char* symbols;
};

class MarkSymbolTest : public LayoutTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkSymbolTest, EachMarkShowsTheSymbolOfItsDigit) {
  const MarkCase& c = GetParam();
  Layout(c.gameType, c.screenHeight);
  GameModel model = EmptyModel(c.gameType);
  const int n = model.Size();
  form.boardView->SetModel(&model);
  // One mark at a time: the rows of marks overlap.
  for (int d = 1; d <= n; ++d) {
    model.pencils.reset();
    model.pencils.set(PencilIndex(n, c.cell, d));
    form.boardView->Refresh();
    const QRect mark = View().MarkRect(PencilIndex(n, c.cell, d));
    QImage expected(mark.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setFont(View().MarkFont());
    painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignVCenter, QString(c.symbols[d - 1]));
    painter.end();
    EXPECT_EQ(Ink(form.boardView->grab(mark).toImage()), Ink(expected)) << "digit " << d;
  }
}

// Small Super cells put their first row of marks right under the line above: under a box line
// too, every mark keeps its whole symbol.
INSTANTIATE_TEST_SUITE_P(Types, MarkSymbolTest,
                         ::testing::Values(MarkCase{"Classic", kClassic, 1024, 10, "123456789"},
                                           MarkCase{"Super", kSuper, 1024, 17, "0123456789ABCDEF"},
                                           MarkCase{"SmallSuperUnderABoxLine", kSuper, 600,
                                                    4 * 16 + 1, "0123456789ABCDEF"},
                                           MarkCase{"SmallSuperAtTheRightEdge", kSuper, 600,
                                                    6 * 16 + 15, "0123456789ABCDEF"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LayoutTest, MarksSitInReadingOrderInsideTheirCell) {
  Layout(kClassic);
  // Cell (X 2, Y 3) is number 19; its mark 6 is the third of the second row.
  const TwipsRect cell = Geometry().Cell(19);
  const auto [left, top] = Geometry().MarkOrigin(19, 6);
  EXPECT_EQ(left, cell.left + 30 + 443);  // 2 steps of (0.8/3 + 0.05) * 700
  EXPECT_EQ(top, cell.top + 210);
  EXPECT_EQ(View().MarkRect(19 * 9 + 5).topLeft(), PixelRect(left, top, 0, 0).topLeft());

  Layout(kSuper);
  // Digit 16 ("F") of the first cell starts the fourth row of four.
  EXPECT_EQ(Geometry().MarkOrigin(0, 16).second, static_cast<int>(0.9 * 550 / 4 * 3 + 0.5));
  EXPECT_EQ(View().MarkRect(15).top(), View().MarkRect(12).top());
  EXPECT_LT(View().MarkRect(12).left(), View().MarkRect(15).left());
  EXPECT_LT(View().MarkRect(11).top(), View().MarkRect(12).top());
}

TEST_F(LayoutTest, TheWindowIsSizedAroundTheBoard) {
  Layout(kClassic);
  EXPECT_EQ(L().printPanel.width, 6380);
  EXPECT_EQ(L().printPanel.height, 660 + 6180 + 195 + 70);
  EXPECT_EQ(L().newGameButton.left, 45 + 6380 + 100);
  EXPECT_EQ(L().entryPanel.width, 105 + 1440 + 100);
  EXPECT_EQ(L().clientWidth, 6525 + 1645 + 200);
  EXPECT_EQ(L().clientHeight, 45 + 7105 + 50);
  // The bottoms of the Exit button and the print panel line up.
  EXPECT_EQ(L().exitButton.top + L().exitButton.height, L().printPanel.top + 7105);
  EXPECT_EQ(L().showSolutionButton.top, L().exitButton.top - 460);
  EXPECT_EQ(L().entryPanel.height, L().showSolutionButton.top - 1065 - 200);
  EXPECT_EQ(L().helpText.top, 240 + 1890 + 100);

  Layout(kSuper);
  EXPECT_EQ(L().clientWidth, 45 + 8775 + 100 + 105 + 1905 + 100 + 200);
  EXPECT_EQ(L().clientHeight, 45 + 660 + 8575 + 195 + 70 + 50);
  EXPECT_EQ(L().helpText.top, 240 + 2340 + 100);
  EXPECT_EQ(form.width(), PixelRect(0, 0, L().clientWidth, 0).width());

  Layout(kClassic);
  EXPECT_EQ(L().clientWidth, 8370);
  EXPECT_EQ(L().clientHeight, 7200);
}

// The layout is in twips; each control sits at the pixels its rectangle rounds to.
TEST_F(LayoutTest, EveryControlSitsAtThePixelsOfItsLayout) {
  form.SetGameLabel("Game: 42/Hard");
  for (const PuzzleType gameType : {kClassic, kSuper}) {
    Layout(gameType);
    const auto placements = form.Placements();
    EXPECT_EQ(placements.size(), 13u);
    for (const auto& [widget, twips] : placements)
      EXPECT_EQ(widget->geometry(), PixelRect(twips))
          << TypeNumber(gameType) << " " << widget->accessibleName().toStdString();
  }
}

TEST_F(LayoutTest, TheBannerAndGameLabelFollowTheBoard) {
  Layout(kSuper);
  EXPECT_EQ(L().banner.width, L().board.width);
  EXPECT_EQ(L().logo.left + L().logo.width, L().banner.width - 100);
  form.SetGameLabel("Game: 42/Hard");
  Layout(kClassic);
  EXPECT_EQ(L().gameLabel.left + L().gameLabel.width, 90 + 6180);
  EXPECT_EQ(L().gameLabel.top, 660 + 6180);
  EXPECT_EQ(L().creditLine.top, 660 + 6180);
}

struct ToolbarCase {
  PuzzleType gameType;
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
  const DigitToolbar& toolbar = *form.digitToolbar;
  EXPECT_EQ(L().digitToolbar.width, c.width);
  int visible = 0;
  for (int i = 0; i < DigitToolbar::kButtons; ++i) visible += toolbar.ButtonVisible(i);
  EXPECT_EQ(visible, c.visible);
  for (int i : {0, 10, 15}) EXPECT_EQ(toolbar.ButtonVisible(i), c.gameType == kSuper);
  EXPECT_EQ(toolbar.ButtonsPerRow(), c.perRow);
  EXPECT_EQ(toolbar.Rows(), c.rows);
  EXPECT_EQ(L().digitToolbar.height, c.rows * 450);
  // The fourth visible button starts the second row in Classic and ends the first in Super.
  const QRect fourth = toolbar.Button(c.gameType == kSuper ? 3 : 4)->geometry();
  EXPECT_EQ(fourth.top() > 0, c.gameType == kClassic);
}

INSTANTIATE_TEST_SUITE_P(Types, ToolbarTest,
                         ::testing::Values(ToolbarCase{kClassic, 1440, 12, 3, 4},
                                           ToolbarCase{kSuper, 1905, 19, 4, 5}));

TEST(DigitToolbarTest, DigitsAndEraserAreOneGroupAndUndoRedoExplainThemselves) {
  DigitToolbar toolbar;
  std::vector<int> clicked;
  QObject::connect(&toolbar, &DigitToolbar::ButtonClick, [&](int i) { clicked.push_back(i); });
  toolbar.SetPressed(4);
  toolbar.Button(kEraserButton)->click();
  EXPECT_EQ(toolbar.Pressed(), kEraserButton);
  EXPECT_FALSE(toolbar.Button(4)->isChecked());
  toolbar.Button(kUndoButton)->click();
  EXPECT_EQ(toolbar.Pressed(), kEraserButton);
  // Undo and Redo run through the command table, not as a choice on the toolbar.
  EXPECT_EQ(clicked, (std::vector<int>{kEraserButton}));
  EXPECT_EQ(toolbar.Button(kUndoButton)->toolTip(), "Undo previous move");
  EXPECT_EQ(toolbar.Button(kRedoButton)->toolTip(), "Redo move");
  EXPECT_EQ(toolbar.Button(0)->text(), "0");
  EXPECT_EQ(toolbar.Button(15)->text(), "F");
}

}  // namespace
}  // namespace cw
