// The Classic counter works on bit boards: for every value, the cells that may hold it, kept as
// three bands of three rows (27 bits each). One pass over a value's band pairs its rows with its
// boxes; one pass over its bands pairs the columns of each stack with the bands; what fits no
// pairing goes, and rows, boxes and columns left with one place fill it. Cells left with one
// value are filled too. All of that is a few table look-ups and masks per value and band, which
// is what makes it faster than walking cells and units one by one.
#include "engine/classic_counter.h"

#include <array>
#include <bit>
#include <cstdint>

namespace cw::detail {
namespace {

// Cell t is bit t % 27 of band t / 27: row r of a band holds bits 9r..9r+8, and box k of a band
// bits 3k..3k+2 of each of its rows. A triad is where a row crosses a box (three cells).
constexpr int kValues = 9;
constexpr int kBands = 3;
constexpr int kBandBits = 27;
constexpr uint32_t kBandCells = (1u << kBandBits) - 1;
constexpr uint32_t kRowCells = 0x1FF;     // row 0 of a band
constexpr uint32_t kBoxCells = 0x1C0E07;  // box 0 of a band

// Polling a std::function costs about as much as a small node, so it is asked rarely.
constexpr int64_t kStopPollNodes = 4096;

// Which boxes a row's nine cells reach: bit k for box k.
constexpr std::array<uint8_t, 512> kRowBoxes = [] {
  std::array<uint8_t, 512> boxes{};
  for (int m = 0; m < 512; ++m) {
    for (int k = 0; k < 3; ++k) {
      if (m & (7 << (3 * k))) boxes[m] = static_cast<uint8_t>(boxes[m] | 1u << k);
    }
  }
  return boxes;
}();

// Triads are numbered 3r + k. A value fills one triad in each row and each box of a band, so
// the triads it fills pair the rows with the boxes one to one. kPaired[t]: the triads of t that
// belong to such a pairing, 0 when there is none. The columns of a stack pair with its bands
// the same way.
constexpr std::array<uint16_t, 512> kPaired = [] {
  constexpr int kPairings[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                   {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  std::array<uint16_t, 512> paired{};
  for (int t = 0; t < 512; ++t) {
    for (const auto& boxOf : kPairings) {
      int triads = 0;
      for (int r = 0; r < 3; ++r) triads |= 1 << (3 * r + boxOf[r]);
      if ((t & triads) == triads) paired[t] = static_cast<uint16_t>(paired[t] | triads);
    }
  }
  return paired;
}();

// Whether some row or box of a set of triads holds only one of them: only then can a row or box
// be down to one cell.
constexpr std::array<bool, 512> kHasLoneTriad = [] {
  std::array<bool, 512> lone{};
  for (int t = 0; t < 512; ++t) {
    for (int i = 0; i < 3; ++i) {
      const int row = t >> (3 * i) & 7,
                box = (t >> i & 1) | (t >> (i + 2) & 2) | (t >> (i + 4) & 4);
      lone[t] = lone[t] || row == 1 || row == 2 || row == 4 || box == 1 || box == 2 || box == 4;
    }
  }
  return lone;
}();

// The cells of a set of triads.
constexpr std::array<uint32_t, 512> kTriadCells = [] {
  std::array<uint32_t, 512> cells{};
  for (int t = 0; t < 512; ++t) {
    for (int i = 0; i < 9; ++i) {
      if (t & (1 << i)) cells[t] |= 7u << (9 * (i / 3) + 3 * (i % 3));
    }
  }
  return cells;
}();

// A stack's triads (bit 3b + c: band b, column c of the stack) as columns of the bands: bit
// 9b + c.
constexpr std::array<uint32_t, 512> kStackColumns = [] {
  std::array<uint32_t, 512> columns{};
  for (int t = 0; t < 512; ++t) {
    for (int i = 0; i < 9; ++i) {
      if (t & (1 << i)) columns[t] |= 1u << (9 * (i / 3) + i % 3);
    }
  }
  return columns;
}();

// The other cells of t's row, column and box, by band.
constexpr std::array<std::array<uint32_t, kBands>, 81> kPeers = [] {
  std::array<std::array<uint32_t, kBands>, 81> peers{};
  for (int t = 0; t < 81; ++t) {
    for (int p = 0; p < 81; ++p) {
      const int r = t / 9, c = t % 9, pr = p / 9, pc = p % 9;
      if (p != t && (r == pr || c == pc || (r / 3 == pr / 3 && c / 3 == pc / 3)))
        peers[t][p / kBandBits] |= 1u << (p % kBandBits);
    }
  }
  return peers;
}();

// Nine column bits spread over the three rows of a band.
constexpr uint32_t ColumnCells(uint32_t columns) {
  return columns | columns << 9 | columns << 18;
}

// The columns a band's cells reach.
constexpr uint32_t Columns(uint32_t cells) {
  return (cells | cells >> 9 | cells >> 18) & kRowCells;
}

// m when it holds exactly one bit, else 0 (m is not 0). Branch-free: which lines are down to
// one place is a coin toss for the branch predictor.
constexpr uint32_t IfOneBit(uint32_t m) {
  return m & (0u - static_cast<uint32_t>((m & (m - 1)) == 0));
}

// The cells of a set that hold at least one, at least two and at least three of the values.
struct Overlap {
  uint32_t once = 0, twice = 0, thrice = 0;
  void Add(uint32_t cells) {
    thrice |= twice & cells;
    twice |= once & cells;
    once |= cells;
  }
};

// For every value and band the cells that may hold it. A filled cell keeps its own value's bit
// and no other, so every row, column and box shows each value at least once while the board
// can still be solved.
class Board {
 public:
  Board() {
    for (auto& bands : cand_) bands.fill(kBandCells);
    for (auto& bands : checked_) bands.fill(~0u);  // nothing was checked yet
    for (auto& bands : stacksChecked_) bands.fill(~0u);
  }

  // Fills t with value v (0-based) and takes v from its peers; false when t cannot hold v.
  bool Place(int t, int v) {
    const int band = t / kBandBits;
    const uint32_t bit = 1u << (t % kBandBits);
    if ((cand_[v][band] & bit) == 0) return false;
    for (auto& bands : cand_) bands[band] &= ~bit;
    for (int b = 0; b < kBands; ++b) cand_[v][b] &= ~kPeers[t][b];
    cand_[v][band] |= bit;
    filled_[band] |= bit;
    return true;
  }

  // Takes out and fills what the pairings and singles show until nothing changes. False when
  // the board has no solution.
  bool Propagate() {
    for (;;) {
      bool worked = false;
      for (int v = 0; v < kValues; ++v) {
        for (int b = 0; b < kBands; ++b) {
          if (cand_[v][b] == checked_[v][b]) continue;
          if (!CheckBand(v, b)) return false;
          worked = true;
        }
        const auto& cells = cand_[v];
        const auto& checked = stacksChecked_[v];
        if (cells[0] == checked[0] && cells[1] == checked[1] && cells[2] == checked[2]) continue;
        if (!CheckStacks(v)) return false;
        worked = true;
      }
      if (worked) continue;
      bool placed = false;
      if (!PlaceNakedSingles(placed)) return false;
      if (!placed) return true;
    }
  }

  bool Solved() const {
    return filled_[0] == kBandCells && filled_[1] == kBandCells && filled_[2] == kBandCells;
  }

  // An open cell with the fewest values: one with two if there is one.
  int ChooseCell() const {
    for (int b = 0; b < kBands; ++b) {
      Overlap overlap;
      for (const auto& bands : cand_) overlap.Add(bands[b]);
      const uint32_t pairs = overlap.twice & ~overlap.thrice & ~filled_[b];
      if (pairs != 0) return b * kBandBits + std::countr_zero(pairs);
    }
    int best = -1, fewest = kValues + 1;
    for (int t = 0; t < 81; ++t) {
      if (filled_[t / kBandBits] >> (t % kBandBits) & 1) continue;
      const int n = std::popcount(Values(t));
      if (n < fewest) fewest = n, best = t;
    }
    return best;
  }

  // The values t may hold, bit v for value v (0-based).
  unsigned Values(int t) const {
    unsigned values = 0;
    for (int v = 0; v < kValues; ++v)
      values |= (cand_[v][t / kBandBits] >> (t % kBandBits) & 1u) << v;
    return values;
  }

  Grid ToGrid() const {
    Grid grid(9);
    for (int v = 0; v < kValues; ++v) {
      for (int b = 0; b < kBands; ++b) {
        for (uint32_t cells = cand_[v][b]; cells != 0; cells &= cells - 1)
          grid.At(b * kBandBits + std::countr_zero(cells)) = v + 1;
      }
    }
    return grid;
  }

 private:
  // Keeps the cells of v in band b that fit a pairing of its rows with its boxes, and fills a
  // row or box left with one place.
  bool CheckBand(int v, int b) {
    uint32_t cells = cand_[v][b];
    const int triads = kRowBoxes[cells & kRowCells] | kRowBoxes[(cells >> 9) & kRowCells] << 3 |
                       kRowBoxes[cells >> 18] << 6;
    const uint16_t paired = kPaired[triads];
    if (paired == 0) return false;
    cells &= kTriadCells[paired];
    cand_[v][b] = checked_[v][b] = cells;
    if (!kHasLoneTriad[paired]) return true;
    uint32_t singles = 0;
    for (int i = 0; i < 3; ++i) {
      const uint32_t row = cells & kRowCells << (9 * i);
      const uint32_t box = cells & kBoxCells << (3 * i);
      singles |= IfOneBit(row) | IfOneBit(box);
    }
    return PlaceAll(v, b, singles & ~filled_[b]);
  }

  // Keeps the cells of v whose columns fit a pairing of each stack's columns with the bands,
  // and fills a column left with one place.
  bool CheckStacks(int v) {
    // Band b's columns at bits 9b..9b+8, so that a stack's triads are three bit groups.
    const uint32_t columns =
        Columns(cand_[v][0]) | Columns(cand_[v][1]) << 9 | Columns(cand_[v][2]) << 18;
    uint32_t kept = 0;
    for (int s = 0; s < 3; ++s) {
      const uint32_t stack = columns >> (3 * s);
      const uint16_t paired = kPaired[(stack & 7) | (stack >> 6 & 0x38) | (stack >> 12 & 0x1C0)];
      if (paired == 0) return false;
      kept |= kStackColumns[paired] << (3 * s);
    }
    uint32_t once = 0, twice = 0;
    for (int b = 0; b < kBands; ++b) {
      const uint32_t cells = cand_[v][b] &= ColumnCells(kept >> (9 * b) & kRowCells);
      stacksChecked_[v][b] = cells;
      const uint32_t r0 = cells & kRowCells, r1 = cells >> 9 & kRowCells, r2 = cells >> 18;
      const uint32_t here = r0 | r1 | r2;
      twice |= (r0 & r1) | (r2 & (r0 | r1)) | (once & here);
      once |= here;
    }
    // A column where v is placed shows one cell too; only the open ones are news.
    const uint32_t single = ColumnCells(once & ~twice);
    std::array<uint32_t, kBands> singles{};
    for (int b = 0; b < kBands; ++b) singles[b] = cand_[v][b] & single & ~filled_[b];
    if ((singles[0] | singles[1] | singles[2]) == 0) return true;
    for (int b = 0; b < kBands; ++b) {
      if (!PlaceAll(v, b, singles[b])) return false;
    }
    return true;
  }

  // Fills the open cells left with one value.
  bool PlaceNakedSingles(bool& placed) {
    for (int b = 0; b < kBands; ++b) {
      Overlap overlap;
      for (const auto& bands : cand_) overlap.Add(bands[b]);
      if (overlap.once != kBandCells) return false;
      for (uint32_t singles = overlap.once & ~overlap.twice & ~filled_[b]; singles != 0;
           singles &= singles - 1) {
        const uint32_t bit = singles & (0u - singles);
        int v = 0;
        while (v < kValues && (cand_[v][b] & bit) == 0) ++v;
        // An earlier placement of this loop may have taken the cell's last value.
        if (v == kValues || !Place(b * kBandBits + std::countr_zero(bit), v)) return false;
        placed = true;
      }
    }
    return true;
  }

  bool PlaceAll(int v, int b, uint32_t cells) {
    for (; cells != 0; cells &= cells - 1) {
      if (!Place(b * kBandBits + std::countr_zero(cells), v)) return false;
    }
    return true;
  }

  std::array<std::array<uint32_t, kBands>, kValues> cand_;
  std::array<std::array<uint32_t, kBands>, kValues> checked_;  // cand_ after its last CheckBand
  std::array<std::array<uint32_t, kBands>, kValues> stacksChecked_;  // after its CheckStacks
  std::array<uint32_t, kBands> filled_{};
};

class Counter {
 public:
  Counter(int limit, const std::function<bool()>& stop) : limit_(limit), stop_(stop) {}

  SolveResult Run(const Grid& puzzle) {
    Board root;
    for (int t = 0; t < 81; ++t) {
      if (puzzle.At(t) != 0 && !root.Place(t, puzzle.At(t) - 1)) return {};
    }
    if (root.Propagate()) Search(root);
    return std::move(result_);
  }

 private:
  // True when the search must end: the limit is reached or the caller stopped it.
  bool Search(const Board& board) {
    if (board.Solved()) {
      result_.solutions.push_back(board.ToGrid());
      return ++result_.count >= limit_;
    }
    if (++nodes_ % kStopPollNodes == 0 && stop_ && stop_()) {
      result_.stopped = true;
      return true;
    }
    const int t = board.ChooseCell();
    for (unsigned values = board.Values(t); values != 0; values &= values - 1) {
      Board next = board;
      if (next.Place(t, std::countr_zero(values)) && next.Propagate() && Search(next)) return true;
    }
    return false;
  }

  int limit_;
  const std::function<bool()>& stop_;
  int64_t nodes_ = 0;
  SolveResult result_;
};

}  // namespace

SolveResult CountClassicSolutions(const Grid& puzzle, int limit,
                                  const std::function<bool()>& stop) {
  return Counter(limit, stop).Run(puzzle);
}

}  // namespace cw::detail
