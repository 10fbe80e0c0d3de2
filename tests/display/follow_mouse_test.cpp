// The digit that follows the pointer: where it goes, what it shows, when it shows and hides.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "display/board_view.h"
#include "display/layout_units.h"
#include "display/screen.h"

namespace cw {
namespace {

struct CornerCase {
  const char* name;
  QPoint pointer;
  QPoint corner;
};

class CornerTest : public ::testing::TestWithParam<CornerCase> {};

// A label of 150 x 240 twips on a board of 6000 x 6000.
TEST_P(CornerTest, SitsJustAboveThePointerAndThirtyTwipsInsideTheRightAndBottomEdges) {
  EXPECT_EQ(FollowLabelCorner(GetParam().pointer, QSize(150, 240), QSize(6000, 6000)),
            GetParam().corner);
}

INSTANTIATE_TEST_SUITE_P(
    Clamping, CornerTest,
    ::testing::Values(CornerCase{"Middle", {3000, 3000}, {3000, 2755}},
                      CornerCase{"RightEdge", {5990, 3000}, {5820, 2755}},
                      CornerCase{"JustBeforeTheRightLimit", {5819, 3000}, {5819, 2755}},
                      CornerCase{"BottomEdge", {3000, 5990}, {3000, 5730}},
                      CornerCase{"BottomRightCorner", {5999, 5999}, {5820, 5730}},
                      CornerCase{"TopEdgeGoesAbove", {0, 100}, {0, -145}}),
    [](const auto& tested) { return std::string(tested.param.name); });

class FollowTest : public ::testing::Test {
 protected:
  FollowTest() {
    SetScreenHeightForTests(1024);
    model.given[0] = true;
    model.board.At(0) = 5;
    model.pencils[PencilIndex(9, 40, 7)] = true;  // a mark "7" in the middle cell
    view.SetModel(&model);
    view.SetSelectedDigit([this] { return digit; });
    view.show();
  }
  ~FollowTest() override { SetScreenHeightForTests(0); }

  void MoveTo(QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
  }
  QPoint InCell(int t) const { return view.CellRect(t).center(); }
  QPoint OnMark(int k) const { return view.MarkRect(k).center(); }
  const FollowMouse& follow() const { return view.Follower(); }

  DisplaySettings settings;
  GameModel model = EmptyModel(kClassic);
  int digit = 3;
  BoardView view{settings};
};

TEST_F(FollowTest, OverACellShowsTheSelectedDigitAndOverAMarkThatMarksSymbol) {
  const int mark = PencilIndex(9, 40, 7);
  struct {
    int digit;
    QPoint at;
    const char* caption;
  } const cases[] = {{3, InCell(10), "3"}, {3, InCell(0), "3"},    {-1, InCell(10), ""},
                     {0, InCell(10), ""},  {3, OnMark(mark), "7"}, {-1, OnMark(mark), "7"}};
  for (const auto& c : cases) {
    digit = c.digit;
    MoveTo(c.at);
    EXPECT_TRUE(follow().Visible()) << c.caption;
    EXPECT_EQ(follow().Caption(), c.caption) << "digit " << c.digit;
    EXPECT_EQ(follow().Geometry().left(), c.at.x());
    EXPECT_LT(follow().Geometry().bottom(), c.at.y());
  }
}

TEST_F(FollowTest, NeverShowsWithTheOptionOffThoughItStillMovesAndTakesItsCaption) {
  settings.NumberFollowsMouse = false;
  MoveTo(InCell(20));
  EXPECT_FALSE(follow().Visible());
  EXPECT_EQ(follow().Caption(), "3");
  EXPECT_EQ(follow().Geometry().left(), InCell(20).x());
}

TEST_F(FollowTest, HidesAfterThePointerRestsAndShowsAgainOnTheNextMove) {
  MoveTo(InCell(30));
  EXPECT_TRUE(follow().RestTimer().isActive());
  EXPECT_EQ(follow().RestTimer().interval(), FollowMouse::kRestMs);
  EXPECT_TRUE(QTest::qWaitFor([this] { return !follow().Visible(); }, 5000));
  MoveTo(InCell(30) + QPoint(1, 0));
  EXPECT_TRUE(follow().Visible());
}

TEST_F(FollowTest, HidesAtOnceWhenThePointerLeavesTheBoard) {
  MoveTo(InCell(30));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&view, &leave);
  EXPECT_FALSE(follow().Visible());
}

TEST_F(FollowTest, OverABoxLineOnlyTheCornerMovesToThePointer) {
  const int line = Pixels(view.Geometry().lineAt[1]);
  const QPoint onLine(line, InCell(0).y());
  MoveTo(onLine);
  EXPECT_EQ(follow().Geometry().topLeft(), onLine);
  EXPECT_FALSE(follow().Visible());
  EXPECT_FALSE(follow().RestTimer().isActive());
}

TEST_F(FollowTest, StaysInsideTheBoardNearItsRightAndBottomEdges) {
  const int last = model.CellCount() - 1;
  // Inside the last cell, clear of the box line along the board's edge.
  MoveTo(view.CellRect(last).bottomRight() - QPoint(4, 4));
  const QRect label = follow().Geometry();
  EXPECT_LE(label.right(), view.width() - 1 - 2);
  EXPECT_LE(label.bottom(), view.height() - 1 - 2);
  EXPECT_TRUE(follow().Visible());
}

}  // namespace
}  // namespace cw
