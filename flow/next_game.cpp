#include "flow/next_game.h"

#include <utility>

#include "flow/idle_thread.h"
#include "flow/puzzle_maker.h"

namespace cw {

NextGame::NextGame(PuzzleMaker& maker, QObject* parent) : QObject(parent), maker_(maker) {
  // The player's own work comes first: the making stops while the maker works (its notice
  // then finds the maker busy and starts nothing), and goes on when the maker is done.
  connect(&maker, &PuzzleMaker::Started, this, [this] {
    if (making_) thread_.request_stop();
  });
  connect(&maker, &PuzzleMaker::Finished, this, [this] { Start(); });
  // A signal without arguments: the notice carries nothing the thread wrote.
  connect(this, &NextGame::MakingEnded, this, &NextGame::Ended, Qt::QueuedConnection);
}

NextGame::~NextGame() {
  if (thread_.joinable()) {
    thread_.request_stop();
    thread_.join();
  }
}

void NextGame::Want(PuzzleType gameType, int level) {
  if (wanted_ && wanted_->gameType == gameType && wanted_->level == level) return;
  wanted_ = Job{gameType, level, 0};
  DrawNumber();
  ready_.reset();
  // A making of the kind before is stopped; its notice starts the new one.
  if (making_)
    thread_.request_stop();
  else
    Start();
}

std::optional<GeneratedGame> NextGame::Take(PuzzleType gameType, int level) {
  if (!ready_ || ready_->gameType != gameType || ready_->level != level) return std::nullopt;
  std::optional<GeneratedGame> game = std::exchange(ready_, std::nullopt);
  DrawNumber();
  Start();
  return game;
}

// The thread is not waited for here: at the idle priority on a busy machine it may not run
// again for a while, and the window must close at once. Its notice, or the destructor, joins it.
void NextGame::Stop() {
  stopped_ = true;
  if (making_) thread_.request_stop();
}

void NextGame::DrawNumber() {
  wanted_->number = DrawGameNumber();
  spent_ = {};
}

void NextGame::Start() {
  if (stopped_ || making_ || ready_ || !wanted_ || maker_.Busy()) return;
  making_ = true;
  job_ = *wanted_;
  const std::chrono::nanoseconds budget = kBudget - spent_;
  thread_ = std::jthread([this, budget](const std::stop_token& stop) {
    LowerThisThreadPriority();
    made_ = MakeWithinBudget(job_.gameType, job_.level, job_.number, budget, stop);
    // Queued to this object: a notice still queued when it is destroyed is dropped with it.
    emit MakingEnded(QPrivateSignal());
  });
}

void NextGame::Ended() {
  thread_.join();
  making_ = false;
  BudgetedMaking made = std::exchange(made_, {});
  if (!stopped_ && wanted_ && job_ == *wanted_) {
    if (made.game) {
      ready_ = std::move(made.game);
      return;
    }
    // Over budget, the number is dropped for another; stopped by the maker, it goes on later
    // with what it already spent counted.
    if (made.overBudget)
      DrawNumber();
    else
      spent_ += made.spent;
  }
  Start();
}

}  // namespace cw
