#include "play/entry_check.h"

#include <array>
#include <cstdint>

namespace cw {

EntryCheck CheckEntry(const Grid& entry) {
  const int n = entry.Size();
  const int b = n == 16 ? 4 : 3;
  const uint32_t all = (1u << n) - 1;
  std::array<uint32_t, kMaxGridSize> rows{}, cols{}, boxes{};
  EntryCheck check;
  const auto box = [b](int x, int y) { return (y / b) * b + x / b; };
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const int v = entry.At(y * n + x);
      if (v == 0) {
        ++check.emptyCount;
        continue;
      }
      if (v < 0 || v > n) {
        check.solvable = false;
        return check;
      }
      const uint32_t bit = 1u << (v - 1);
      if (((rows[y] | cols[x] | boxes[box(x, y)]) & bit) != 0) {
        check.solvable = false;
        return check;
      }
      rows[y] |= bit;
      cols[x] |= bit;
      boxes[box(x, y)] |= bit;
    }
  }
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (entry.At(y * n + x) == 0 && (rows[y] | cols[x] | boxes[box(x, y)]) == all)
        check.solvable = false;
  return check;
}

}  // namespace cw
