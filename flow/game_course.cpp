#include "flow/game_course.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "display/client_area.h"
#include "engine/games.h"
#include "flow/captions.h"
#include "flow/command_table.h"
#include "ui/message_box.h"
#include "ui/runtime.h"
#include "ui/timer.h"

namespace cw {

GameCourse::GameCourse(Game& game, ClientArea& form, CommandTable& commands, Captions& captions,
                       QWidget& window)
    : QObject(&window),
      game_(game),
      form_(form),
      commands_(commands),
      captions_(captions),
      window_(window),
      tmrShowTime_(new ui::Timer(500, this)) {
  connect(tmrShowTime_, &ui::Timer::Tick, this, [this] { Tick(); });
  commands.On(Command::kNewGame, [this] { NewGameCommand(); });
  commands.On(Command::kPause, [this] { PauseCommand(); });
  commands.On(Command::kRestart, [this] { RestartCommand(); });
  commands.On(Command::kShowSolution, [this] { ShowSolutionCommand(); });
  commands.On(Command::kClassicType, [this] { ChoosePuzzleType(kClassic); });
  commands.On(Command::kSuperType, [this] { ChoosePuzzleType(kSuper); });
  for (int level = 0; level < kLevelCount; ++level)
    commands.On(LevelCommand(level), [this, level] { ChooseLevel(level); });
}

bool GameCourse::Ask(const char* question) {
  return ui::CentredMsgBox(question, kMbYesNoQuestion, &window_) == kIdYes;
}

void GameCourse::ChooseLevel(int level) {
  for (int i = 0; i < kLevelCount; ++i) commands_.SetChecked(LevelCommand(i), i == level);
  selectedLevel_ = level;
}

void GameCourse::NewGameCommand() {
  if (!commands_.IsEnabled(Command::kNewGame)) return;
  if (Ask("Create a new puzzle?")) NewGame(0);
}

bool GameCourse::NewGame(int gameNumber) {
  // The game on the board stays in the model, untouched, until the new one is made: the board
  // only shows the generator's work meanwhile.
  const double started = ui::Now();
  ui::SetBusyPointer(true);
  BeginWork();
  RunEvents();
  tmrShowTime_->SetEnabled(false);
  form_.picPuzzle->SetPauseCover(false);
  busyPending_ = true;  // EnableCommands(true) at the next event round
  form_.picPuzzle->ShowWork(true);
  const int type = game_.Model().gameType;
  const std::optional<GeneratedGame> made = GenerateGame(type, selectedLevel_, gameNumber, *this);
  form_.picPuzzle->ShowWork(false);
  EndWork();
  if (!made) {
    busyPending_ = false;
    if (!closing_) {
      // Stopped by the player: the game goes on as before, the time spent waiting not counted.
      if (game_.Model().gameInProgress && !game_.Model().paused)
        game_.ShiftClock(ui::Now() - started);
      ShowModel();
    }
    ui::SetBusyPointer(false);
    return false;
  }
  GameModel model = EmptyModel(type);
  model.level = made->level;
  model.gameNumber = made->number;
  model.solution = made->solution;
  model.puzzle = made->puzzle;
  game_.Install(std::move(model));
  StartPlay();
  return true;
}

void GameCourse::BeginWork() {
  stopRequested_ = false;
  stopHintShown_ = false;
  workStarted_ = std::chrono::steady_clock::now();
  working_ = true;
}

void GameCourse::EndWork() {
  working_ = false;
  if (stopHintShown_) captions_.ShowCaption(game_.Model());
}

bool GameCourse::KeepAlive() {
  if (std::chrono::steady_clock::now() - lastEvents_ >= std::chrono::milliseconds(20)) RunEvents();
  return Cancelled();
}

void GameCourse::StartPlay() {
  game_.StartPlay(ui::Now());
  ShowStartedGame();
}

void GameCourse::ShowStartedGame() {
  ApplyPause();
  form_.cmdStart->setEnabled(true);
  form_.cmdRestore->setEnabled(true);
  commands_.SetChecked(Command::kCoaching, game_.Model().coaching);
  commands_.SetChecked(Command::kAutoPencil, game_.Model().autoPencil);
  busyPending_ = false;
  EnableCommands(false);
  captions_.ShowCaption(game_.Model());
  captions_.ShowGameLabel(GameLabel(game_.Model()));
  form_.picPuzzle->Refresh();
  ui::SetBusyPointer(false);
}

void GameCourse::EnableCommands(bool busy) {
  commands_.EnableCommands(game_.Model(), busy);
  if (!busy) tmrShowTime_->SetEnabled(game_.Model().gameInProgress && !game_.Model().paused);
}

bool GameCourse::ClockRunning() const {
  return tmrShowTime_->Enabled();
}

// Makes the window match the model's pause: the cover, the button's caption and the clock.
void GameCourse::ApplyPause() {
  const bool paused = game_.Model().paused;
  form_.picPuzzle->SetPauseCover(paused);
  form_.cmdPause->setText(paused ? "Continue" : "Pause");
  tmrShowTime_->SetEnabled(!paused && game_.Model().gameInProgress);
}

void GameCourse::PauseCommand() {
  // A finished game has nothing to pause: its clock stays stopped.
  if (!game_.Model().gameInProgress) return;
  game_.SetPaused(!game_.Model().paused, ui::Now());
  ApplyPause();
}

// Leaving a paused game by another way than Continue takes the cover away, so the board the
// next state shows can be seen and the elapsed time is counted from the moment of the pause.
void GameCourse::EndPause() {
  if (!game_.Model().paused) return;
  game_.SetPaused(false, ui::Now());
  ApplyPause();
}

void GameCourse::RestartCommand() {
  if (!game_.Model().gameInProgress) return;
  if (!Ask("Restart current game?")) return;
  EndPause();
  game_.Restart(ui::Now());
  tmrShowTime_->SetEnabled(true);
  form_.picPuzzle->Refresh();
}

void GameCourse::ShowSolutionCommand() {
  if (!game_.Model().gameInProgress) return;
  if (!Ask("Are you sure you want to see the answer?")) return;
  EndPause();
  game_.ShowSolution();
  form_.picPuzzle->Refresh();
  form_.cmdRestore->setEnabled(false);
  tmrShowTime_->SetEnabled(false);
  EnableCommands(false);
}

void GameCourse::GameCompleted() {
  tmrShowTime_->SetEnabled(false);
  form_.cmdRestore->setEnabled(false);
  form_.cmdPause->setEnabled(false);
}

void GameCourse::SetPuzzleType(int type) {
  if (type != kClassic && type != kSuper) return;
  game_.ChangeType(type);
  ShowTypeChecks();
  LayOutBoard();
}

void GameCourse::LayOutBoard() {
  const int type = game_.Model().gameType;
  form_.LayoutBoard(type);
  form_.picPuzzle->SetModel(&game_.Model());
  emit TypeChanged(type);
}

void GameCourse::ShowTypeChecks() {
  commands_.SetChecked(Command::kClassicType, game_.Model().gameType == kClassic);
  commands_.SetChecked(Command::kSuperType, game_.Model().gameType == kSuper);
}

void GameCourse::ChoosePuzzleType(int type) {
  ShowTypeChecks();
  if (game_.Model().gameType == type) return;
  if (game_.Model().gameInProgress || game_.Model().solveMode) {
    if (!Ask(type == kClassic ? "Abandon current game and change to Classic Sudoku?"
                              : "Abandon current game and change to Super Sudoku?"))
      return;
  }
  EndPause();
  SetPuzzleType(type);
  captions_.ShowCaption(game_.Model());
  EnableCommands(false);
}

void GameCourse::ShowModel() {
  ShowState();
  captions_.ShowGameLabel(GameLabel(game_.Model()));
}

void GameCourse::ShowState() {
  ShowTypeChecks();
  commands_.SetChecked(Command::kCoaching, game_.Model().coaching);
  commands_.SetChecked(Command::kAutoPencil, game_.Model().autoPencil);
  ApplyPause();
  captions_.ShowCaption(game_.Model());
  EnableCommands(false);
  form_.picPuzzle->Refresh();
}

void GameCourse::InstallModel(GameModel model) {
  const bool newType = model.gameType != game_.Model().gameType;
  game_.Install(std::move(model));
  if (newType) LayOutBoard();
  ShowModel();
  // The title shows the time played at once, not only from the next tick.
  if (game_.Model().gameInProgress) Tick();
}

// Elapsed time comes from the start time, never from counting ticks, so a late tick loses
// nothing.
void GameCourse::Tick() {
  captions_.ShowTime(game_.ElapsedSeconds(ui::Now()), game_.Model().bestTimeAllowed);
}

// Long work calls this at every search level; letting events run every 20 ms keeps the window
// live without slowing the work down, and even the clock is read only every 64th call.
void GameCourse::DoEvents() {
  if (++eventsCalls_ % 64 != 0) return;
  if (std::chrono::steady_clock::now() - lastEvents_ < std::chrono::milliseconds(20)) return;
  RunEvents();
}

void GameCourse::RunEvents() {
  if (busyPending_) {
    busyPending_ = false;
    EnableCommands(true);
  }
  // Work that ends within a second keeps the usual captions; longer work says how to stop it.
  if (working_ && !stopHintShown_ &&
      std::chrono::steady_clock::now() - workStarted_ > std::chrono::seconds(1)) {
    stopHintShown_ = true;
    captions_.ShowStopHint(game_.Model());
  }
  ui::DoEvents();
  lastEvents_ = std::chrono::steady_clock::now();
}

void GameCourse::ShowCell(int x, int y, int /*value*/, bool /*given*/, bool showVal,
                          bool /*colourCell*/, bool /*showDiff*/) {
  const int n = game_.Model().Size();
  form_.picPuzzle->SetQuestion((y - 1) * n + (x - 1), !showVal);
  DoEvents();
}

void GameCourse::ShowGameLabel(int gameNumber, int level) {
  GameModel shown;
  shown.gameNumber = gameNumber;
  shown.level = level;
  captions_.ShowGameLabel(GameLabel(shown));
}

}  // namespace cw
