// Drives cellwright-cli in-process through RunCli and checks what it prints and returns.
#include "tools/cli.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cellwright/version.h"
#include "cli_run.h"
#include "engine/grid.h"
#include "tests/common/known_puzzles.h"

namespace cw {
namespace {

using known::kClassic42Puzzle;
using known::kClassic42Solution;
using known::SlowSuperWithoutSolution;

constexpr const char* kSuper42Solution =
    "21E0D7AC465F93B85BF928641EC37DA0A4DC5F3980B762E16873E1B0AD925CF4825E037AFB6149DCB96D1CF8E4"
    "350A721C4A95DE27083F6BF037B4269ADC185EE7C68A93054BF12D4F18625BC9ADE0379302FECD7816AB45D5AB"
    "70413F2EC689CE25AB17D3F084967DB1498F6CEA25033A84C605B279DE1F069F3DE25184B7CA";
constexpr const char* kSuper42Puzzle =
    "2.E0.7AC465.93B8.BF9.8.41EC37.A0A4D.5F39..B7.2E168....B0AD92.CF4..5.037A.B.1.9DCB96.1CF8E."
    "350A..1.4A95DE2.0.3F6.F037B4269ADC185.E7.6.A93054BF12D4F.86..BC9A.E0379302.ECD781.A.45.5AB"
    "70.13..EC.8.CE...B17D3F084967.B1498F6C..2..33A84C.05B279D.1.069F3...518.B7.A";

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string f; in >> f;) fields.push_back(f);
  return fields;
}

// True when solution is a complete valid grid that keeps every given of puzzle.
bool IsSolutionOf(const std::string& solution, const std::string& puzzle, PuzzleType gameType) {
  Grid s, p;
  std::string error;
  if (!GridFromString(solution, gameType, s, error) || !GridFromString(puzzle, gameType, p, error))
    return false;
  const int n = GridSizeOf(gameType), b = BoxSizeOf(gameType);
  for (int i = 0; i < n; ++i) {
    std::set<int> row, col, box;
    for (int j = 0; j < n; ++j) {
      row.insert(s(j, i));
      col.insert(s(i, j));
      box.insert(s((i % b) * b + j % b, (i / b) * b + j / b));
      if (p(j, i) != 0 && p(j, i) != s(j, i)) return false;
    }
    for (const auto* unit : {&row, &col, &box}) {
      if (unit->size() != static_cast<size_t>(n) || unit->count(0) != 0) return false;
    }
  }
  return true;
}

TEST(CliGenerate, GivesTheKnownGamesAndTheSameLineForTheSameNumber) {
  const auto classic = RunTool({"generate", "--type", "classic", "--level", "0", "--number", "42"});
  ASSERT_EQ(classic.code, kExitOk) << classic.err;
  EXPECT_EQ(classic.out,
            std::string("42 1 0 ") + kClassic42Solution + " " + kClassic42Puzzle + "\n");

  const auto super = RunTool({"generate", "--type=super", "--level=0", "--number=42"});
  ASSERT_EQ(super.code, kExitOk) << super.err;
  EXPECT_EQ(super.out, std::string("42 2 0 ") + kSuper42Solution + " " + kSuper42Puzzle + "\n");

  // Game 42 made right after game 41 is still game 42.
  const auto run =
      RunTool({"generate", "--type", "classic", "--level", "0", "--number", "41", "--count", "2"});
  ASSERT_EQ(Lines(run.out).size(), 2u);
  EXPECT_EQ(Lines(run.out)[1] + "\n", classic.out);
}

// Every line of a run of games is well formed, and solving its puzzle finds exactly its solution.
TEST(CliGenerate, CountGamesEachWithAUniqueSolutionThatSolveConfirms) {
  for (const auto& [type, gameType, level] :
       {std::tuple{"classic", kClassic, "4"}, std::tuple{"super", kSuper, "2"}}) {
    SCOPED_TRACE(type);
    const auto run =
        RunTool({"generate", "--type", type, "--level", level, "--number", "1000", "--count", "3"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    std::string puzzles;
    for (size_t k = 0; k < lines.size(); ++k) {
      const auto f = Fields(lines[k]);
      ASSERT_EQ(f.size(), 5u);
      EXPECT_EQ(f[0], std::to_string(1000 + k));
      EXPECT_EQ(f[1], std::to_string(TypeNumber(gameType)));
      EXPECT_EQ(f[2], level);
      EXPECT_TRUE(IsSolutionOf(f[3], f[4], gameType));
      puzzles += f[4] + "\n";
    }
    const auto solved = RunTool({"solve"}, puzzles);
    ASSERT_EQ(solved.code, kExitOk) << solved.err;
    const auto answers = Lines(solved.out);
    ASSERT_EQ(answers.size(), 3u);
    for (size_t k = 0; k < lines.size(); ++k) {
      EXPECT_EQ(answers[k], "1 " + Fields(lines[k])[3]);
    }
  }
}

TEST(CliGenerate, NumberZeroDrawsNumbersThatRemakeTheSameGames) {
  const auto run =
      RunTool({"generate", "--type", "classic", "--level", "1", "--number", "0", "--count", "2"});
  ASSERT_EQ(run.code, kExitOk) << run.err;
  for (const auto& line : Lines(run.out)) {
    const std::string number = Fields(line)[0];
    EXPECT_LE(std::stol(number), 9'999'999);
    const auto again =
        RunTool({"generate", "--type", "classic", "--level", "1", "--number", number});
    EXPECT_EQ(again.out, line + "\n");
  }
}

TEST(CliHelp, PrintsUsageAndSucceeds) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"--help"}, {"solve", "-h"}}) {
    const auto run = RunTool(args);
    EXPECT_EQ(run.code, kExitOk);
    EXPECT_NE(run.out.find("Usage: cellwright-cli generate"), std::string::npos);
    EXPECT_EQ(run.err, "");
  }
}

TEST(CliHelp, VersionIsTheProjectVersion) {
  const auto run = RunTool({"--version"});
  EXPECT_EQ(run.code, kExitOk);
  EXPECT_EQ(run.out, std::string("cellwright-cli ") + kVersionText + "\n");
  EXPECT_EQ(run.err, "");
}

struct UsageCase {
  std::string name;
  std::vector<std::string> args;
  std::string message;
};

void PrintTo(const UsageCase& c, std::ostream* os) {
  *os << c.name;
}

class CliUsageError : public testing::TestWithParam<UsageCase> {};

TEST_P(CliUsageError, NamesTheProblemAndExitsWithTwo) {
  const auto run = RunTool(GetParam().args);
  EXPECT_EQ(run.code, kExitUsage);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--help"), std::string::npos);
}

const std::vector<std::string> kGenerate = {"generate", "--type", "classic", "--level", "0"};

std::vector<std::string> Generate(std::vector<std::string> more) {
  more.insert(more.begin(), kGenerate.begin(), kGenerate.end());
  return more;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsageError,
    testing::Values(
        UsageCase{"NoCommand", {}, "no command"},
        UsageCase{"UnknownCommand", {"play"}, "unknown command 'play'"},
        UsageCase{"NoType", {"generate", "--level", "0", "--number", "1"}, "needs --type"},
        UsageCase{"UnknownType",
                  {"generate", "--type", "mega", "--level", "0", "--number", "1"},
                  "'mega'"},
        UsageCase{"LevelTooHigh",
                  {"generate", "--type", "classic", "--level", "5", "--number", "1"},
                  "'5'"},
        UsageCase{"NegativeNumber", Generate({"--number", "-3"}), "'-3'"},
        UsageCase{"NumberWithLetters", Generate({"--number", "7x"}), "'7x'"},
        UsageCase{"CountZero", Generate({"--number", "1", "--count", "0"}), "'0'"},
        UsageCase{"PastTheLargestNumber", Generate({"--number", "2147483647", "--count", "2"}),
                  "largest game number"},
        UsageCase{"LastOptionWithoutValue", Generate({"--number"}), "needs a value"},
        UsageCase{"OptionTakenAsValue",
                  {"generate", "--type", "classic", "--level", "--number", "5"},
                  "--level needs a value"},
        UsageCase{"OptionGivenTwice",
                  {"generate", "--type", "classic", "--type", "super"},
                  "given twice"},
        UsageCase{"UnknownGenerateOption", {"generate", "--size", "9"}, "unknown option '--size'"},
        UsageCase{"StrayArgument", Generate({"--number", "1", "extra"}), "'extra'"},
        UsageCase{"JobsZero", Generate({"--number", "1", "--jobs", "0"}), "'0'"},
        UsageCase{"TwoFiles", {"solve", "a.txt", "b.txt"}, "at most one file"},
        UsageCase{"UnknownSolveOption", {"solve", "--fast"}, "unknown option '--fast'"},
        UsageCase{
            "JobsTakesNoOption", {"solve", "--jobs", "--time-limit", "1"}, "--jobs needs a value"},
        UsageCase{"TimeLimitZero", {"solve", "--time-limit", "0"}, "'0'"},
        UsageCase{"TimeLimitNotANumber", {"solve", "--time-limit=soon"}, "'soon'"}),
    [](const auto& test) { return test.param.name; });

// One given row: a puzzle with a great many solutions.
constexpr const char* kNineGivens =
    "123456789........................................................................";

struct SolveCase {
  std::string name;
  std::string input;
  std::string output;
};

void PrintTo(const SolveCase& c, std::ostream* os) {
  *os << c.name;
}

class CliSolve : public testing::TestWithParam<SolveCase> {};

TEST_P(CliSolve, AnswersEveryPuzzleLine) {
  const auto run = RunTool({"solve"}, GetParam().input);
  EXPECT_EQ(run.code, kExitOk) << run.err;
  EXPECT_EQ(run.out, GetParam().output);
  EXPECT_EQ(run.err, "");
}

std::string Replace(std::string s, char from, char to) {
  for (auto& c : s) c = c == from ? to : c;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliSolve,
    testing::Values(
        SolveCase{"UniqueClassic", std::string(kClassic42Puzzle) + "\n",
                  std::string("1 ") + kClassic42Solution + "\n"},
        SolveCase{"ClassicZerosAndCrLf", Replace(kClassic42Puzzle, '.', '0') + "\r\n",
                  std::string("1 ") + kClassic42Solution + "\n"},
        SolveCase{"UniqueSuper", std::string(kSuper42Puzzle) + "\n",
                  std::string("1 ") + kSuper42Solution + "\n"},
        SolveCase{"FullGridIsItsOwnSolution", std::string(kClassic42Solution) + "\n",
                  std::string("1 ") + kClassic42Solution + "\n"},
        SolveCase{"ByteOrderMarkAtFileStartSkipped",
                  std::string("\xEF\xBB\xBF") + kClassic42Puzzle + "\n",
                  std::string("1 ") + kClassic42Solution + "\n"},
        SolveCase{"CommentsAndBlankLinesSkipped",
                  std::string("# a set\n\n   \n") + kClassic42Puzzle + "\n# end\n",
                  std::string("1 ") + kClassic42Solution + "\n"},
        // Two 5s in the first row.
        SolveCase{"ContradictoryGivens", "55" + std::string(79, '.') + "\n", "0 -\n"},
        // Row 1 holds 1-8 and column 9 a 9: the last cell of row 1 has no value left.
        SolveCase{"DeadCell", "12345678." + std::string(8 * 9, '.').replace(8, 1, "9") + "\n",
                  "0 -\n"},
        // Consistent givens, every cell with a candidate, yet no solution: row 1 leaves 8 and 9
        // for its last two cells, and an 8 below each of them leaves both only 9.
        SolveCase{"NoSolution",
                  "1234567.." + std::string(18, '.') + ".......8." + std::string(18, '.') +
                      "........8" + std::string(18, '.') + "\n",
                  "0 -\n"}),
    [](const auto& test) { return test.param.name; });

TEST(CliSolve, SeveralSolutionsGiveTwoAndAValidFirstSolutionRegardlessOfEarlierLines) {
  const auto run = RunTool({"solve"}, std::string(kNineGivens) + "\n" + kClassic42Puzzle + "\n" +
                                          kNineGivens + "\n" + std::string(256, '.') + "\n");
  ASSERT_EQ(run.code, kExitOk) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4u);
  const auto first = Fields(lines[0]);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0], "2");
  EXPECT_TRUE(IsSolutionOf(first[1], kNineGivens, kClassic));
  EXPECT_EQ(lines[2], lines[0]);
  const auto super = Fields(lines[3]);
  ASSERT_EQ(super.size(), 2u);
  EXPECT_EQ(super[0], "2");
  EXPECT_TRUE(IsSolutionOf(super[1], std::string(256, '.'), kSuper));
}

TEST(CliSolve, MalformedLinesAreNamedAndTheOthersStillAnswered) {
  const std::string input = std::string("# header\n") + "123\n" + kClassic42Puzzle + "\n" +
                            std::string(80, '.') + "x\n" + Replace(kSuper42Puzzle, '.', 'G') +
                            "\n" + kClassic42Puzzle + "\n";
  const auto run = RunTool({"solve"}, input);
  EXPECT_EQ(run.code, kExitFailure);
  const std::string answer = std::string("1 ") + kClassic42Solution + "\n";
  EXPECT_EQ(run.out, answer + answer);
  const auto errors = Lines(run.err);
  ASSERT_EQ(errors.size(), 3u) << run.err;
  EXPECT_NE(errors[0].find("line 2: "), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("has 3"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("line 4: "), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("line 5: "), std::string::npos) << errors[2];
}

struct MalformedCase {
  std::string name;
  std::string line;
  std::string message;  // what follows "line 2: "
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
  *os << c.name;
}

class CliMalformedLine : public testing::TestWithParam<MalformedCase> {};

// The message names the line and shows the culprit as it can be read on a terminal; the good
// line before it is still answered.
TEST_P(CliMalformedLine, IsReportedReadably) {
  const auto run =
      RunTool({"solve"}, std::string(kClassic42Puzzle) + "\n" + GetParam().line + "\n");
  EXPECT_EQ(run.code, kExitFailure);
  EXPECT_EQ(run.out, std::string("1 ") + kClassic42Solution + "\n");
  EXPECT_EQ(run.err, "cellwright-cli: standard input, line 2: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliMalformedLine,
    testing::Values(
        MalformedCase{"TooShort", "123",
                      "a puzzle has 81 symbols (Classic) or 256 (Super), this line has 3"},
        MalformedCase{"CharactersNotBytes", "\xC3\xA9\xC3\xA9\xC3\xA9",
                      "a puzzle has 81 symbols (Classic) or 256 (Super), this line has 3"},
        MalformedCase{"LetterInClassic", std::string(80, '.') + "x",
                      "unexpected symbol 'x' at position 81"},
        MalformedCase{"SuperSymbolOutOfRange", std::string(255, '.') + "G",
                      "unexpected symbol 'G' at position 256"},
        MalformedCase{"NulByte", std::string(80, '.') + std::string(1, '\0'),
                      "unexpected symbol '\\x00' at position 81"},
        MalformedCase{"Tab", std::string(40, '.') + "\t" + std::string(40, '.'),
                      "unexpected symbol '\\x09' at position 41"},
        MalformedCase{"NotUtf8", std::string(40, '.') + "\xFF" + std::string(40, '.'),
                      "unexpected symbol '\\xFF' at position 41"},
        MalformedCase{"AccentIsOneCharacter", std::string(80, '.') + "\xC3\xA9",
                      "unexpected symbol '\xC3\xA9' at position 81"},
        MalformedCase{"ByteOrderMarkAfterTheStart", "\xEF\xBB\xBF" + std::string(80, '.'),
                      "unexpected symbol '\\u{FEFF}' at position 1"},
        MalformedCase{"LongestLine", std::string(1024, '.'),
                      "a puzzle has 81 symbols (Classic) or 256 (Super), this line has 1024"},
        MalformedCase{"Backslash", std::string(80, '.') + "\\",
                      "unexpected symbol '\\\\' at position 81"}),
    [](const auto& test) { return test.param.name; });

TEST(CliJobs, OutputEqualsOneJobsOutput) {
  const auto oneJob = RunTool(Generate({"--number", "500", "--count", "40", "--jobs", "1"}));
  const auto fourJobs = RunTool(Generate({"--number", "500", "--count", "40", "--jobs", "4"}));
  ASSERT_EQ(oneJob.code, kExitOk) << oneJob.err;
  EXPECT_EQ(Lines(oneJob.out).size(), 40u);
  EXPECT_EQ(fourJobs.code, oneJob.code);
  EXPECT_EQ(fourJobs.out, oneJob.out);

  // Puzzles, several-solution grids and malformed lines mixed: answers and messages keep order.
  std::string input;
  for (const auto& line : Lines(oneJob.out)) {
    const auto puzzle = Fields(line)[4];
    input += puzzle + "\n" + puzzle.substr(0, 40) + std::string(41, '.') + "\n";
    input += line.size() % 3 == 0 ? "bad line\n" : "# comment\n";
  }
  const auto solvedOnce = RunTool({"solve", "--jobs", "1"}, input);
  const auto solvedByThree = RunTool({"solve", "--jobs=3"}, input);
  EXPECT_EQ(Lines(solvedOnce.out).size(), 80u);
  EXPECT_EQ(solvedByThree.code, solvedOnce.code);
  EXPECT_EQ(solvedByThree.out, solvedOnce.out);
  EXPECT_EQ(solvedByThree.err, solvedOnce.err);
}

TEST(CliSolve, APuzzleNotDecidedInTimeGivesAQuestionMarkAndFails) {
  ASSERT_EQ(RunTool({"solve"}, SlowSuperWithoutSolution() + "\n").out, "0 -\n");
  const auto run = RunTool({"solve", "--time-limit", "0.001"},
                           std::string(kClassic42Puzzle) + "\n" + SlowSuperWithoutSolution() +
                               "\n" + kClassic42Puzzle + "\n");
  EXPECT_EQ(run.code, kExitFailure);
  const std::string answer = std::string("1 ") + kClassic42Solution + "\n";
  EXPECT_EQ(run.out, answer + "? -\n" + answer);
  EXPECT_NE(run.err.find("line 2: not decided within the time limit"), std::string::npos)
      << run.err;
}

class CliTimeLimit : public testing::TestWithParam<std::string> {};

// Limits past a year are no limit, and never a deadline that overflows into the past.
TEST_P(CliTimeLimit, SoLongIsNoLimit) {
  const auto run =
      RunTool({"solve", "--time-limit", GetParam()}, std::string(kClassic42Puzzle) + "\n");
  EXPECT_EQ(run.code, kExitOk) << run.err;
  EXPECT_EQ(run.out, std::string("1 ") + kClassic42Solution + "\n");
}

INSTANTIATE_TEST_SUITE_P(Seconds, CliTimeLimit,
                         testing::Values("31536000", "31536001", "1e10", "1e300"),
                         [](const auto& test) {
                           std::string name = test.param;
                           for (auto& c : name) c = std::isalnum(c) ? c : '_';
                           return name;
                         });

// Hands out start, then fill for ever: a line that never ends, as /dev/zero.
class EndlessBuffer : public std::streambuf {
 public:
  EndlessBuffer(std::string start, char fill) : start_(std::move(start)), fill_(4096, fill) {}
  size_t Taken() const { return taken_; }

 protected:
  int_type underflow() override {
    std::string& next = taken_ < start_.size() ? start_ : fill_;
    setg(next.data(), next.data(), next.data() + next.size());
    taken_ += next.size();
    return traits_type::to_int_type(next[0]);
  }

 private:
  std::string start_;
  std::string fill_;
  size_t taken_ = 0;
};

struct EndlessCase {
  std::string name;
  std::string start;
  char fill;
};

void PrintTo(const EndlessCase& c, std::ostream* os) {
  *os << c.name;
}

class CliEndlessLine : public testing::TestWithParam<EndlessCase> {};

// The line is refused once it is too long for any puzzle line; the input is not read on.
TEST_P(CliEndlessLine, IsRefusedWithoutReadingOn) {
  EndlessBuffer buffer(std::string(kClassic42Puzzle) + "\n" + GetParam().start, GetParam().fill);
  std::istream in(&buffer);
  std::ostringstream out, err;
  const char* argv[] = {"cellwright-cli", "solve"};
  EXPECT_EQ(RunCli(2, argv, in, out, err), kExitFailure);
  EXPECT_EQ(out.str(), std::string("1 ") + kClassic42Solution + "\n");
  EXPECT_EQ(err.str(),
            "cellwright-cli: standard input, line 2: longer than 1024 bytes, which no puzzle line "
            "is; the rest of the input is not read\n");
  EXPECT_LT(buffer.Taken(), 100'000u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliEndlessLine,
                         testing::Values(EndlessCase{"Zeros", "", '\0'},
                                         EndlessCase{"Dots", "", '.'},
                                         EndlessCase{"Blanks", "", ' '},
                                         EndlessCase{"CommentGoingOn", "# ", 'x'},
                                         EndlessCase{"PuzzleGoingOn", kClassic42Puzzle, '.'}),
                         [](const auto& test) { return test.param.name; });

TEST(CliSolve, ReadsANamedFileAndReportsOneThatCannotBeOpened) {
  const std::string path = testing::TempDir() + "cellwright_cli_puzzles.txt";
  std::ofstream(path) << kClassic42Puzzle << "\n";
  const auto run = RunTool({"solve", path});
  std::remove(path.c_str());
  EXPECT_EQ(run.code, kExitOk) << run.err;
  EXPECT_EQ(run.out, std::string("1 ") + kClassic42Solution + "\n");

  const auto missing = RunTool({"solve", path});
  EXPECT_EQ(missing.code, kExitFailure);
  EXPECT_NE(missing.err.find(path), std::string::npos);
}

// The book's options are checked before the drawing program starts.
std::vector<std::string> Book(std::vector<std::string> more) {
  more.insert(more.begin(), {"book", "--type", "classic", "--level", "4", "--number", "1"});
  return more;
}

INSTANTIATE_TEST_SUITE_P(
    Book, CliUsageError,
    testing::Values(
        UsageCase{"NoOutput", Book({}), "needs --output"},
        UsageCase{"ShortOutputWithoutValue", Book({"-o"}), "needs a value"},
        UsageCase{"OutputInBothForms", Book({"-o", "a.pdf", "--output", "b.pdf"}), "given twice"},
        UsageCase{"ClassicThreeAPage", Book({"-o", "a.pdf", "--per-page", "3"}), "1, 2, 4 or 6"},
        UsageCase{"SuperFourAPage",
                  {"book", "--type", "super", "--level", "0", "--number", "1", "--per-page", "4",
                   "-o", "a.pdf"},
                  "1 or 2 for super"},
        UsageCase{"GameZero",
                  {"book", "--type", "classic", "--level", "0", "--number", "0", "-o", "a.pdf"},
                  "'0'"},
        UsageCase{"NoGames", Book({"-o", "a.pdf", "--count", "0"}), "'0'"},
        UsageCase{"UnknownPaper", Book({"-o", "a.pdf", "--paper", "a3"}), "'a3'"},
        UsageCase{"StrayArgument", Book({"-o", "a.pdf", "extra"}), "'extra'"},
        UsageCase{"UnknownOption", Book({"-x", "a.pdf"}), "unknown option '-x'"}),
    [](const auto& test) { return test.param.name; });

// Only the book program draws, so the tool itself, linked like this test, loads no Qt.
TEST(CliBook, TheToolLoadsNoQt) {
  std::ifstream maps("/proc/self/maps");
  const std::string loaded((std::istreambuf_iterator<char>(maps)),
                           std::istreambuf_iterator<char>());
  ASSERT_FALSE(loaded.empty());
  EXPECT_EQ(loaded.find("libQt6"), std::string::npos);
}

}  // namespace
}  // namespace cw
