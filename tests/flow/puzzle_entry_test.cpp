// The player's own puzzle, typed in and solved through the window: the questions and messages of
// every path, the colours of the entry, and the game it becomes.
#include "flow/puzzle_entry.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>

#include "display/digit_toolbar.h"
#include "tests/common/known_puzzles.h"
#include "window_fixture.h"

namespace cw {
namespace {

const char* const kPuzzle = known::kClassic42Puzzle;
const char* const kSolution = known::kClassic42Solution;

const QString kInstructions =
    "Use the keypad and mouse to enter the puzzle.\nWhen you have finished, click 'Solve "
    "Puzzle'.";
const QString kPlayable =
    "You can now play this puzzle as normal,\nor click 'Show Solution' to see the solution "
    "found.";
const QString kTooFew =
    "Not enough numbers entered for a valid puzzle,\nare you sure you want to solve this?";

class PuzzleEntryTest : public WindowTest {
 protected:
  // Enters a puzzle given in the grid's string form, digit by digit with keys and clicks.
  void Enter(const std::string& text) {
    for (int t = 0; t < static_cast<int>(text.size()); ++t) {
      if (text[t] == '.') continue;
      QTest::keyClick(window.get(), text[t]);
      Click(t);
    }
  }
  // Solve Puzzle, and the dialogue to its end (the search runs on the worker).
  void Solve() {
    Button("Show Solution")->click();
    EXPECT_TRUE(WorkEnds());
  }
  std::string BoardText() const { return GridToString(window->Model().board, kClassic); }
  int Givens() const { return static_cast<int>(window->Model().given.count()); }
};

TEST_F(PuzzleEntryTest, EnterAskOnlyWhileAGameRunsAndShowsTheInstructions) {
  MainWindow& w = Start();
  Item(Command::kEnterPuzzle)->trigger();
  EXPECT_EQ(Questions(), QStringList{kInstructions});
  EXPECT_TRUE(w.Model().Entering());
  EXPECT_EQ(Button("Show Solution")->text(), "Solve Puzzle");
  EXPECT_TRUE(Button("Show Solution")->isEnabled());
  EXPECT_TRUE(Item(Command::kClearSolution)->isEnabled());
  EXPECT_FALSE(Item(Command::kRestart)->isEnabled());
  EXPECT_FALSE(Button("Pause")->isEnabled());
  EXPECT_TRUE(w.windowTitle().endsWith(" SOLVE MODE"));

  asked.clear();
  MakeGame(42);
  answers = {Answer::No};
  Item(Command::kEnterPuzzle)->trigger();
  EXPECT_EQ(Questions(), QStringList{"Abandon current game and enter a puzzle?"});
  EXPECT_TRUE(w.Model().Playing()) << "No leaves the game as it was";
}

TEST_F(PuzzleEntryTest, AUniquePuzzleBecomesAnEnteredGameWithItsSolution) {
  MainWindow& w = Start();
  Item(Command::kEnterPuzzle)->trigger();
  Enter(kPuzzle);
  EXPECT_EQ(BoardText(), kPuzzle);
  EXPECT_EQ(Givens(), 0) << "the entry is plain while it is typed";

  asked.clear();
  answers = {Answer::Yes};
  Solve();
  EXPECT_EQ(Questions(), (QStringList{"Solution found - see if another one exists?",
                                      "The solution is unique.", kPlayable}));
  EXPECT_TRUE(w.Model().Playing());
  EXPECT_FALSE(w.Model().Entering());
  EXPECT_EQ(w.Model().gameNumber, 0);
  EXPECT_EQ(GridToString(w.Model().solution, kClassic), kSolution);
  EXPECT_EQ(Givens(), 49) << "the entered values are the givens";
  EXPECT_EQ(Button("Show Solution")->text(), "Show Solution");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy pointer is gone";
}

struct SolvePath {
  const char* name;
  std::string entry;  // Classic grid string
  std::deque<Answer> answers;
  QStringList questions;  // after Solve Puzzle
  bool playable;
  std::string solution;  // when playable and known: the solution kept
};

// Several solutions: game 42 with its first two rows empty.
std::string Several() {
  return std::string(18, '.') + std::string(kPuzzle).substr(18);
}

class SolvePathTest : public PuzzleEntryTest, public ::testing::WithParamInterface<SolvePath> {};

TEST_P(SolvePathTest, EndsAsThePlayerAnswered) {
  const SolvePath& c = GetParam();
  MainWindow& w = Start();
  Item(Command::kEnterPuzzle)->trigger();
  Enter(c.entry);
  asked.clear();
  answers = c.answers;
  Solve();
  EXPECT_EQ(Questions(), c.questions);
  EXPECT_EQ(w.Model().Playing(), c.playable);
  EXPECT_EQ(w.Model().Entering(), !c.playable);
  if (c.playable) {
    if (!c.solution.empty()) {
      EXPECT_EQ(GridToString(w.Model().solution, kClassic), c.solution);
    }
  } else {
    EXPECT_EQ(BoardText(), c.entry) << "the entry stays for the player to correct";
    EXPECT_EQ(Givens(), 0) << "and is shown plain again";
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy pointer is gone";
}

std::vector<SolvePath> SolvePaths() {
  std::string duplicate = kPuzzle;
  duplicate[0] = '3';  // a second 3 in the top row
  std::string deadCell = std::string(81, '.');
  // Cell 0 sees 1..8 in its row and 9 in its column: no value is left for it.
  deadCell.replace(1, 8, "12345678");
  deadCell[9] = '9';
  std::string eighteen = std::string(kSolution).substr(0, 18) + std::string(63, '.');
  std::string nineteen = std::string(kSolution).substr(0, 19) + std::string(62, '.');
  std::string none = kPuzzle;
  none[39] = '5';  // breaks no rule where it stands, but the only solution has 3 there
  const std::string several = Several();
  return {
      {"Declined",
       kPuzzle,
       {Answer::No},
       {"Solution found - see if another one exists?", kPlayable},
       true,
       kSolution},
      {"Contradiction", duplicate, {}, {"This puzzle is not solvable!"}, false, ""},
      {"DeadCell", deadCell, {}, {"This puzzle is not solvable!"}, false, ""},
      {"TooFewDeclined", eighteen, {Answer::No}, {kTooFew}, false, ""},
      {"NineteenGivensAskNothing",
       nineteen,
       {Answer::No},
       {"Solution found - see if another one exists?", kPlayable},
       true,
       ""},
      {"NoSolution", none, {}, {"The puzzle has no solution!"}, false, ""},
  };
}

INSTANTIATE_TEST_SUITE_P(Paths, SolvePathTest, ::testing::ValuesIn(SolvePaths()),
                         [](const auto& path) { return std::string(path.param.name); });

// A full entry that obeys every rule is its own unique solution: nothing is left to play, so it
// ends at once as a solved practice game instead of a game whose clock runs on for ever.
TEST_F(PuzzleEntryTest, AFullEntryEndsAtOnceAsASolvedPracticeGame) {
  MainWindow& w = Start();
  Item(Command::kEnterPuzzle)->trigger();
  Enter(kSolution);
  asked.clear();
  Solve();
  EXPECT_EQ(Questions(), QStringList{"The solution is unique."});
  EXPECT_FALSE(w.Model().Playing());
  EXPECT_FALSE(w.Model().Entering());
  EXPECT_FALSE(w.Model().bestTimeAllowed);
  EXPECT_EQ(w.Model().finishTime, 0) << "no time is offered to the best times";
  EXPECT_EQ(GridToString(w.Model().board, kClassic), kSolution);
  EXPECT_FALSE(Button("Pause")->isEnabled());
  EXPECT_FALSE(Button("Show Solution")->isEnabled());
  EXPECT_FALSE(Item(Command::kRestart)->isEnabled());
}

TEST_F(PuzzleEntryTest, SeveralSolutionsKeepTheSecondAndStillPlay) {
  MainWindow& w = Start();
  Item(Command::kEnterPuzzle)->trigger();
  Enter(Several());
  asked.clear();
  answers = {Answer::Yes};
  Solve();
  EXPECT_EQ(Questions(), (QStringList{"Solution found - see if another one exists?",
                                      "More than one solution exists!", kPlayable}));
  EXPECT_TRUE(w.Model().Playing());
  EXPECT_NE(GridToString(w.Model().solution, kClassic), kSolution)
      << "of the two solutions, the one reported last is kept";
}

TEST_F(PuzzleEntryTest, ClearSolutionShowsTheEntryPlain) {
  MainWindow& w = Start();
  Item(Command::kEnterPuzzle)->trigger();
  Enter(std::string(kPuzzle).substr(0, 20) + std::string(61, '.'));
  answers = {Answer::No};
  Solve();  // too few givens: declined
  Item(Command::kClearSolution)->trigger();
  EXPECT_EQ(Givens(), 0);
  EXPECT_TRUE(w.Model().Entering());
}

TEST_F(PuzzleEntryTest, ASolvedEntryEndsWithShowSolutionInRedWhereWrong) {
  MainWindow& w = Start();
  Item(Command::kEnterPuzzle)->trigger();
  Enter(kPuzzle);
  answers = {Answer::No};
  Solve();
  answers = {Answer::Yes};
  Button("Show Solution")->click();
  EXPECT_FALSE(w.Model().Playing());
  EXPECT_EQ(GridToString(w.Model().board, kClassic), kSolution);
  EXPECT_EQ(w.Model().red.count(), 81u - 49) << "every cell the player had not filled";
}

}  // namespace
}  // namespace cw
