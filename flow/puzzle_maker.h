// The puzzle work of the window, on a worker thread: making a numbered game and counting the
// solutions of an entered puzzle. One piece of work runs at a time. The worker works on its own
// grids and never touches the game or a widget; what it shows while it runs (the cells under
// test, the game's number) goes through WorkProgress, which a timer on the window's thread
// reads. Its result is handed back on the window's thread.
//
// Owns the thread and its stop source: Escape stops the work and still hands back what a
// stopped search gives; closing the window abandons it (stopped, joined, nothing handed back).
#pragma once

#include <QObject>
#include <atomic>
#include <bitset>
#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <thread>

#include "engine/games.h"
#include "engine/solution_counter.h"
#include "flow/work_progress.h"

class QTimer;

namespace cw {

class PuzzleMaker : public QObject {
  Q_OBJECT

 public:
  explicit PuzzleMaker(QObject* parent = nullptr);
  ~PuzzleMaker() override;

  // Work runs: nothing may start other work or change the game it was started for.
  bool Busy() const { return busy_; }

  // Makes game number (0 draws one) of gameType at level; done gets it, or nullopt when the
  // work was stopped. Ignored while busy.
  void MakeGame(PuzzleType gameType, int level, int number,
                std::function<void(std::optional<GeneratedGame>)> done);
  // Counts the solutions of puzzle up to limit; done gets what was found. Ignored while busy.
  void CountSolutions(const Grid& puzzle, int limit, std::function<void(SolveResult)> done);

  // Asks the work to stop (Escape); it winds up within a search level and hands back.
  void Stop();
  // Stops the work and waits for its thread; what it would have handed back is dropped.
  void Abandon();

  // What the game being made shows now.
  std::bitset<kMaxCells> TestedCells() const { return progress_.Tested(); }
  std::optional<GameName> Named() const { return progress_.Named(); }

 signals:
  // Work starts: Busy from now until Finished, or until it is abandoned.
  void Started();
  // Every poll while work runs: TestedCells and Named may have changed.
  void Progress();
  // Once, when the work has run for a second: the player may want to stop it.
  void Lasting();
  // The work is over, right before its result is handed back.
  void Finished();
  // From the worker, queued to the window's thread: its run is over (see endedRun_).
  void WorkEnded(QPrivateSignal);

 private:
  // What the worker leaves for the window's thread: the hand-back of its result.
  using HandBack = std::function<void()>;
  void Start(std::function<HandBack(std::stop_token)> work);
  void Finish();
  void End();
  void Poll();

  QTimer* poll_;
  WorkProgress progress_;
  std::jthread thread_;
  HandBack handBack_;  // written by the worker, read after joining it
  unsigned run_ = 0;   // tells a finished run's notice from a later run's
  // The last run whose worker ended. The notice carries nothing of the worker's own: Qt's
  // queue hands it over under a lock the thread sanitizer cannot see.
  std::atomic<unsigned> endedRun_{0};
  bool busy_ = false;
  bool lasting_ = false;
  std::chrono::steady_clock::time_point started_{};
};

}  // namespace cw
