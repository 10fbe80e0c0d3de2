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
  g(0, 0) = 1;
  g(1, 0) = 2;
  g(0, 4) = 3;
  engine.CandidateCount(4, 4) = 42;
  engine.ComputeCandidates(g, cands, emptyCount, false, smallest);
  EXPECT_EQ(emptyCount, 78);
  EXPECT_EQ(engine.CandidateCount(0, 0), 7);  // its own 1 counts, the peers' 2 and 3 do not
  EXPECT_TRUE(cands.Has(0, 0, 1));
  EXPECT_FALSE(cands.Has(0, 0, 2));
  EXPECT_EQ(engine.CandidateCount(1, 0), 8);
  EXPECT_EQ(engine.CandidateCount(4, 4), 42);  // empty cells are not worked on
  EXPECT_EQ(smallest, 7);
}

TEST_F(Candidates, ContradictionsGiveSmallestZero) {
  Grid dupRow(9), dupBox(9), deadCell(9);
  dupRow(0, 4) = 4;
  dupRow(8, 4) = 4;
  dupBox(0, 0) = 2;
  dupBox(2, 2) = 2;
  for (int v = 1; v <= 8; ++v) deadCell(v, 0) = v;  // the top row holds 1..8
  deadCell(0, 8) = 9;                               // the first column holds 9
  engine.ComputeCandidates(dupRow, cands, emptyCount, false, smallest);
  EXPECT_EQ(smallest, 0);
  engine.ComputeCandidates(dupBox, cands, emptyCount, false, smallest);
  EXPECT_EQ(smallest, 0);
  engine.ComputeCandidates(deadCell, cands, emptyCount, false, smallest);
  EXPECT_GT(smallest, 0);
  engine.ComputeCandidates(deadCell, cands, emptyCount, true, smallest);
  EXPECT_EQ(smallest, 0);
  EXPECT_EQ(engine.CandidateCount(0, 0), 0);
}

TEST_F(Candidates, PlaceCandidateFailsWhenAPeerLosesItsLastValue) {
  Grid g(9);
  for (int x = 2; x < 9; ++x) g(x, 0) = x + 1;  // (0,0) and (1,0) may hold 1 or 2...
  g(1, 4) = 2;                                  // ...but column 1 already has its 2
  engine.ComputeCandidates(g, cands, emptyCount, false, smallest);
  engine.ComputeCandidates(g, cands, emptyCount, true, smallest);
  ASSERT_EQ(engine.CandidateCount(0, 0), 2);
  ASSERT_EQ(engine.CandidateCount(1, 0), 1);
  bool ok = false;
  CandidateSet copy = cands;
  engine.PlaceCandidate(copy, 0, 0, 2, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(engine.CandidateCount(1, 0), 1);  // 2 was not among its candidates
  EXPECT_EQ(engine.CandidateCount(0, 0), 2);  // the placed cell itself is not touched
  engine.PlaceCandidate(cands, 0, 0, 1, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(engine.CandidateCount(1, 0), 0);
}

TEST_F(Candidates, BoxRevisitDoesNotCountTwice) {
  Grid g(9);
  engine.ComputeCandidates(g, cands, emptyCount, true, smallest);
  bool ok = false;
  engine.PlaceCandidate(cands, 1, 1, 5, ok);
  ASSERT_TRUE(ok);
  // (0,1) shares row and box with (1,1): it loses 5 once.
  EXPECT_EQ(engine.CandidateCount(0, 1), 8);
  EXPECT_FALSE(cands.Has(0, 1, 5));
  EXPECT_EQ(engine.CandidateCount(8, 8), 9);
}

}  // namespace
}  // namespace cw
