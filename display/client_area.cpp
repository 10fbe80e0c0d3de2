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
      printPanel(new ui::PictureBox(this)),
      bannerPanel(new ui::PictureBox(printPanel.get())),
      boardView(new BoardView(settings, printPanel.get())),
      entryPanel(new QGroupBox(tr("Solve"), this)),
      digitToolbar(new DigitToolbar(entryPanel.get())),
      helpText(new QPlainTextEdit(entryPanel.get())),
      newGameButton(new QPushButton(tr("New Game"), this)),
      pauseButton(new QPushButton(tr("Pause"), this)),
      showSolutionButton(new QPushButton(tr("Show Solution"), this)),
      exitButton(new QPushButton(tr("Exit"), this)),
      imageBuffer(new ui::PictureBox(this)) {
  SetUpPanel();
  SetUpSolveFrame();
  SetUpButtons();
}

void ClientArea::SetUpPanel() {
  printPanel.Move(45, 45, 0, 0);
  printPanel->SetBackColor(kWhite);

  const QPixmap banner = Picture("banner.png");
  bannerPanel->SetPicture(banner);
  bannerPanel.Move(120, -15, 0, 630);
  const QPixmap logo = Picture("logo.png");
  logoPicture.Name = "logoPicture";
  logoPicture.SetPicture(logo);
  logoPicture.SetOpaque(false);
  logoPicture.Move(0, (630 - Twips(logo.height())) / 2, Twips(logo.width()), Twips(logo.height()));
  bannerPanel->Add(logoPicture);

  boardView.Move(90, 660, 0, 0);
  imageBuffer.SetVisible(false);

  for (ui::Label* label : {&creditLine, &gameLabel}) {
    label->SetFontSize(8);
    label->SetForeColor(0x5C3A1D);
    label->SetTransparent(true);
    printPanel->Add(*label);
  }
  creditLine.Name = "creditLine";
  creditLine.SetCaption(tr("Cellwright - Sudoku in Classic and Super sizes"));
  creditLine.Move(90, 0, 4500, 195);
  gameLabel.Name = "gameLabel";
  gameLabel.SetAlignment(ui::Label::Alignment::kRight);
  gameLabel.SetAutoSize(true);
}

void ClientArea::SetUpSolveFrame() {
  entryPanel.Move(0, 1065, 0, 0);
  digitToolbar.Move(105, 240, 1440, 0);
  helpText->setReadOnly(true);
  helpText->setFocusPolicy(Qt::NoFocus);
  helpText->setFrameShape(QFrame::NoFrame);
  helpText->viewport()->setAutoFillBackground(false);
  helpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont font = helpText->font();
  font.setPixelSize(11);
  helpText->setFont(font);
  helpText->setPlainText(
      tr("Select digit above (or press key) and click on puzzle to place it.\n\n"
         "Right click to delete entry or pencil in on a blank square."));
  helpText.Move(90, 0, 0, 2160);
}

void ClientArea::SetUpButtons() {
  newGameButton->setObjectName("newGameButton");
  pauseButton->setObjectName("pauseButton");
  showSolutionButton->setObjectName("showSolutionButton");
  exitButton->setObjectName("exitButton");
  newGameButton.Move(0, 105, 0, kButtonHeight);
  pauseButton.Move(0, 525, 0, kButtonHeight);
  showSolutionButton.Move(0, 0, 0, kButtonHeight);
  exitButton.Move(0, 0, 0, kButtonHeight);
  pauseButton->setEnabled(false);
  showSolutionButton->setEnabled(false);
}

void ClientArea::LayoutBoard(int gameType) {
  boardView->Layout(gameType);
  const BoardGeometry& board = boardView->Geometry();
  const TwipsRect last = board.Cell(board.n * board.n - 1);
  boardView.SetWidth(last.left + last.width);
  boardView.SetHeight(last.top + last.height);

  bannerPanel.SetWidth(boardView.Width());
  logoPicture.SetLeft(bannerPanel.Width() - logoPicture.Width() - kPanelMargin);
  printPanel.SetWidth(boardView.Width() + 2 * kPanelMargin);
  newGameButton.SetLeft(printPanel.Left() + printPanel.Width() + kPanelMargin);

  creditLine.SetTop(boardView.Top() + boardView.Height());
  gameLabel.SetTop(creditLine.Top());
  gameLabel.SetLeft(boardView.Left() + boardView.Width() - gameLabel.Width());
  printPanel.SetHeight(creditLine.Top() + creditLine.Height() + 70);

  LayoutToolbar();
  const int rowsHeight = gameType == kSuper ? 2340 : 1890;
  helpText.SetTop(digitToolbar.Top() + rowsHeight + kPanelMargin);
  helpText.SetWidth(digitToolbar.Width());
  entryPanel.SetLeft(newGameButton.Left());
  entryPanel.SetWidth(digitToolbar.Left() + digitToolbar.Width() + kPanelMargin);

  newGameButton.SetWidth(entryPanel.Width());
  for (auto* button : {&pauseButton, &exitButton, &showSolutionButton}) {
    button->SetLeft(newGameButton.Left());
    button->SetWidth(newGameButton.Width());
  }
  exitButton.SetTop(printPanel.Top() + printPanel.Height() - exitButton.Height());
  showSolutionButton.SetTop(exitButton.Top() - showSolutionButton.Height() - kPanelMargin);
  entryPanel.SetHeight(showSolutionButton.Top() - entryPanel.Top() - 200);

  // The same width whether or not the window has its frame yet: a Classic/Super switch during
  // play gives the size the window had at start-up.
  clientWidth_ = newGameButton.Left() + newGameButton.Width() + 200;
  clientHeight_ = printPanel.Top() + printPanel.Height() + 50;
  setFixedSize(ui::PixelRect(0, 0, clientWidth_, clientHeight_).size());
}

void ClientArea::LayoutToolbar() {
  const bool super = boardView->Geometry().gameType == kSuper;
  digitToolbar.SetWidth(super ? 1905 : 1440);
  for (int index : {0, 10, 11, 12, 13, 14, 15}) digitToolbar->SetButtonVisible(index, super);
  RefreshToolbar();
}

void ClientArea::RefreshToolbar() {
  digitToolbar.SetHeight(digitToolbar->Arrange(digitToolbar.Width()));
}

}  // namespace cw
