// Microseconds per pointer move over a Super board full of pencil marks, repaint included: the
// hit test of cells and marks, the move of the following digit and the paint it causes.
#include "bench/pointer_move_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <functional>

#include "bench/new_game_bench.h"
#include "display/client_area.h"
#include "flow/board_input.h"
#include "flow/game_course.h"
#include "flow/main_window.h"

namespace cw::bench {
namespace {

void PointerMoves(benchmark::State& state, MainWindow& window) {
  window.Course().SetPuzzleType(kSuper);
  MakeInWindow(window, 1);
  // Auto pencil fills every empty cell with marks: the most the hit test can meet.
  window.Input().AutoPencilCommand();
  BoardView& board = *window.Form().boardView;
  const int cells = window.Model().CellCount();
  int t = 0;
  for (auto _ : state) {
    // Cells in an order that moves the label across the board, over marks and digits alike.
    t = (t + 37) % cells;
    const QPoint at = board.CellRect(t).topLeft() + QPoint(4, 4);
    QMouseEvent move(QEvent::MouseMove, at, board.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&board, &move);
    RunPendingEvents();
  }
}

}  // namespace

void RegisterPointerMoveBenchmark(MainWindow& window) {
  benchmark::RegisterBenchmark("PointerMove/Super", PointerMoves, std::ref(window))
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace cw::bench
