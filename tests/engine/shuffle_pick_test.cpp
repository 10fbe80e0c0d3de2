#include "engine/shuffle_pick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace cw::detail {
namespace {

// The earliest chosen cell of the order ShuffleList makes of all cells.
int FirstInShuffledList(RandomSource& random, int cells, const CellBits& chosen) {
  std::vector<int> list(static_cast<size_t>(cells));
  std::iota(list.begin(), list.end(), 0);
  ShuffleList(random, list.data(), cells);
  for (int p = 0;; ++p)
    if ((chosen[list[p] >> 6] >> (list[p] & 63)) & 1) return list[p];
}

class ShufflePick : public ::testing::TestWithParam<int> {};

// Every number of chosen cells, so that each way of finding the cell is taken, from many
// states of the stream; the stream must end where the shuffle leaves it.
TEST_P(ShufflePick, AgreesWithTheShuffle) {
  const int cells = GetParam();
  std::mt19937_64 pick(static_cast<uint64_t>(cells));
  std::vector<int> all(static_cast<size_t>(cells));
  std::iota(all.begin(), all.end(), 0);
  for (int count = 1; count <= cells; ++count) {
    for (int trial = 0; trial < 24; ++trial) {
      std::shuffle(all.begin(), all.end(), pick);
      CellBits chosen{};
      for (int i = 0; i < count; ++i) chosen[all[i] >> 6] |= uint64_t{1} << (all[i] & 63);
      RandomSource fast, list;
      fast.Randomize(pick());
      list = fast;
      const uint64_t start = fast.State();
      ASSERT_EQ(FirstShuffled(fast, cells, chosen, count), FirstInShuffledList(list, cells, chosen))
          << cells << " cells, " << count << " chosen, state " << start;
      ASSERT_EQ(fast.State(), list.State());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ClassicAndSuper, ShufflePick, ::testing::Values(81, 256));

}  // namespace
}  // namespace cw::detail
