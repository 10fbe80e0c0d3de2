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
  m.gameMenu = TopMenu(bar, "gameMenu", "&Game");
  m.newGameItem = Item(m.gameMenu, "newGameItem", "&New Game");
  m.restartItem = Item(m.gameMenu, "restartItem", "&Restart Game");
  m.selectGameItem = Item(m.gameMenu, "selectGameItem", "Select &Game...");
  m.gameMenu->addSeparator();
  m.hintItem = Item(m.gameMenu, "hintItem", "&Hint");
  m.hintItem->setShortcut(QKeySequence(Qt::Key_H));
  m.ratingItem = Item(m.gameMenu, "ratingItem", "Puzzle Ra&ting...");
  m.gameMenu->addSeparator();
  m.enterPuzzleItem = Item(m.gameMenu, "enterPuzzleItem", "&Enter Puzzle");
  m.clearSolutionItem = Item(m.gameMenu, "clearSolutionItem", "&Clear Solution");
  m.gameMenu->addSeparator();
  m.saveItem = Item(m.gameMenu, "saveItem", "&Save Game...");
  m.loadItem = Item(m.gameMenu, "loadItem", "&Load Game...");
  m.gameMenu->addSeparator();
  m.saveImageItem = Item(m.gameMenu, "saveImageItem", "Save as &Image...");
  m.gameMenu->addSeparator();
  m.bestTimesItem = Item(m.gameMenu, "bestTimesItem", "&Best Times...");
  m.gameMenu->addSeparator();
  m.printItem = Item(m.gameMenu, "printItem", "&Print...");
  m.printBookItem =
      Item(m.gameMenu, "printBookItem", QT_TRANSLATE_NOOP("Menus", "Print Puzzle B&ook..."));
  m.exitItem = Item(m.gameMenu, "exitItem", "E&xit");

  m.levelMenu = TopMenu(bar, "levelMenu", "&Level");
  m.classicItem = Item(m.levelMenu, "classicItem", "Classic (9x9)", true);
  m.classicItem->setChecked(true);
  m.superItem = Item(m.levelMenu, "superItem", "Super (16x16)", true);
  m.levelMenu->addSeparator();
  const char* const levels[] = {"&Very Easy", "&Easy", "&Medium", "&Hard", "&Devious"};
  for (int i = 0; i < 5; ++i) m.levelItems[i] = Item(m.levelMenu, "levelItems", levels[i], true);

  m.optionsMenu = TopMenu(bar, "optionsMenu", "&Options");
  m.coachingItem = Item(m.optionsMenu, "coachingItem", "&Coaching Mode", true);
  m.autoPencilItem = Item(m.optionsMenu, "autoPencilItem", "&Auto Pencil", true);
  m.optionsMenu->addSeparator();
  m.clearPencilItem = Item(m.optionsMenu, "clearPencilItem", "Clear &Pencil Marks");
  m.optionsMenu->addSeparator();
  m.optionsItem = Item(m.optionsMenu, "optionsItem", "&Options");

  m.helpMenu = TopMenu(bar, "helpMenu", "&Help");
  m.instructionsItem = Item(m.helpMenu, "instructionsItem", "&Instructions");
  m.helpMenu->addSeparator();
  m.aboutItem = Item(m.helpMenu, "aboutItem", "&About...");
  return m;
}

}  // namespace cw
