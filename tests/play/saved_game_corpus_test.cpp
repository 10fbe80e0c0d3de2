// Replays the saved games in tests/data/saved_games/: the fuzzer's seeds (games saved by the
// program, one edited into the four-field layout of earlier versions and one into an entry's
// four lines) and every input the fuzzer ever found to break the reader. Each must be read without
// a fault of the reader, and a game that loads must save and load back unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/saved_game_check.h"

namespace cw {
namespace {

TEST(SavedGameCorpusTest, EveryFileIsReadSoundlyAndTheSavedOnesLoad) {
  int loaded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(CELLWRIGHT_SAVED_GAMES)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(CheckSavedGame(text.str()), "") << entry.path();
    if (ReadSavedGame(text.str(), kClassic, {}).status == LoadedGame::Status::kLoaded) ++loaded;
  }
  EXPECT_GT(loaded, 0) << "no saved game in " << CELLWRIGHT_SAVED_GAMES;
}

}  // namespace
}  // namespace cw
