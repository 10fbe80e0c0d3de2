#include "flow/menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace cw {
namespace {

QAction* Item(QMenu* menu, const char* name, const char* caption, bool checkable = false) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setObjectName(name);
  action->setCheckable(checkable);
  return action;
}

QMenu* TopMenu(QMenuBar& bar, const char* name, const char* caption) {
  QMenu* menu = bar.addMenu(QString::fromUtf8(caption));
  menu->setObjectName(name);
  return menu;
}

}  // namespace

Menus BuildMenus(QMenuBar& bar) {
  Menus m;
  m.mnuGame = TopMenu(bar, "mnuGame", "&Game");
  m.mnuNewGame = Item(m.mnuGame, "mnuNewGame", "&New Game");
  m.mnuRestart = Item(m.mnuGame, "mnuRestart", "&Restart Game");
  m.mnuSelectGame = Item(m.mnuGame, "mnuSelectGame", "Select &Game...");
  m.mnuGame->addSeparator();
  m.hintItem = Item(m.mnuGame, "hintItem", "&Hint");
  m.hintItem->setShortcut(QKeySequence(Qt::Key_H));
  m.ratingItem = Item(m.mnuGame, "ratingItem", "Puzzle Ra&ting...");
  m.mnuGame->addSeparator();
  m.mnuEnterPuzzle = Item(m.mnuGame, "mnuEnterPuzzle", "&Enter Puzzle");
  m.mnuClearSolution = Item(m.mnuGame, "mnuClearSolution", "&Clear Solution");
  m.mnuGame->addSeparator();
  m.mnuSave = Item(m.mnuGame, "mnuSave", "&Save Game...");
  m.mnuLoad = Item(m.mnuGame, "mnuLoad", "&Load Game...");
  m.mnuGame->addSeparator();
  m.mnuSaveImage = Item(m.mnuGame, "mnuSaveImage", "Save as &Image...");
  m.mnuGame->addSeparator();
  m.mnuBestTimes = Item(m.mnuGame, "mnuBestTimes", "&Best Times...");
  m.mnuGame->addSeparator();
  m.mnuPrint = Item(m.mnuGame, "mnuPrint", "&Print...");
  m.mnuExit = Item(m.mnuGame, "mnuExit", "E&xit");

  m.mnuLevelTop = TopMenu(bar, "mnuLevelTop", "&Level");
  m.mnuClassic = Item(m.mnuLevelTop, "mnuClassic", "Classic (9x9)", true);
  m.mnuClassic->setChecked(true);
  m.mnuSuper = Item(m.mnuLevelTop, "mnuSuper", "Super (16x16)", true);
  m.mnuLevelTop->addSeparator();
  const char* const levels[] = {"&Very Easy", "&Easy", "&Medium", "&Hard", "&Devious"};
  for (int i = 0; i < 5; ++i) m.mnuLevel[i] = Item(m.mnuLevelTop, "mnuLevel", levels[i], true);

  m.mnuOptionsTop = TopMenu(bar, "mnuOptionsTop", "&Options");
  m.mnuCoaching = Item(m.mnuOptionsTop, "mnuCoaching", "&Coaching Mode", true);
  m.mnuAutoPencil = Item(m.mnuOptionsTop, "mnuAutoPencil", "&Auto Pencil", true);
  m.mnuOptionsTop->addSeparator();
  m.mnuClearPencil = Item(m.mnuOptionsTop, "mnuClearPencil", "Clear &Pencil Marks");
  m.mnuOptionsTop->addSeparator();
  m.mnuOptions = Item(m.mnuOptionsTop, "mnuOptions", "&Options");

  m.mnuHelp = TopMenu(bar, "mnuHelp", "&Help");
  m.mnuInstructions = Item(m.mnuHelp, "mnuInstructions", "&Instructions");
  m.mnuHelp->addSeparator();
  m.mnuAbout = Item(m.mnuHelp, "mnuAbout", "&About...");
  return m;
}

}  // namespace cw
