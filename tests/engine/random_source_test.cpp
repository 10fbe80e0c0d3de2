#include "engine/random_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/draw_kernels.h"

namespace cw {
namespace {

TEST(RandomSource, FollowsTheSplitMix64Stream) {
  RandomSource r;
  r.Randomize(0);
  EXPECT_EQ(r.Next(), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(r.Next(), 0x6E789E6AA1B965F4ull);
  r.Randomize(0);
  const uint64_t top = r.Next() >> 40;
  r.Randomize(0);
  EXPECT_EQ(r.Below(10), (top * 10) >> 24);
  r.Randomize(0);
  EXPECT_DOUBLE_EQ(r.Rnd(), static_cast<double>(top) / 16777216.0);
}

TEST(RandomSource, SkipEqualsDrawing) {
  RandomSource drawn, skipped;
  drawn.Randomize(42);
  skipped.Randomize(42);
  for (int i = 0; i < 81; ++i) drawn.Next();
  skipped.Skip(81);
  EXPECT_EQ(drawn.Next(), skipped.Next());
}

// Batches are computed many values at a time, with a partial last step, by every kernel this
// processor runs.
TEST(RandomSource, BatchesGiveTheValuesOfBelow) {
  using detail::DrawKernel;
  for (const DrawKernel kernel : {DrawKernel::kPortable, DrawKernel::kAvx2, DrawKernel::kAvx512}) {
    if (!detail::CanRun(kernel)) continue;
    for (const uint32_t n : {9u, 81u, 256u}) {
      for (const int count : {1, 7, 8, 9, 81, 256}) {
        RandomSource single;
        single.Randomize(0x0123456789ABCDEFull + n);
        std::vector<uint8_t> out(static_cast<size_t>(count) + 1, 0xEE);
        detail::DrawBatch(kernel, single.State(), n, count, out.data());
        for (int i = 0; i < count; ++i)
          ASSERT_EQ(out[i], single.Below(n)) << static_cast<int>(kernel) << ' ' << n << ' ' << i;
        EXPECT_EQ(out[count], 0xEE) << "wrote past the batch";
      }
    }
  }
  RandomSource batch, single;
  batch.Randomize(5);
  single = batch;
  uint8_t out[81];
  batch.DrawBelow(81, 81, out);
  for (const uint8_t value : out) ASSERT_EQ(value, single.Below(81));
  EXPECT_EQ(batch.State(), single.State());
}

TEST(RandomSource, ShuffleSwapsWithAPositionFromTheWholeList) {
  RandomSource r;
  r.Randomize(7);
  int one[1] = {5};
  ShuffleList(r, one, 1);
  EXPECT_EQ(one[0], 5);
  RandomSource expect;
  expect.Randomize(7);
  expect.Next();
  EXPECT_EQ(r.State(), expect.State());

  // Replay the draws by hand: one per position, in ascending order.
  r.Randomize(99);
  RandomSource replay = r;
  int list[6] = {10, 11, 12, 13, 14, 15};
  int manual[6] = {10, 11, 12, 13, 14, 15};
  ShuffleList(r, list, 6);
  for (int i = 0; i < 6; ++i) std::swap(manual[i], manual[replay.Below(6)]);
  EXPECT_TRUE(std::equal(list, list + 6, manual));
}

}  // namespace
}  // namespace cw
