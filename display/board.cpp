#include "display/board.h"

#include "display/pictures.h"
#include "display/screen.h"

namespace cw {
namespace {

constexpr int kOnePixel = 15;

QString Text(int value, int gameType) {
  return QString::fromStdString(ValueText(value, gameType));
}

}  // namespace

Board::Board(ui::PictureBox& surface, const DisplaySettings& settings)
    : picPuzzle(surface), settings_(settings) {
  picPuzzle.SetBackColor(kWhite);

  auto& first = *lblNum.emplace_back(std::make_unique<ui::Label>());
  first.Name = "lblNum";
  first.SetBorder(true);
  first.SetAlignment(ui::Label::Alignment::kCentre);
  picPuzzle.Add(first);

  for (int i = 0; i <= 4; ++i) {
    for (auto* line : {&linVert[i], &linHorz[i]}) {
      line->Name = line == &linVert[i] ? "linVert" : "linHorz";
      line->Index = i;
      line->SetBorderWidth(2);
      picPuzzle.Add(*line);
    }
  }

  lblPencil.reserve(kPencilLabels);
  for (int k = 0; k < kPencilLabels; ++k) {
    auto& label = *lblPencil.emplace_back(std::make_unique<ui::Label>());
    label.Name = "lblPencil";
    label.Index = k;
    label.SetVisible(false);
    label.SetTransparent(true);
    label.SetFontName("Microsoft Sans Serif");
    label.SetAutoSize(true);
    picPuzzle.Add(label);
  }

  lblFollowMouse.Name = "lblFollowMouse";
  lblFollowMouse.SetVisible(false);
  lblFollowMouse.SetTransparent(true);
  lblFollowMouse.SetFontName("Tahoma");
  lblFollowMouse.SetFontSize(9.75);
  lblFollowMouse.SetFontBold(true);
  lblFollowMouse.SetForeColor(0xC00000);
  lblFollowMouse.SetAutoSize(true);
  picPuzzle.Add(lblFollowMouse);

  picPause.Name = "picPause";
  picPause.SetVisible(false);
  picPause2.Name = "picPause2";
  const QPixmap pause = Picture("pause.png");
  picPause2.SetPicture(pause);
  picPause2.Move(0, 0, pause.width() * kOnePixel, pause.height() * kOnePixel);
  picPause2.SetVisible(false);
  picPuzzle.Add(picPause);
  picPuzzle.Add(picPause2);
}

void Board::LayoutCells(int gameType) {
  gameType_ = gameType;
  n_ = GridSizeOf(gameType);
  b_ = BoxSizeOf(gameType);
  lblNum.resize(1);

  ui::Label& first = *lblNum[0];
  first.SetFontName(QString::fromStdString(settings_.NumberFont));
  int width = 700;
  double fontSize = 24;
  if (gameType == kSuper) {
    const bool small = ScreenHeightPixels() < 601;
    width = small ? 450 : 550;
    fontSize = small ? 14 : 20;
  }
  first.SetFontSize(fontSize);
  first.Move(first.Left(), first.Top(), width, width);
  first.SetCaption("");
  first.SetBackColor(kWhite);
  first.SetForeColor(kBlack);

  const int step = width - kOnePixel;
  lblNum.reserve(n_ * n_);
  for (int y = 1; y <= n_; ++y) {
    for (int x = 1; x <= n_; ++x) {
      if (x == 1 && y == 1) continue;
      auto& cell = *lblNum.emplace_back(std::make_unique<ui::Label>(first));
      cell.Index = static_cast<int>(lblNum.size()) - 1;
      cell.SetLeft(step * (x - 1) + first.Left());
      cell.SetTop(step * (y - 1) + first.Top());
      picPuzzle.Add(cell);
      cell.SendToBack();
      cell.SetVisible(true);
    }
  }

  // Cells overlap by one pixel, so the last line would fall just outside the board: it is
  // drawn one pixel further in.
  const int extent = step * n_;
  for (int i = 0; i <= 4; ++i) {
    const int at = i == b_ ? extent : step * i * b_ + kOnePixel;
    linVert[i].SetPoints(at, 0, at, extent);
    linHorz[i].SetPoints(0, at, extent, at);
    linVert[i].BringToFront();
    linHorz[i].BringToFront();
    linVert[i].SetVisible(i < 4 || b_ == 4);
    linHorz[i].SetVisible(i < 4 || b_ == 4);
  }
}

void Board::LayoutPencilMarks() {
  for (auto& label : lblPencil) label->SetVisible(false);
  double fontSize = 12;
  if (gameType_ == kSuper) fontSize = ScreenHeightPixels() > 600 ? 7 : 6;
  PencilCell.assign(n_ * n_ * n_ + 1, 0);

  int k = 0;
  for (int y = 1; y <= n_; ++y) {
    for (int x = 1; x <= n_; ++x) {
      const ui::Label& cell = CellLabel(y, x);
      for (int d = 1; d <= n_; ++d, ++k) {
        ui::Label& mark = *lblPencil[k];
        mark.SetFontSize(fontSize);
        mark.SetCaption(Text(d, gameType_));
        const double left =
            (0.8 / b_ + 0.05) * cell.Width() * ((d - 1) % b_) + cell.Left() + 2 * kOnePixel;
        const double top = (0.9 * cell.Height() / b_) * ((d - 1) / b_) + cell.Top();
        mark.SetLeft(static_cast<int>(left + 0.5));
        mark.SetTop(static_cast<int>(top + 0.5));
        mark.BringToFront();
        PencilCell[k] = static_cast<int16_t>(cell.Index);
      }
    }
  }
  // The cover hides the whole board, candidates included.
  picPause.BringToFront();
  picPause2.BringToFront();
}

void Board::LayoutPauseCover(int boardWidth, int boardHeight) {
  picPause.Move(0, 0, boardWidth, boardHeight);
  picPause2.SetLeft((boardWidth - picPause2.Width()) / 2);
  picPause2.SetTop((boardHeight - picPause2.Height()) / 2);
}

void Board::ShowCell(int x, int y, int value, bool given, bool showVal, bool colourCell,
                     bool showDiff) {
  // A grid of the other puzzle type has cells this board does not have.
  if (x < 1 || y < 1 || x > n_ || y > n_) return;
  const int index = (y - 1) * n_ + (x - 1);
  ui::Label& cell = *lblNum[index];
  const QString text = Text(value, gameType_);
  cell.SetForeColor(showDiff && text != cell.Caption() ? kRed : kBlack);
  cell.SetCaption(showVal ? text : QStringLiteral("?"));
  if (!cell.Caption().isEmpty()) HidePencils(index);
  if (colourCell) cell.SetBackColor(given ? settings_.GivenColour : kWhite);
}

void Board::HidePencils(int cell) {
  // Only the marks of the board's own cells are ever shown.
  const int first = cell < 0 ? 0 : cell * n_;
  const int last = cell < 0 ? n_ * n_ * n_ : first + n_;
  for (int k = first; k < last; ++k) lblPencil[k]->SetVisible(false);
}

void Board::ColourBoxLines(int32_t colour) {
  for (int i = 0; i <= 4; ++i) {
    linVert[i].SetBorderColor(colour);
    linHorz[i].SetBorderColor(colour);
  }
}

void Board::SetPauseCover(bool visible) {
  picPause.SetVisible(visible);
  picPause2.SetVisible(visible);
}

}  // namespace cw
