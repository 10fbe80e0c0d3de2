// The controls of the main window's client area, and their layout around the board: the print
// panel with its banner, board, credit line and game label; the Solve frame with the digit
// toolbar and the help text; the four command buttons in the right-hand column.
//
// Every position and size is in twips. LayoutBoard places everything for the board's puzzle
// type and sizes the client area to fit.
#pragma once

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "display/board_view.h"
#include "display/digit_toolbar.h"
#include "ui/control.h"
#include "ui/light_item.h"
#include "ui/picture_box.h"

namespace cw {

class ClientArea : public QWidget {
  Q_OBJECT

 public:
  // settings must outlive the form.
  explicit ClientArea(const DisplaySettings& settings, QWidget* parent = nullptr);

  // Builds the board for the puzzle type and lays out the window around it.
  void LayoutBoard(int gameType);
  // Sizes the toolbar and shows the buttons of the puzzle type.
  void LayoutToolbar();
  // Re-wraps the toolbar's buttons after its width or its visible buttons changed.
  void RefreshToolbar();

  // The client area the layout asked for, in twips.
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }

  ui::ControlOf<ui::PictureBox> printPanel;
  ui::ControlOf<ui::PictureBox> bannerPanel;
  ui::Picture logoPicture;
  ui::ControlOf<BoardView> boardView;
  ui::Label creditLine;
  ui::Label gameLabel;
  ui::ControlOf<QGroupBox> entryPanel;
  ui::ControlOf<DigitToolbar> digitToolbar;
  ui::ControlOf<QPlainTextEdit> helpText;
  ui::ControlOf<QPushButton> newGameButton;
  ui::ControlOf<QPushButton> pauseButton;
  ui::ControlOf<QPushButton> showSolutionButton;
  ui::ControlOf<QPushButton> exitButton;
  ui::ControlOf<ui::PictureBox> imageBuffer;

 private:
  void SetUpPanel();
  void SetUpSolveFrame();
  void SetUpButtons();
  int clientWidth_ = 0;
  int clientHeight_ = 0;
};

}  // namespace cw
