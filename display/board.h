// The board: one label per cell, the candidate labels, the box lines, the digit that follows
// the mouse and the pause cover, all lightweight items of the board surface picPuzzle.
//
// Cell (X, Y) is lblNum((Y - 1) * N + X - 1); candidate d of cell i is lblPencil(i * N + d - 1)
// and PencilCell maps a candidate label back to its cell. All 4096 candidate labels exist for
// the board's whole life; cell labels are made again by every layout.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/display_settings.h"
#include "engine/grid.h"
#include "ui/light_item.h"
#include "ui/picture_box.h"

namespace cw {

inline constexpr int kPencilLabels = kMaxCells * kMaxGridSize;

class Board {
 public:
  // The surface and the settings must outlive the board.
  Board(ui::PictureBox& surface, const DisplaySettings& settings);

  int GridSize() const { return n_; }
  int BoxSize() const { return b_; }
  int GameType() const { return gameType_; }

  // Makes the cell labels and places the box lines for a puzzle type: every cell blank and
  // white. The surface itself is sized by the caller, from the last cell.
  void LayoutCells(int gameType);
  // Places and captions the candidate labels of every cell, all hidden.
  void LayoutPencilMarks();
  // Lays the pause cover over the whole board, its picture centred.
  void LayoutPauseCover(int boardWidth, int boardHeight);

  ui::Label& CellLabel(int row, int column) { return *lblNum[(row - 1) * n_ + column - 1]; }
  ui::Label& LastCell() { return *lblNum.back(); }

  // Shows one cell: its value (or "?" when showVal is false), red text where the text changes
  // and showDiff is set, and with colourCell the given or plain background. A cell outside
  // the board is left alone.
  void ShowCell(int x, int y, int value, bool given, bool showVal = false, bool colourCell = false,
                bool showDiff = false);
  // Hides the candidates of one cell, or of every cell for -1.
  void HidePencils(int cell);
  // The box lines take the colour.
  void ColourBoxLines(int32_t colour);
  // Shows or hides the pause cover with its picture.
  void SetPauseCover(bool visible);

  ui::PictureBox& picPuzzle;
  std::vector<std::unique_ptr<ui::Label>> lblNum;
  std::vector<std::unique_ptr<ui::Label>> lblPencil;
  std::array<ui::Line, 5> linVert, linHorz;
  ui::Label lblFollowMouse;
  ui::Picture picPause, picPause2;
  std::vector<int16_t> PencilCell;

 private:
  const DisplaySettings& settings_;
  int gameType_ = kClassic;
  int n_ = 9;
  int b_ = 3;
};

}  // namespace cw
