#include <gtest/gtest.h>

#include "engine/engine.h"
#include "grid_printer.h"

namespace cw {
namespace {

const char* const kSolved =
    "613729845978543612542816973254681397169357284387294561436972158891435726725168439";

Grid Parse(const std::string& text, PuzzleType type = kClassic) {
  Grid g;
  std::string error;
  EXPECT_TRUE(GridFromString(text, type, g, error)) << error;
  return g;
}

class Candidates : public ::testing::Test {
 protected:
  SilentHost host;
  Engine engine{host};
  CandidateSet cands;
  int emptyCount = -1;
  int smallest = -1;
};

TEST_F(Candidates, EmptyGridHasEveryValueEverywhere) {
  for (PuzzleType type : {kClassic, kSuper}) {
    engine.SetGameType(type);
    const int n = engine.GridSize;
    Grid empty(n);
    engine.ComputeCandidates(empty, cands, emptyCount, true, smallest);
    EXPECT_EQ(emptyCount, n * n);
    EXPECT_EQ(smallest, n);
    for (int t = 0; t < n * n; ++t) {
      EXPECT_EQ(engine.CandidateCount.At(t), n);
      EXPECT_EQ(cands.Mask(t), (1u << n) - 1);
    }
  }
}

TEST_F(Candidates, FullGridInEmptyModeWorksOnNothing) {
  engine.CandidateCount.At(5) = 7;
  engine.ComputeCandidates(Parse(kSolved), cands, emptyCount, true, smallest);
  EXPECT_EQ(emptyCount, 0);
  EXPECT_EQ(smallest, 99);
  EXPECT_EQ(engine.CandidateCount.At(5), 7);
}

TEST_F(Candidates, FilledModeCountsValuesNoPeerHolds) {
  engine.ComputeCandidates(Parse(kSolved), cands, emptyCount, false, smallest);
  EXPECT_EQ(smallest, 1);  // in a solved grid each cell keeps only its own value
  Grid g(9);
  g(1, 1) = 1;
  g(2, 1) = 2;
  g(1, 5) = 3;
  engine.CandidateCount(5, 5) = 42;
  engine.ComputeCandidates(g, cands, emptyCount, false, smallest);
  EXPECT_EQ(emptyCount, 78);
  EXPECT_EQ(engine.CandidateCount(1, 1), 7);  // its own 1 counts, the peers' 2 and 3 do not
  EXPECT_TRUE(cands.Has(1, 1, 1));
  EXPECT_FALSE(cands.Has(1, 1, 2));
  EXPECT_EQ(engine.CandidateCount(2, 1), 8);
  EXPECT_EQ(engine.CandidateCount(5, 5), 42);  // empty cells are not worked on
  EXPECT_EQ(smallest, 7);
}

TEST_F(Candidates, ContradictionsGiveSmallestZero) {
  Grid dupRow(9), dupBox(9), deadCell(9);
  dupRow(1, 5) = 4;
  dupRow(9, 5) = 4;
  dupBox(1, 1) = 2;
  dupBox(3, 3) = 2;
  for (int v = 1; v <= 8; ++v) deadCell(v + 1, 1) = v;  // row 1 holds 1..8
  deadCell(1, 9) = 9;                                   // column 1 holds 9
  engine.ComputeCandidates(dupRow, cands, emptyCount, false, smallest);
  EXPECT_EQ(smallest, 0);
  engine.ComputeCandidates(dupBox, cands, emptyCount, false, smallest);
  EXPECT_EQ(smallest, 0);
  engine.ComputeCandidates(deadCell, cands, emptyCount, false, smallest);
  EXPECT_GT(smallest, 0);
  engine.ComputeCandidates(deadCell, cands, emptyCount, true, smallest);
  EXPECT_EQ(smallest, 0);
  EXPECT_EQ(engine.CandidateCount(1, 1), 0);
}

TEST_F(Candidates, PlaceCandidateFailsWhenAPeerLosesItsLastValue) {
  Grid g(9);
  for (int x = 3; x <= 9; ++x) g(x, 1) = x;  // (1,1) and (2,1) may hold 1 or 2...
  g(2, 5) = 2;                               // ...but column 2 already has its 2
  engine.ComputeCandidates(g, cands, emptyCount, false, smallest);
  engine.ComputeCandidates(g, cands, emptyCount, true, smallest);
  ASSERT_EQ(engine.CandidateCount(1, 1), 2);
  ASSERT_EQ(engine.CandidateCount(2, 1), 1);
  bool ok = false;
  CandidateSet copy = cands;
  engine.PlaceCandidate(copy, 1, 1, 2, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(engine.CandidateCount(2, 1), 1);  // 2 was not among its candidates
  EXPECT_EQ(engine.CandidateCount(1, 1), 2);  // the placed cell itself is not touched
  engine.PlaceCandidate(cands, 1, 1, 1, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(engine.CandidateCount(2, 1), 0);
}

TEST_F(Candidates, BoxRevisitDoesNotCountTwice) {
  Grid g(9);
  engine.ComputeCandidates(g, cands, emptyCount, true, smallest);
  bool ok = false;
  engine.PlaceCandidate(cands, 2, 2, 5, ok);
  ASSERT_TRUE(ok);
  // (1,2) shares row and box with (2,2): it loses 5 once.
  EXPECT_EQ(engine.CandidateCount(1, 2), 8);
  EXPECT_FALSE(cands.Has(1, 2, 5));
  EXPECT_EQ(engine.CandidateCount(9, 9), 9);
}

}  // namespace
}  // namespace cw
