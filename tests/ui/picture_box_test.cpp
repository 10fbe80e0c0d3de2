// Lightweight items: painting in z-order and mouse events for the topmost visible item.
#include "ui/picture_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include "ui/light_item.h"
#include "ui/twips.h"

namespace cw::ui {
namespace {

struct Event {
  LightItem* item = nullptr;
  Qt::MouseButton button = Qt::NoButton;
  int x = -1, y = -1;
};

class PictureBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    box.resize(100, 100);
    QObject::connect(
        &box, &PictureBox::MouseDown,
        [this](LightItem* item, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
          downs.push_back({item, button, x, y});
        });
    QObject::connect(
        &box, &PictureBox::MouseMove,
        [this](LightItem* item, Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) {
          moves.push_back({item, Qt::NoButton, x, y});
        });
    // Two overlapping labels: below spans pixels 0..39, above 20..59.
    below.Move(0, 0, 600, 600);
    below.SetBackColor(0x0000FF);
    above.Move(300, 300, 600, 600);
    above.SetBackColor(0xFF0000);
    box.Add(below);
    box.Add(above);
  }

  void Press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(x, y), box.mapToGlobal(QPointF(x, y)),
                      button, button, Qt::NoModifier);
    QApplication::sendEvent(&box, &event);
  }
  void MoveTo(int x, int y) {
    QMouseEvent event(QEvent::MouseMove, QPointF(x, y), box.mapToGlobal(QPointF(x, y)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &event);
  }
  QColor PixelAt(int x, int y) { return box.grab().toImage().pixelColor(x, y); }

  PictureBox box;
  Label below, above;
  std::vector<Event> downs, moves;
};

TEST_F(PictureBoxTest, EventsReachTheTopmostVisibleItemInItsOwnTwips) {
  Press(30, 30, Qt::RightButton);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].item, &above);
  EXPECT_EQ(downs[0].button, Qt::RightButton);
  EXPECT_EQ(downs[0].x, 30 * 15 - 300);
  EXPECT_EQ(downs[0].y, 30 * 15 - 300);

  above.SetVisible(false);
  MoveTo(30, 30);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].item, &below);
  EXPECT_EQ(moves[0].x, 30 * 15);
}

TEST_F(PictureBoxTest, EventsOutsideEveryItemReachTheBox) {
  Press(80, 70);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].item, nullptr);
  EXPECT_EQ(downs[0].x, 80 * 15);
  EXPECT_EQ(downs[0].y, 70 * 15);
}

TEST_F(PictureBoxTest, ALineCoversWhatIsBelowButPassesEventsToTheBox) {
  Line line;
  line.SetBorderWidth(2);
  line.SetPoints(0, 450, 1500, 450);  // pixel rows 29 and 30
  box.Add(line);
  Press(10, 30);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].item, nullptr);
  Press(10, 31);
  EXPECT_EQ(downs.back().item, &below);
}

TEST_F(PictureBoxTest, RestackingChangesWhatIsPaintedAndHit) {
  EXPECT_EQ(PixelAt(30, 30), QColor(0, 0, 255));
  above.SendToBack();
  EXPECT_EQ(PixelAt(30, 30), QColor(255, 0, 0));
  EXPECT_EQ(box.ItemAt(QPoint(30, 30)), &below);
  above.BringToFront();
  EXPECT_EQ(box.ItemAt(QPoint(30, 30)), &above);
  EXPECT_EQ(box.ItemsInZOrder().back(), &above);
}

TEST_F(PictureBoxTest, TransparentAndHiddenItemsShowWhatIsBelow) {
  above.SetTransparent(true);
  EXPECT_EQ(PixelAt(30, 30), QColor(255, 0, 0));
  EXPECT_EQ(PixelAt(50, 50), QColor(255, 255, 255));
  below.SetVisible(false);
  EXPECT_EQ(PixelAt(10, 10), QColor(255, 255, 255));
}

TEST_F(PictureBoxTest, ADestroyedItemLeavesTheBox) {
  {
    Label brief;
    brief.Move(0, 0, 1500, 1500);
    box.Add(brief);
    EXPECT_EQ(box.ItemAt(QPoint(90, 90)), &brief);
  }
  EXPECT_EQ(box.ItemAt(QPoint(90, 90)), nullptr);
  Press(90, 90);
  EXPECT_EQ(downs.back().item, nullptr);
}

TEST(TwipsTest, NeighboursOverlappingByOnePixelShareExactlyOneColumn) {
  for (int k = 0; k < 16; ++k) {
    const QRect cell = PixelRect(685 * k, 0, 700, 700);
    const QRect next = PixelRect(685 * (k + 1), 0, 700, 700);
    EXPECT_EQ(cell.right(), next.left()) << "cell " << k;
  }
}

TEST(LabelTest, AnAutoSizedLabelFollowsItsCaption) {
  Label left, right;
  for (Label* label : {&left, &right}) {
    label->SetFontSize(10);
    label->SetAutoSize(true);
    label->Move(3000, 0, 0, 0);
  }
  right.SetAlignment(Label::Alignment::kRight);
  left.SetCaption("Game: 1234567/Very Easy");
  right.SetCaption("Game: 1234567/Very Easy");
  EXPECT_GT(left.Width(), 1500);
  EXPECT_GT(left.Height(), 0);
  EXPECT_EQ(left.Left(), 3000);
  EXPECT_EQ(right.Left() + right.Width(), 3000);
}

}  // namespace
}  // namespace cw::ui
