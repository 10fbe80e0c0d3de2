#include "flow/puzzle_maker.h"

#include <QTimer>
#include <utility>

#include "ui/desktop.h"

namespace cw {
namespace {

// How often the board shows the work: as often as it is worth repainting.
constexpr std::chrono::milliseconds kPollInterval{20};
// Work longer than this tells the player how to stop it.
constexpr std::chrono::seconds kLasting{1};

}  // namespace

PuzzleMaker::PuzzleMaker(QObject* parent) : QObject(parent), poll_(new QTimer(this)) {
  poll_->setInterval(kPollInterval);
  connect(poll_, &QTimer::timeout, this, [this] { Poll(); });
  connect(this, &PuzzleMaker::WorkEnded, this, &PuzzleMaker::Finish, Qt::QueuedConnection);
}

PuzzleMaker::~PuzzleMaker() {
  Abandon();
}

void PuzzleMaker::MakeGame(PuzzleType gameType, int level, int number,
                           std::function<void(std::optional<GeneratedGame>)> done) {
  Start([this, gameType, level, number, done = std::move(done)](std::stop_token stop) {
    ProgressHost host(progress_, GridSizeOf(gameType), std::move(stop));
    std::optional<GeneratedGame> made = GenerateGame(gameType, level, number, host);
    return HandBack([done, made = std::move(made)] { done(made); });
  });
}

void PuzzleMaker::CountSolutions(const Grid& puzzle, int limit,
                                 std::function<void(SolveResult)> done) {
  Start([puzzle, limit, done = std::move(done)](const std::stop_token& stop) {
    SolveResult found =
        cw::CountSolutions(puzzle, limit, [&stop] { return stop.stop_requested(); });
    return HandBack([done, found = std::move(found)] { done(found); });
  });
}

void PuzzleMaker::Start(std::function<HandBack(std::stop_token)> work) {
  if (busy_) return;
  busy_ = true;
  lasting_ = false;
  started_ = std::chrono::steady_clock::now();
  progress_.Reset();
  ui::SetBusyPointer(true);
  poll_->start();
  const unsigned run = ++run_;
  thread_ = std::jthread([this, run, work = std::move(work)](std::stop_token stop) {
    handBack_ = work(std::move(stop));
    endedRun_.store(run, std::memory_order_release);
    emit WorkEnded(QPrivateSignal());
  });
  emit Started();
}

void PuzzleMaker::Finish() {
  // An abandoned run's notice can arrive after the abandon, or even after a later start.
  if (!busy_ || endedRun_.load(std::memory_order_acquire) != run_) return;
  thread_.join();
  End();
  emit Finished();
  std::exchange(handBack_, {})();
}

void PuzzleMaker::Stop() {
  if (busy_) thread_.request_stop();
}

void PuzzleMaker::Abandon() {
  if (!busy_) return;
  thread_.request_stop();
  thread_.join();
  handBack_ = {};
  End();
}

void PuzzleMaker::End() {
  poll_->stop();
  busy_ = false;
  ui::SetBusyPointer(false);
}

void PuzzleMaker::Poll() {
  if (!lasting_ && std::chrono::steady_clock::now() - started_ >= kLasting) {
    lasting_ = true;
    emit Lasting();
  }
  emit Progress();
}

}  // namespace cw
