// The Select Game command in the window: OK makes the game at once, Cancel makes none.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "display/client_area.h"
#include "display/select_game_dialog.h"
#include "flow/command_table.h"
#include "flow/game_course.h"
#include "tests/flow/modal.h"
#include "tests/flow/window_fixture.h"

namespace cw {
namespace {

class SelectGameTest : public WindowTest {
 protected:
  SelectGameTest() { Start(); }
  // Runs Select Game, types keys and leaves with the named button.
  void Select(const char* keys, const char* button) {
    WhenShown<SelectGameDialog>([keys, button](SelectGameDialog& dialog) {
      QTest::keyClicks(Named<QLineEdit>(dialog, "Game number"), keys);
      Named<QPushButton>(dialog, button)->click();
    });
    window->Commands().Run(Command::kSelectGame);
    EXPECT_TRUE(WorkEnds());
  }
};

TEST_F(SelectGameTest, OkStartsTheTypedGameAtOnceWithoutAskingEvenDuringAGame) {
  Select("007", "OK");
  EXPECT_EQ(window->Model().gameNumber, 7);
  EXPECT_TRUE(window->Model().Playing());
  const GameModel seven = window->Model();
  MakeGame(12);
  Select("7", "OK");
  EXPECT_EQ(window->Model().puzzle, seven.puzzle);
  EXPECT_TRUE(asked.empty()) << Questions().join(" | ").toStdString();
}

TEST_F(SelectGameTest, CancelStartsNothingAndLeavesTheGameAndItsLabel) {
  Select("9999999", "OK");
  const GameModel before = window->Model();
  const QString label = window->Form().gameLabel->text();
  EXPECT_TRUE(label.contains("9999999")) << label.toStdString();
  Select("123", "Cancel");
  EXPECT_EQ(window->Model().gameNumber, 9999999);
  EXPECT_EQ(window->Model().board, before.board);
  EXPECT_EQ(window->Form().gameLabel->text(), label);
  EXPECT_TRUE(asked.empty());
}

TEST_F(SelectGameTest, OpensCentredOverTheWindow) {
  // The window takes its laid-out size once its events have run.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ASSERT_TRUE(QTest::qWaitFor([this] {
    return window->height() == window->Form().height() + window->menuBar()->height();
  }));
  QPoint offset;
  WhenShown<SelectGameDialog>([this, &offset](SelectGameDialog& dialog) {
    offset = dialog.frameGeometry().center() - window->frameGeometry().center();
    Named<QPushButton>(dialog, "Cancel")->click();
  });
  window->Commands().Run(Command::kSelectGame);
  EXPECT_LE(offset.manhattanLength(), 2);
}

}  // namespace
}  // namespace cw
