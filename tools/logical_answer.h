// The logical solution of a puzzle line, or the message that it has none to give: the part of
// rate and explain that checks the puzzle.
#pragma once

#include <optional>
#include <string>

#include "engine/logic/logic_solver.h"

namespace cw {

// The steps logic finds for puzzle; nullopt with the reason in error when the puzzle has no
// solution or more than one (a puzzle the ladder does not finish is only counted then).
std::optional<logic::LogicalSolution> SolveUniquePuzzle(const Grid& puzzle, std::string& error);

}  // namespace cw
