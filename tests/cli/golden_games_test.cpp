// Replays tests/data/golden_games.txt (written by scripts/golden_games.sh): every game number
// must keep giving the same puzzle and every puzzle the same answer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace cw {
namespace {

struct Command {
  std::string arguments;
  std::string input;
  std::vector<std::string> output;
};

std::vector<Command> ReadGoldenFile(const std::string& path) {
  std::ifstream file(path);
  EXPECT_TRUE(file) << "cannot open " << path;
  std::vector<Command> commands;
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("$ ", 0) == 0) {
      commands.push_back({line.substr(2), "", {}});
    } else if (commands.empty()) {
      EXPECT_EQ(line.rfind('#', 0), 0u) << "before the first command: " << line;
    } else if (line.rfind("< ", 0) == 0) {
      commands.back().input += line.substr(2) + "\n";
    } else {
      commands.back().output.push_back(line);
    }
  }
  return commands;
}

std::vector<std::string> Arguments(const std::string& text) {
  std::vector<std::string> args;
  std::istringstream words(text);
  for (std::string word; words >> word;) args.push_back(word);
  return args;
}

TEST(GoldenGames, EveryCommandStillPrintsTheSameLines) {
  const auto commands = ReadGoldenFile(CELLWRIGHT_GOLDEN_FILE);
  ASSERT_FALSE(commands.empty());
  for (const Command& command : commands) {
    SCOPED_TRACE(command.arguments);
    const CliRun run = RunTool(Arguments(command.arguments), command.input);
    EXPECT_EQ(run.code, kExitOk);
    EXPECT_EQ(run.err, "");
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), command.output.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      // One message for the first difference is enough to find the change.
      ASSERT_EQ(lines[i], command.output[i]) << "line " << i + 1 << " of the output";
    }
  }
}

}  // namespace
}  // namespace cw
