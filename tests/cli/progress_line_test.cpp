// The progress line of long runs: drawn in place on a terminal, wiped before other output.
#include "tools/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cw {
namespace {

TEST(ProgressLine, DrawsCountAndTotalInPlaceAndWipesIt) {
  std::ostringstream err;
  ProgressLine progress(err, true, "games", 40, std::chrono::seconds(0));
  progress.Show(3);
  EXPECT_EQ(err.str(), "cellwright-cli: 3 of 40 games done");
  progress.Clear();
  const std::string wiped = "\r" + std::string(34, ' ') + "\r";
  EXPECT_EQ(err.str(), "cellwright-cli: 3 of 40 games done" + wiped);
  progress.Clear();  // nothing left to wipe
  EXPECT_EQ(err.str(), "cellwright-cli: 3 of 40 games done" + wiped);
}

TEST(ProgressLine, StaysQuietWhenNotATerminalOrBeforeTheDelay) {
  std::ostringstream notTerminal, early;
  ProgressLine off(notTerminal, false, "puzzles", 0, std::chrono::seconds(0));
  ProgressLine waiting(early, true, "puzzles", 0, std::chrono::hours(1));
  for (auto* progress : {&off, &waiting}) {
    progress->Show(5);
    progress->Clear();
  }
  EXPECT_EQ(notTerminal.str(), "");
  EXPECT_EQ(early.str(), "");
}

}  // namespace
}  // namespace cw
