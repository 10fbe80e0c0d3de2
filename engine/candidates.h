// Candidate sets: for every cell, which values are still possible.
#pragma once

#include <array>
#include <cstdint>

#include "grid.h"

namespace cw {

// Flags indexed (x, y, v), x and y 0-based; stored as one bit mask per cell (bit v - 1 for
// value v).
class CandidateSet {
 public:
  CandidateSet() = default;
  explicit CandidateSet(int n) : n_(n) {}

  int Size() const { return n_; }
  bool Has(int x, int y, int v) const { return (masks_[Index(x, y)] >> (v - 1)) & 1u; }
  void Set(int x, int y, int v, bool on) {
    const auto bit = static_cast<uint16_t>(1u << (v - 1));
    auto& m = masks_[Index(x, y)];
    m = on ? static_cast<uint16_t>(m | bit) : static_cast<uint16_t>(m & ~bit);
  }
  uint16_t Mask(int t) const { return masks_[t]; }
  void SetMask(int t, uint16_t mask) { masks_[t] = mask; }
  void Clear(int n) {
    n_ = n;
    masks_.fill(0);
  }

  bool operator==(const CandidateSet&) const = default;

 private:
  int Index(int x, int y) const { return y * n_ + x; }
  int n_ = 9;
  std::array<uint16_t, kMaxCells> masks_{};
};

}  // namespace cw
