// The logical solution of a puzzle line, or why it has none to give: the part of rate and
// explain that checks the puzzle.
#pragma once

#include <functional>
#include <variant>

#include "engine/logic/logic_solver.h"
#include "tools/puzzle_file_command.h"

namespace cw {

// The steps logic finds for puzzle, uniqueness techniques included, or the fault: no solution,
// more than one, or stop turned true first.
std::variant<logic::LogicalSolution, PuzzleFault> SolveUniquePuzzle(
    const Grid& puzzle, const std::function<bool()>& stop);

}  // namespace cw
