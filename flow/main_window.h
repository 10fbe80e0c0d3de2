// The main window frmSuDoku. It owns the one game of the program: the engine with its grids,
// the play state, the display settings, the best times, the board and every command.
//
// The window is the engine's host: the engine shows cells, asks questions and lets events run
// through it. Construction builds the controls; Load runs the start-up work once.
#pragma once

#include <QMainWindow>
#include <QString>
#include <chrono>
#include <memory>
#include <string>

#include "display/display_settings.h"
#include "display/main_form.h"
#include "engine/engine.h"
#include "flow/menus.h"
#include "play/best_times.h"
#include "play/game_play.h"
#include "play/play_state.h"
#include "ui/timer.h"

namespace cw {

class MainWindow : public QMainWindow, public EngineHost {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The load handler: reads the settings, shows the window with an empty Classic board and
  // loads the file the command line names, if any.
  void Load(const QString& commandLine);

  // --- EngineHost ---------------------------------------------------------------------------
  void DoEvents() override;
  bool Cancelled() const override { return closing_; }
  void ShowCell(int x, int y, int value, bool given, bool showVal = false, bool colourCell = false,
                bool showDiff = false) override;
  void ShowGameLabel() override;
  int CentredMsgBox(const std::string& prompt, int style) override;

  // --- Board ----------------------------------------------------------------------------
  void ClearGrid() { engine.ClearGrid(); }
  void HidePencils(int cell) { form->board.HidePencils(cell); }
  void ColourBoxLines() { form->board.ColourBoxLines(display.GridColour); }
  Board& board() { return form->board; }

  // --- Game states and commands ------------------------------------------------------------
  // Enables the commands for the state; while busy, only what cannot start another
  // computation stays available.
  void EnableCommands(bool busy);
  // Switches the board to Classic (1) or Super (2); any other type changes nothing.
  void SetPuzzleType(int type);
  // The Classic and Super commands: ask first while a game or an entry would be lost.
  void ChoosePuzzleType(int type);
  // The Level command: checks level index and makes it the level of the next game.
  void ChooseLevel(int index);

  // --- Playing a game -------------------------------------------------------------------------
  // Makes game gameNumber (0 draws a number) at the selected level on the board and starts it.
  void NewGame(int gameNumber);
  // Turns Puzzle into a running game: the last step of every game start.
  void StartPlay();
  // Makes the window match Paused: the cover, the button's caption and the clock.
  void ApplyPause();
  // The commands, as the buttons and menu items run them.
  void NewGameCommand();
  void PauseCommand();
  void RestartCommand();
  void ShowSolutionCommand();
  void BestTimesCommand();

  // --- Captions -----------------------------------------------------------------------------
  // The window title for the state and the caption of cmdRestore.
  void ShowCaption();
  // The clock's tick: the running time in the title.
  void ShowTime();

  // --- Settings and files -----------------------------------------------------------------
  void GetSettings();
  void SaveSettings();
  void LoadGame(const QString& fileName);
  // The help file opened by Instructions, in the program's folder.
  const QString& HelpFile() const { return helpFile_; }

  Engine engine;
  PlayState play;
  DisplaySettings display;
  BestTimesTable bestTimes;
  MainForm* form;
  Menus menus;
  ui::Timer* tmrShowTime;
  std::unique_ptr<GamePlay> gamePlay;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Typed digits reach the board whichever control has the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectCommands();
  void ConnectPlay();
  void ShowTypeChecks();
  void EndPause();
  // Lets pending events run now, first disabling the commands if a computation asked for it.
  void RunEvents();

  QString helpFile_;
  bool closing_ = false;
  std::chrono::steady_clock::time_point lastEvents_{};
  unsigned eventsCalls_ = 0;
  // Set by a computation that needs its commands disabled: no input can arrive before the next
  // event round, so the controls are greyed out only then, and a quick puzzle never is.
  bool busyPending_ = false;
};

// The file named by a command line: the whole line, every double quote removed.
QString CommandLineFileName(const QString& commandLine);

}  // namespace cw
