#include "flow/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <chrono>

#include "display/pictures.h"
#include "flow/help.h"
#include "ui/message_box.h"
#include "ui/runtime.h"

namespace cw {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      engine(*this),
      form(new MainForm(display, this)),
      menus(BuildMenus(*menuBar())),
      tmrShowTime(new ui::Timer(500, this)) {
  setObjectName("frmSuDoku");
  setWindowIcon(QIcon(Picture("logo.png")));
  setCentralWidget(form);
  // The layout decides the size; the player cannot resize the window.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  gamePlay = std::make_unique<GamePlay>(
      GamePlay::Controls{engine, play, display, bestTimes, form->board, *form->tbrDigits.get(),
                         *menus.mnuAutoPencil, *menus.mnuCoaching, *this, [this] {
                           tmrShowTime->SetEnabled(false);
                           form->cmdRestore->setEnabled(false);
                         }});
  ConnectCommands();
  ConnectPlay();
}

MainWindow::~MainWindow() = default;

void MainWindow::ConnectCommands() {
  connect(menus.mnuClassic, &QAction::triggered, this, [this] { ChoosePuzzleType(kClassic); });
  connect(menus.mnuSuper, &QAction::triggered, this, [this] { ChoosePuzzleType(kSuper); });
  for (int i = 0; i < kLevelCount; ++i) {
    connect(menus.mnuLevel[i], &QAction::triggered, this, [this, i] { ChooseLevel(i); });
  }
  connect(form->cmdExit.get(), &QPushButton::clicked, this, &QWidget::close);
  connect(menus.mnuExit, &QAction::triggered, form->cmdExit.get(), &QPushButton::click);
  connect(menus.mnuInstructions, &QAction::triggered, this, [this] { ShowHelp(helpFile_); });
}

// Long work calls this at every search level; letting events run every 20 ms keeps the window
// live without slowing the work down, and even the clock is read only every 64th call.
void MainWindow::DoEvents() {
  if (++eventsCalls_ % 64 != 0) return;
  if (std::chrono::steady_clock::now() - lastEvents_ < std::chrono::milliseconds(20)) return;
  RunEvents();
}

void MainWindow::RunEvents() {
  if (busyPending_) {
    busyPending_ = false;
    EnableCommands(true);
  }
  ui::DoEvents();
  lastEvents_ = std::chrono::steady_clock::now();
}

void MainWindow::ShowCell(int x, int y, int value, bool given, bool showVal, bool colourCell,
                          bool showDiff) {
  form->board.ShowCell(x, y, value, given, showVal, colourCell, showDiff);
  DoEvents();
}

int MainWindow::CentredMsgBox(const std::string& prompt, int style) {
  // A question asked while a dialog is open belongs to that dialog.
  QWidget* owner = QApplication::activeModalWidget();
  return ui::CentredMsgBox(QString::fromStdString(prompt), style, owner ? owner : this);
}

}  // namespace cw
