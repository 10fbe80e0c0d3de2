#include "bench/puzzle_sets.h"

#include <fstream>
#include <iostream>

#include "engine/grid.h"

namespace cw::bench {

bool LoadSet(const std::string& path, std::vector<std::string>& puzzles) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "cellwright_bench: cannot open " << path << '\n';
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    Grid grid;
    std::string error;
    if (!GridFromString(line, kClassic, grid, error)) {
      std::cerr << "cellwright_bench: " << path << ", line " << number << ": " << error << '\n';
      return false;
    }
    puzzles.push_back(line);
  }
  return true;
}

}  // namespace cw::bench
