// The course of a game: New Game with the puzzle made on the board, the start of play, pause,
// restart, show solution, the puzzle type and the level of the next game, and the clock.
//
// While a puzzle is being made the board shows the generator's work and the game in the model
// stays as it was until the new one is installed whole.
#pragma once

#include <QObject>
#include <chrono>

#include "engine/host.h"
#include "play/game.h"

class QWidget;

namespace cw {

class Captions;
class CommandTable;
class ClientArea;
namespace ui {
class Timer;
}

class GameCourse : public QObject, public EngineHost {
  Q_OBJECT

 public:
  // Everything passed in must outlive the course.
  GameCourse(Game& game, ClientArea& form, CommandTable& commands, Captions& captions,
             QWidget& window);

  // The level the next game is made at, 0..4.
  int SelectedLevel() const { return selectedLevel_; }
  void ChooseLevel(int level);

  // The commands, as their buttons and menu items run them.
  void NewGameCommand();
  void PauseCommand();
  void RestartCommand();
  void ShowSolutionCommand();
  // The Classic and Super commands: ask first while a game or an entry would be lost.
  void ChoosePuzzleType(int type);

  // Makes game gameNumber (0 draws a number) at the selected level on the board and starts it.
  // False when the work was stopped (the window is closing).
  bool NewGame(int gameNumber);
  // Switches the board to Classic or Super; any other type changes nothing.
  void SetPuzzleType(int type);
  // Enables the commands for the state (see CommandTable) and runs the clock while a game does.
  void EnableCommands(bool busy);
  // A solved game: the clock stops and the game can no longer be paused or shown solved.
  void GameCompleted();
  // Shows a game the model has just started: board, commands, captions, clock.
  void ShowStartedGame();
  // Makes the board, the checks, the captions and the game label show the model after it
  // changed; ShowState leaves the game label as it is.
  void ShowModel();
  void ShowState();
  // The clock runs: the title shows the time played, tick by tick.
  bool ClockRunning() const;
  // Puts a whole game on the board in one step (a loaded game): the board is laid out for its
  // puzzle type first, and its clock runs on from the time it holds.
  void InstallModel(GameModel model);
  // Work still running winds up without finishing: the window is closing.
  void Close() { closing_ = true; }
  // The player pressed Escape: long work in progress stops, and what was there before stays.
  void RequestStop() { stopRequested_ = working_; }
  // Long work that is not a puzzle being made (a search for an entry's solutions) marks its
  // start and end, and calls KeepAlive now and then: events run, and true means stop.
  void BeginWork();
  void EndWork();
  bool KeepAlive();

  // --- EngineHost ---------------------------------------------------------------------------
  void DoEvents() override;
  bool Cancelled() const override { return closing_ || stopRequested_; }
  void ShowCell(int x, int y, int value, bool given, bool showVal, bool colourCell,
                bool showDiff) override;
  void ShowGameLabel(int gameNumber, int level) override;

 signals:
  // The board now has another puzzle type.
  void TypeChanged(int type);

 private:
  void StartPlay();
  void ApplyPause();
  void EndPause();
  void ShowTypeChecks();
  // Builds the board for the model's puzzle type.
  void LayOutBoard();
  void Tick();
  // Lets pending events run now, first disabling the commands if a computation asked for it.
  void RunEvents();
  bool Ask(const char* question);

  Game& game_;
  ClientArea& form_;
  CommandTable& commands_;
  Captions& captions_;
  QWidget& window_;
  ui::Timer* tmrShowTime_;
  int selectedLevel_ = 0;
  bool closing_ = false;
  bool working_ = false;
  bool stopRequested_ = false;
  bool stopHintShown_ = false;
  std::chrono::steady_clock::time_point workStarted_{};
  std::chrono::steady_clock::time_point lastEvents_{};
  unsigned eventsCalls_ = 0;
  // Set by a computation that needs its commands disabled: no input can arrive before the next
  // event round, so the controls are greyed out only then, and a quick puzzle never is.
  bool busyPending_ = false;
};

}  // namespace cw
