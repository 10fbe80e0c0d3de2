// An engine host for tests: records every message and answers questions from a script.
#pragma once

#include <deque>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/grid.h"
#include "engine/host.h"

namespace cw::test {

class ScriptedHost : public EngineHost {
 public:
  struct Prompt {
    std::string text;
    int style;
    bool operator==(const Prompt&) const = default;
  };

  // Answers given to Yes/No questions, in order; questions beyond the script get No.
  std::deque<int> answers;
  std::vector<Prompt> prompts;
  int cellsShown = 0;

  int CentredMsgBox(const std::string& prompt, int style) override {
    prompts.push_back({prompt, style});
    if ((style & kMbYesNo) == 0) return kIdOk;
    if (answers.empty()) return kIdNo;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ShowCell(int, int, int, bool, bool, bool, bool) override { ++cellsShown; }
};

}  // namespace cw::test

namespace cw {
// Readable failure messages for grids.
inline void PrintTo(const Grid& grid, std::ostream* os) {
  *os << GridToString(grid, grid.Size() == 16 ? kSuper : kClassic);
}
}  // namespace cw
