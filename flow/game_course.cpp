#include "flow/game_course.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <utility>

#include "display/client_area.h"
#include "engine/games.h"
#include "flow/captions.h"
#include "flow/command_table.h"
#include "flow/next_game.h"
#include "flow/puzzle_maker.h"
#include "ui/message_box.h"
#include "ui/runtime.h"
#include "ui/timer.h"

namespace cw {

GameCourse::GameCourse(Game& game, ClientArea& form, CommandTable& commands, Captions& captions,
                       PuzzleMaker& maker, NextGame& next, QWidget& window)
    : QObject(&window),
      game_(game),
      form_(form),
      commands_(commands),
      captions_(captions),
      maker_(maker),
      next_(next),
      window_(window),
      clockTimer_(new ui::Timer(500, this)) {
  connect(clockTimer_, &ui::Timer::Tick, this, [this] { Tick(); });
  connect(&maker, &PuzzleMaker::Progress, this, [this] { ShowProgress(); });
  // Work that ends within a second keeps the usual captions; longer work says how to stop it.
  connect(&maker, &PuzzleMaker::Lasting, this, [this] {
    stopHintShown_ = true;
    captions_.ShowStopHint(game_.Model());
  });
  connect(&maker, &PuzzleMaker::Finished, this, [this] {
    if (std::exchange(stopHintShown_, false)) captions_.ShowCaption(game_.Model());
  });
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
  return ui::AskYesNo(tr(question), &window_);
}

void GameCourse::ChooseLevel(int level) {
  for (int i = 0; i < kLevelCount; ++i) commands_.SetChecked(LevelCommand(i), i == level);
  selectedLevel_ = level;
  next_.Want(game_.Model().gameType, level);
}

void GameCourse::NewGameCommand() {
  if (!commands_.IsEnabled(Command::kNewGame)) return;
  if (!Ask(QT_TR_NOOP("Create a new puzzle?")) || closing_ || maker_.Busy()) return;
  if (const std::optional<GeneratedGame> ready = next_.Take(game_.Model().gameType, selectedLevel_))
    StartMadeGame(*ready);
  else
    NewGame(0);
}

void GameCourse::NewGame(int gameNumber) {
  if (closing_ || maker_.Busy()) return;
  // The game on the board stays in the model, untouched, until the new one is made: the board
  // only shows the generator's work meanwhile.
  playedBefore_ = game_.PlayedDays(ui::Now());
  making_ = true;
  workShown_ = false;
  clockTimer_->SetEnabled(false);
  maker_.MakeGame(game_.Model().gameType, selectedLevel_, gameNumber,
                  [this](std::optional<GeneratedGame> made) { GameMade(std::move(made)); });
}

void GameCourse::GameMade(std::optional<GeneratedGame> made) {
  making_ = false;
  form_.boardView->ShowWork(false);
  if (!made) {
    // Stopped by the player: the game goes on as before (paused or not), the time spent
    // waiting not counted, and the title shows its time at once.
    if (game_.Model().gameInProgress) game_.SetPlayedDays(playedBefore_, ui::Now());
    ShowModel();
    if (game_.Model().gameInProgress) Tick();
    emit NewGameEnded(false);
    return;
  }
  StartMadeGame(*made);
}

void GameCourse::StartMadeGame(const GeneratedGame& made) {
  GameModel model = EmptyModel(made.gameType);
  model.level = made.level;
  model.gameNumber = made.number;
  model.solution = made.solution;
  model.puzzle = made.puzzle;
  game_.Install(std::move(model));
  StartPlay();
  emit NewGameEnded(true);
}

void GameCourse::Close() {
  closing_ = true;
  maker_.Abandon();
  next_.Stop();
}

void GameCourse::ShowProgress() {
  if (!making_) return;
  if (!workShown_) {
    workShown_ = true;
    EnableCommands(true);
    form_.boardView->SetPauseCover(false);
    form_.boardView->ShowWork(true);
  }
  if (const std::optional<GameName> name = maker_.Named()) {
    GameModel shown;
    shown.gameNumber = name->number;
    shown.level = name->level;
    captions_.ShowGameLabel(GameLabel(shown));
  }
  const std::bitset<kMaxCells> tested = maker_.TestedCells();
  const int cells = game_.Model().CellCount();
  for (int t = 0; t < cells; ++t) form_.boardView->SetQuestion(t, tested[static_cast<size_t>(t)]);
}

void GameCourse::StartPlay() {
  game_.StartPlay(ui::Now());
  ShowStartedGame();
}

void GameCourse::ShowStartedGame() {
  ApplyPause();
  form_.newGameButton->setEnabled(true);
  form_.showSolutionButton->setEnabled(true);
  commands_.SetChecked(Command::kCoaching, game_.Model().coaching);
  commands_.SetChecked(Command::kAutoPencil, game_.Model().autoPencil);
  EnableCommands(false);
  captions_.ShowCaption(game_.Model());
  captions_.ShowGameLabel(GameLabel(game_.Model()));
  form_.boardView->Refresh();
}

void GameCourse::EnableCommands(bool busy) {
  commands_.EnableCommands(game_.Model(), busy);
  if (!busy && !making_)
    clockTimer_->SetEnabled(game_.Model().gameInProgress && !game_.Model().paused);
}

bool GameCourse::ClockRunning() const {
  return clockTimer_->Enabled();
}

// Makes the window match the model's pause: the cover, the button's caption and the clock.
void GameCourse::ApplyPause() {
  const bool paused = game_.Model().paused;
  form_.boardView->SetPauseCover(paused);
  form_.pauseButton->setText(paused ? tr("Continue") : tr("Pause"));
  // While a puzzle is being made the clock stands, as the time will not be counted.
  clockTimer_->SetEnabled(!paused && game_.Model().gameInProgress && !making_);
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
  if (!Ask(QT_TR_NOOP("Restart current game?"))) return;
  EndPause();
  game_.Restart(ui::Now());
  clockTimer_->SetEnabled(true);
  form_.boardView->Refresh();
}

void GameCourse::ShowSolutionCommand() {
  if (!game_.Model().gameInProgress) return;
  if (!Ask(QT_TR_NOOP("Are you sure you want to see the answer?"))) return;
  EndPause();
  game_.ShowSolution();
  form_.boardView->Refresh();
  form_.showSolutionButton->setEnabled(false);
  clockTimer_->SetEnabled(false);
  EnableCommands(false);
}

void GameCourse::GameCompleted() {
  clockTimer_->SetEnabled(false);
  form_.showSolutionButton->setEnabled(false);
  form_.pauseButton->setEnabled(false);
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
  form_.boardView->SetModel(&game_.Model());
  next_.Want(type, selectedLevel_);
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
    if (!Ask(type == kClassic ? QT_TR_NOOP("Abandon current game and change to Classic Sudoku?")
                              : QT_TR_NOOP("Abandon current game and change to Super Sudoku?")))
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
  form_.boardView->Refresh();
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

}  // namespace cw
