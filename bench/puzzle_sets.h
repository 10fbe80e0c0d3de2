// The public Classic puzzle sets that the checking benchmarks read.
#pragma once

#include <string>
#include <vector>

namespace cw::bench {

// The sets, by file name without ".txt".
inline const char* const kPublicSets[] = {"17-clue", "top1465", "forum-hardest-1106"};

// Reads one puzzle a line, skipping blank lines and '#' comments. Returns false, with a message
// on std::cerr, when the file is missing or holds a line that is not a Classic puzzle.
bool LoadSet(const std::string& path, std::vector<std::string>& puzzles);

}  // namespace cw::bench
