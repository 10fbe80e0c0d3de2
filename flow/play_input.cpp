// Where the player's input reaches the game: the board, the digit toolbar, the keys and the
// commands of the Game and Options menus.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "flow/main_window.h"

namespace cw {

void MainWindow::ConnectPlay() {
  connect(form->cmdStart.get(), &QPushButton::clicked, this, [this] { NewGameCommand(); });
  connect(menus.mnuNewGame, &QAction::triggered, this, [this] { NewGameCommand(); });
  connect(form->cmdPause.get(), &QPushButton::clicked, this, [this] { PauseCommand(); });
  connect(form->cmdRestore.get(), &QPushButton::clicked, this, [this] { ShowSolutionCommand(); });
  connect(menus.mnuRestart, &QAction::triggered, this, [this] { RestartCommand(); });
  connect(menus.mnuBestTimes, &QAction::triggered, this, [this] { BestTimesCommand(); });
  connect(menus.mnuCoaching, &QAction::triggered, this, [this] {
    menus.mnuCoaching->setChecked(!menus.mnuCoaching->isChecked());  // the command decides
    gamePlay->CoachingClick();
  });
  connect(menus.mnuAutoPencil, &QAction::triggered, this, [this] {
    menus.mnuAutoPencil->setChecked(!menus.mnuAutoPencil->isChecked());
    gamePlay->AutoPencilClick();
  });
  connect(menus.mnuClearPencil, &QAction::triggered, this,
          [this] { gamePlay->ClearPencilClick(); });
  connect(tmrShowTime, &ui::Timer::Tick, this, [this] { ShowTime(); });
  connect(form->tbrDigits.get(), &DigitToolbar::ButtonClick, this,
          [this](int index) { gamePlay->ToolbarClick(index); });
  connect(form->picPuzzle.get(), &ui::PictureBox::MouseDown, this,
          [this](ui::LightItem* item, Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
            if (item == nullptr) return;
            if (item->Name == "lblNum") gamePlay->CellMouseDown(item->Index, button);
            if (item->Name == "lblPencil") gamePlay->PencilMouseDown(item->Index, button);
          });
  qApp->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != this || QApplication::activeModalWidget() != nullptr) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key->text();
  if (text.size() != 1) return false;
  const QChar c = text.at(0).toUpper();
  const bool handled = c.isDigit() || c == ' ' || (c >= 'A' && c <= 'F');
  if (!handled) return false;
  gamePlay->KeyPress(c.unicode());
  return true;
}

}  // namespace cw
