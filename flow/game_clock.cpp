#include "flow/game_clock.h"

#include <QCoreApplication>
#include <QPushButton>

#include "display/client_area.h"
#include "flow/captions.h"
#include "flow/clock_source.h"
#include "flow/command_table.h"

namespace cw {

GameClock::GameClock(Game& game, ClientArea& form, CommandTable& commands, Captions& captions,
                     QObject* parent)
    : QObject(parent), game_(game), form_(form), captions_(captions) {
  tick_.setInterval(500);
  connect(&tick_, &QTimer::timeout, this, [this] { Tick(); });
  commands.On(Command::kPause, [this] { PauseCommand(); });
}

void GameClock::PauseCommand() {
  if (!game_.Model().Playing()) return;
  game_.SetPaused(!game_.Model().paused, Now());
  ShowPause();
}

void GameClock::EndPause() {
  if (!game_.Model().paused) return;
  game_.SetPaused(false, Now());
  ShowPause();
}

void GameClock::ShowPause() {
  // The captions keep the translation context they had on the course of a game.
  form_.pauseButton->setText(game_.Model().paused
                                 ? QCoreApplication::translate("cw::GameCourse", "Continue")
                                 : QCoreApplication::translate("cw::GameCourse", "Pause"));
  form_.boardView->Refresh();
  Follow();
}

// Elapsed time comes from the start time, never from counting ticks, so a late tick loses
// nothing.
void GameClock::Tick() {
  captions_.ShowTime(game_.ElapsedSeconds(Now()), game_.Model().bestTimeAllowed);
}

bool GameClock::Running() const {
  return tick_.isActive();
}

void GameClock::Hold() {
  playedBefore_ = game_.Played(Now());
  held_ = true;
  Follow();
}

void GameClock::Release(bool made) {
  held_ = false;
  if (!made && game_.Model().Playing()) game_.SetPlayed(playedBefore_, Now());
  Follow();
}

void GameClock::Follow() {
  const bool run = game_.Model().Playing() && !game_.Model().paused && !held_;
  // A tick that runs keeps its rhythm; one started again begins a fresh half second.
  if (!run) {
    tick_.stop();
  } else if (!tick_.isActive()) {
    tick_.start();
  }
}

}  // namespace cw
