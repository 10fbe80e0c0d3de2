#include "display/client_area.h"

#include "display/pictures.h"
#include "ui/twips.h"

namespace cw {
namespace {

constexpr int kButtonHeight = 360;
constexpr int kPanelMargin = 100;

int Twips(int pixels) {
  return ui::ToTwips(pixels);
}

}  // namespace

ClientArea::ClientArea(const DisplaySettings& settings, QWidget* parent)
    : QWidget(parent),
      picPrint(new ui::PictureBox(this)),
      picTop(new ui::PictureBox(picPrint.get())),
      picPuzzle(new BoardView(settings, picPrint.get())),
      picHidden(new ui::PictureBox(picPrint.get())),
      fraSolve(new QGroupBox("Solve", this)),
      tbrDigits(new DigitToolbar(fraSolve.get())),
      txtHelp(new QPlainTextEdit(fraSolve.get())),
      cmdStart(new QPushButton("New Game", this)),
      cmdPause(new QPushButton("Pause", this)),
      cmdRestore(new QPushButton("Show Solution", this)),
      cmdExit(new QPushButton("Exit", this)),
      picHidden2(new ui::PictureBox(this)) {
  SetUpPanel();
  SetUpSolveFrame();
  SetUpButtons();
}

void ClientArea::SetUpPanel() {
  picPrint.Move(45, 45, 0, 0);
  picPrint->SetBackColor(kWhite);

  const QPixmap banner = Picture("banner.png");
  picTop->SetPicture(banner);
  picTop.Move(120, -15, 0, 630);
  const QPixmap logo = Picture("logo.png");
  picSudoku.Name = "picSudoku";
  picSudoku.SetPicture(logo);
  picSudoku.SetOpaque(false);
  picSudoku.Move(0, (630 - Twips(logo.height())) / 2, Twips(logo.width()), Twips(logo.height()));
  picTop->Add(picSudoku);

  picPuzzle.Move(90, 660, 0, 0);
  picHidden.SetVisible(false);
  picHidden2.SetVisible(false);

  for (ui::Label* label : {&lblPellmoor, &lblGameNumber}) {
    label->SetFontSize(8);
    label->SetForeColor(0x5C3A1D);
    label->SetTransparent(true);
    picPrint->Add(*label);
  }
  lblPellmoor.Name = "lblPellmoor";
  lblPellmoor.SetCaption("Cellwright - Sudoku in Classic and Super sizes");
  lblPellmoor.Move(90, 0, 4500, 195);
  lblGameNumber.Name = "lblGameNumber";
  lblGameNumber.SetAlignment(ui::Label::Alignment::kRight);
  lblGameNumber.SetAutoSize(true);
}

void ClientArea::SetUpSolveFrame() {
  fraSolve.Move(0, 1065, 0, 0);
  tbrDigits.Move(105, 240, 1440, 0);
  txtHelp->setReadOnly(true);
  txtHelp->setFocusPolicy(Qt::NoFocus);
  txtHelp->setFrameShape(QFrame::NoFrame);
  txtHelp->viewport()->setAutoFillBackground(false);
  txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont font = txtHelp->font();
  font.setPixelSize(11);
  txtHelp->setFont(font);
  txtHelp->setPlainText(
      "Select digit above (or press key) and click on puzzle to place it.\n\n"
      "Right click to delete entry or pencil in on a blank square.");
  txtHelp.Move(90, 0, 0, 2160);
}

void ClientArea::SetUpButtons() {
  cmdStart->setObjectName("cmdStart");
  cmdPause->setObjectName("cmdPause");
  cmdRestore->setObjectName("cmdRestore");
  cmdExit->setObjectName("cmdExit");
  cmdStart.Move(0, 105, 0, kButtonHeight);
  cmdPause.Move(0, 525, 0, kButtonHeight);
  cmdRestore.Move(0, 0, 0, kButtonHeight);
  cmdExit.Move(0, 0, 0, kButtonHeight);
  cmdPause->setEnabled(false);
  cmdRestore->setEnabled(false);
}

void ClientArea::LayoutBoard(int gameType) {
  picPuzzle->Layout(gameType);
  const BoardGeometry& board = picPuzzle->Geometry();
  const TwipsRect last = board.Cell(board.n * board.n - 1);
  picPuzzle.SetWidth(last.left + last.width);
  picPuzzle.SetHeight(last.top + last.height);

  picTop.SetWidth(picPuzzle.Width());
  picSudoku.SetLeft(picTop.Width() - picSudoku.Width() - kPanelMargin);
  picPrint.SetWidth(picPuzzle.Width() + 2 * kPanelMargin);
  cmdStart.SetLeft(picPrint.Left() + picPrint.Width() + kPanelMargin);

  lblPellmoor.SetTop(picPuzzle.Top() + picPuzzle.Height());
  lblGameNumber.SetTop(lblPellmoor.Top());
  lblGameNumber.SetLeft(picPuzzle.Left() + picPuzzle.Width() - lblGameNumber.Width());
  picPrint.SetHeight(lblPellmoor.Top() + lblPellmoor.Height() + 70);

  LayoutToolbar();
  const int rowsHeight = gameType == kSuper ? 2340 : 1890;
  txtHelp.SetTop(tbrDigits.Top() + rowsHeight + kPanelMargin);
  txtHelp.SetWidth(tbrDigits.Width());
  fraSolve.SetLeft(cmdStart.Left());
  fraSolve.SetWidth(tbrDigits.Left() + tbrDigits.Width() + kPanelMargin);

  cmdStart.SetWidth(fraSolve.Width());
  for (auto* button : {&cmdPause, &cmdExit, &cmdRestore}) {
    button->SetLeft(cmdStart.Left());
    button->SetWidth(cmdStart.Width());
  }
  cmdExit.SetTop(picPrint.Top() + picPrint.Height() - cmdExit.Height());
  cmdRestore.SetTop(cmdExit.Top() - cmdRestore.Height() - kPanelMargin);
  fraSolve.SetHeight(cmdRestore.Top() - fraSolve.Top() - 200);

  // The same width whether or not the window has its frame yet: a Classic/Super switch during
  // play gives the size the window had at start-up.
  clientWidth_ = cmdStart.Left() + cmdStart.Width() + 200;
  clientHeight_ = picPrint.Top() + picPrint.Height() + 50;
  setFixedSize(ui::PixelRect(0, 0, clientWidth_, clientHeight_).size());
}

void ClientArea::LayoutToolbar() {
  const bool super = picPuzzle->Geometry().gameType == kSuper;
  tbrDigits.SetWidth(super ? 1905 : 1440);
  for (int index : {1, 11, 12, 13, 14, 15, 16}) tbrDigits->SetButtonVisible(index, super);
  RefreshToolbar();
}

void ClientArea::RefreshToolbar() {
  tbrDigits.SetHeight(tbrDigits->Arrange(tbrDigits.Width()));
}

}  // namespace cw
