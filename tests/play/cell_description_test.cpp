// What a screen reader hears of a cell, in each state a cell can be in.
#include "play/cell_description.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

struct DescriptionCase {
  const char* name;
  PuzzleType gameType;
  int t, value;
  bool given, red;
  std::vector<int> marks;
  const char* said;
};

class CellDescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(CellDescriptionTest, NamesThePlaceTheValueAndWhatIsKnownOfIt) {
  const DescriptionCase& c = GetParam();
  GameModel model = EmptyModel(c.gameType);
  model.board.At(c.t) = c.value;
  model.given[c.t] = c.given;
  model.red[c.t] = c.red;
  for (int d : c.marks) model.pencils.set(PencilIndex(model.Size(), c.t, d));
  EXPECT_EQ(CellDescription(model, c.t), c.said);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellDescriptionTest,
    ::testing::Values(
        DescriptionCase{"Given", kClassic, 22, 7, true, false, {}, "row 3, column 5, 7, given"},
        DescriptionCase{"Entry", kClassic, 0, 4, false, false, {}, "row 1, column 1, 4"},
        DescriptionCase{"WrongEntry", kClassic, 1, 4, false, true, {}, "row 1, column 2, 4, wrong"},
        DescriptionCase{"Empty", kClassic, 80, 0, false, false, {}, "row 9, column 9, empty"},
        DescriptionCase{"PencilMarks",
                        kClassic,
                        80,
                        0,
                        false,
                        false,
                        {2, 5, 8},
                        "row 9, column 9, empty, pencil marks 2 5 8"},
        DescriptionCase{"SuperSymbols",
                        kSuper,
                        17,
                        0,
                        false,
                        false,
                        {1, 16},
                        "row 2, column 2, empty, pencil marks 0 F"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace cw
