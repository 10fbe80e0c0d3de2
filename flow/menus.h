// The menu bar of the main window, each item under its control name.
#pragma once

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace cw {

struct Menus {
  QMenu* mnuGame = nullptr;
  QAction* mnuNewGame = nullptr;
  QAction* mnuRestart = nullptr;
  QAction* mnuSelectGame = nullptr;
  QAction* hintItem = nullptr;
  QAction* ratingItem = nullptr;
  QAction* mnuEnterPuzzle = nullptr;
  QAction* mnuClearSolution = nullptr;
  QAction* mnuSave = nullptr;
  QAction* mnuLoad = nullptr;
  QAction* mnuSaveImage = nullptr;
  QAction* mnuBestTimes = nullptr;
  QAction* mnuPrint = nullptr;
  QAction* mnuExit = nullptr;

  QMenu* mnuLevelTop = nullptr;
  QAction* mnuClassic = nullptr;
  QAction* mnuSuper = nullptr;
  std::array<QAction*, 5> mnuLevel{};

  QMenu* mnuOptionsTop = nullptr;
  QAction* mnuCoaching = nullptr;
  QAction* mnuAutoPencil = nullptr;
  QAction* mnuClearPencil = nullptr;
  QAction* mnuOptions = nullptr;

  QMenu* mnuHelp = nullptr;
  QAction* mnuInstructions = nullptr;
  QAction* mnuAbout = nullptr;
};

// Fills the bar with the Game, Level, Options and Help menus. Items with a check mark are
// checkable; Classic starts checked.
Menus BuildMenus(QMenuBar& bar);

}  // namespace cw
