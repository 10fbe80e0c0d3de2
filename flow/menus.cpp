#include "flow/menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace cw {
namespace {

QAction* Item(QMenu* menu, const char* name, const char* caption, bool checkable = false) {
  QAction* action = menu->addAction(QCoreApplication::translate("Menus", caption));
  action->setObjectName(name);
  action->setCheckable(checkable);
  return action;
}

QMenu* TopMenu(QMenuBar& bar, const char* name, const char* caption) {
  QMenu* menu = bar.addMenu(QCoreApplication::translate("Menus", caption));
  menu->setObjectName(name);
  return menu;
}

}  // namespace

Menus BuildMenus(QMenuBar& bar) {
  Menus m;
  m.gameMenu = TopMenu(bar, "gameMenu", QT_TRANSLATE_NOOP("Menus", "&Game"));
  m.newGameItem = Item(m.gameMenu, "newGameItem", QT_TRANSLATE_NOOP("Menus", "&New Game"));
  m.restartItem = Item(m.gameMenu, "restartItem", QT_TRANSLATE_NOOP("Menus", "&Restart Game"));
  m.selectGameItem =
      Item(m.gameMenu, "selectGameItem", QT_TRANSLATE_NOOP("Menus", "Select &Game..."));
  m.gameMenu->addSeparator();
  m.hintItem = Item(m.gameMenu, "hintItem", QT_TRANSLATE_NOOP("Menus", "&Hint"));
  m.hintItem->setShortcut(QKeySequence(Qt::Key_H));
  m.ratingItem = Item(m.gameMenu, "ratingItem", QT_TRANSLATE_NOOP("Menus", "Puzzle Ra&ting..."));
  m.gameMenu->addSeparator();
  m.enterPuzzleItem =
      Item(m.gameMenu, "enterPuzzleItem", QT_TRANSLATE_NOOP("Menus", "&Enter Puzzle"));
  m.clearSolutionItem =
      Item(m.gameMenu, "clearSolutionItem", QT_TRANSLATE_NOOP("Menus", "&Clear Solution"));
  m.gameMenu->addSeparator();
  m.saveItem = Item(m.gameMenu, "saveItem", QT_TRANSLATE_NOOP("Menus", "&Save Game..."));
  m.loadItem = Item(m.gameMenu, "loadItem", QT_TRANSLATE_NOOP("Menus", "&Load Game..."));
  m.gameMenu->addSeparator();
  m.saveImageItem =
      Item(m.gameMenu, "saveImageItem", QT_TRANSLATE_NOOP("Menus", "Save as &Image..."));
  m.gameMenu->addSeparator();
  m.bestTimesItem = Item(m.gameMenu, "bestTimesItem", QT_TRANSLATE_NOOP("Menus", "&Best Times..."));
  m.gameMenu->addSeparator();
  m.printItem = Item(m.gameMenu, "printItem", QT_TRANSLATE_NOOP("Menus", "&Print..."));
  m.printBookItem =
      Item(m.gameMenu, "printBookItem", QT_TRANSLATE_NOOP("Menus", "Print Puzzle B&ook..."));
  m.exitItem = Item(m.gameMenu, "exitItem", QT_TRANSLATE_NOOP("Menus", "E&xit"));

  m.levelMenu = TopMenu(bar, "levelMenu", QT_TRANSLATE_NOOP("Menus", "&Level"));
  m.classicItem =
      Item(m.levelMenu, "classicItem", QT_TRANSLATE_NOOP("Menus", "Classic (9x9)"), true);
  m.classicItem->setChecked(true);
  m.superItem = Item(m.levelMenu, "superItem", QT_TRANSLATE_NOOP("Menus", "Super (16x16)"), true);
  m.levelMenu->addSeparator();
  const char* const levels[] = {
      QT_TRANSLATE_NOOP("Menus", "&Very Easy"), QT_TRANSLATE_NOOP("Menus", "&Easy"),
      QT_TRANSLATE_NOOP("Menus", "&Medium"), QT_TRANSLATE_NOOP("Menus", "&Hard"),
      QT_TRANSLATE_NOOP("Menus", "&Devious")};
  for (int i = 0; i < 5; ++i) m.levelItems[i] = Item(m.levelMenu, "levelItems", levels[i], true);

  m.optionsMenu = TopMenu(bar, "optionsMenu", QT_TRANSLATE_NOOP("Menus", "&Options"));
  m.coachingItem =
      Item(m.optionsMenu, "coachingItem", QT_TRANSLATE_NOOP("Menus", "&Coaching Mode"), true);
  m.autoPencilItem =
      Item(m.optionsMenu, "autoPencilItem", QT_TRANSLATE_NOOP("Menus", "&Auto Pencil"), true);
  m.optionsMenu->addSeparator();
  m.clearPencilItem =
      Item(m.optionsMenu, "clearPencilItem", QT_TRANSLATE_NOOP("Menus", "Clear &Pencil Marks"));
  m.optionsMenu->addSeparator();
  m.optionsItem = Item(m.optionsMenu, "optionsItem", QT_TRANSLATE_NOOP("Menus", "&Options"));

  m.helpMenu = TopMenu(bar, "helpMenu", QT_TRANSLATE_NOOP("Menus", "&Help"));
  m.instructionsItem =
      Item(m.helpMenu, "instructionsItem", QT_TRANSLATE_NOOP("Menus", "&Instructions"));
  m.helpMenu->addSeparator();
  m.aboutItem = Item(m.helpMenu, "aboutItem", QT_TRANSLATE_NOOP("Menus", "&About..."));
  return m;
}

}  // namespace cw
