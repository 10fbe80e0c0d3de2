// The Classic counter works on bit boards: for every value, the cells that may hold it, kept as
// three bands of three rows (27 bits each) in the lanes of one vector. Where a row crosses a box
// (a triad) the value sits in at most one triad of each row and box of a band, so the triads it
// keeps must pair the band's rows with its boxes one to one; the columns of each stack pair with
// the bands the same way. Both pairings, and the rows, boxes and columns left with one place,
// are found with shifts and masks on all three bands at once; cells left with one value are
// filled too.
#include "engine/classic_counter.h"

#include <array>
#include <bit>
#include <cstdint>

#include "engine/band_lanes.h"

namespace cw::detail {
namespace {

// Cell t is bit t % 27 of band t / 27: row r of a band holds bits 9r..9r+8, and box k of a band
// bits 3k..3k+2 of each of its rows. Lane 3 of every vector is spare: it holds all 27 bits in
// the candidates and the filled cells, so that it never looks empty and never yields a single.
constexpr int kValues = 9;
constexpr int kBands = 3;
constexpr int kBandBits = 27;
constexpr uint32_t kBandCells = (1u << kBandBits) - 1;
constexpr uint32_t kRowCells = 0x1FF;     // row 0 of a band, or the nine columns
constexpr uint32_t kTriads = 0x1249249;   // the first cell of each triad: bits 0, 3, .., 24
constexpr uint32_t kRowStarts = 0x40201;  // bits 0, 9, 18
constexpr uint32_t kBoxStarts = 0x49;     // bits 0, 3, 6: also a stack's first column

// Polling a std::function costs about as much as a small node, so it is asked rarely.
constexpr int64_t kStopPollNodes = 4096;

// The other cells of t's row, column and box, by band.
constexpr std::array<std::array<uint32_t, 4>, 81> kPeers = [] {
  std::array<std::array<uint32_t, 4>, 81> peers{};
  for (int t = 0; t < 81; ++t) {
    for (int p = 0; p < 81; ++p) {
      const int r = t / 9, c = t % 9, pr = p / 9, pc = p % 9;
      if (p != t && (r == pr || c == pc || (r / 3 == pr / 3 && c / 3 == pc / 3)))
        peers[t][p / kBandBits] |= 1u << (p % kBandBits);
    }
  }
  return peers;
}();

// The set of cell t alone.
BandLanes Cell(int t) {
  std::array<uint32_t, 4> words{};
  words[t / kBandBits] = 1u << (t % kBandBits);
  return BandLanes::Load(words);
}

// The bits of a that take part in a one-to-one pairing of three rows with three columns. At bit
// (r, c), r1c2 holds a's bit (r + 1, c + 2), the others likewise (mod 3): a bit pairs when the
// other two rows pair with the other two columns one way or the other.
BandLanes KeepPaired(BandLanes a, BandLanes r1c1, BandLanes r2c2, BandLanes r1c2, BandLanes r2c1) {
  return a & ((r1c1 & r2c2) | (r1c2 & r2c1));
}

// Triads of a band (bit 9r + 3k: row r, box k) with the rows turned by one or two.
BandLanes NextRow(BandLanes t) {
  return (t.Shr<9>() | t.Shl<18>()) & BandLanes::All(kTriads);
}
BandLanes RowAfterNext(BandLanes t) {
  return (t.Shr<18>() | t.Shl<9>()) & BandLanes::All(kTriads);
}
// ... and with the boxes turned by one or two.
BandLanes NextBox(BandLanes t) {
  return (t.Shr<3>() & BandLanes::All(kRowStarts * 9)) |
         (t.Shl<6>() & BandLanes::All(kRowStarts << 6));
}
BandLanes BoxAfterNext(BandLanes t) {
  return (t.Shr<6>() & BandLanes::All(kRowStarts)) |
         (t.Shl<3>() & BandLanes::All(kRowStarts * 0x48));
}
// A band's columns (bit 3s + c: column c of stack s) with the columns of each stack turned.
BandLanes NextColumn(BandLanes c) {
  return (c.Shr<1>() & BandLanes::All(kBoxStarts * 3)) |
         (c.Shl<2>() & BandLanes::All(kBoxStarts << 2));
}
BandLanes ColumnAfterNext(BandLanes c) {
  return (c.Shr<2>() & BandLanes::All(kBoxStarts)) | (c.Shl<1>() & BandLanes::All(kBoxStarts * 6));
}

// Bits set in at least one and in at least two of three groups.
struct Count2 {
  BandLanes once, twice;
};
Count2 CountOf(BandLanes a, BandLanes b, BandLanes c) {
  return {a | b | c, (a & b) | ((a | b) & c)};
}

// For every value the cells that may hold it. A filled cell keeps its own value's bit and no
// other, so every row, column and box shows each value at least once while the board can still
// be solved.
class Board {
 public:
  Board() {
    cand_.fill(BandLanes::All(kBandCells));
    checked_.fill(BandLanes::All(~0u));  // nothing was checked yet
    filled_ = BandLanes::Load({0, 0, 0, kBandCells});
  }

  // Fills the cells of a set with value v (0-based) and takes v from their peers; false when
  // one of them cannot hold v or two of them see each other.
  bool Place(BandLanes cells, int v) {
    if (!AndNot(cells, cand_[v]).IsZero()) return false;
    BandLanes peers = BandLanes::All(0);
    // The first two bands in one word, so that one loop less ends at an unforeseen count.
    const auto words = cells.Words();
    for (uint64_t w = words[0] | uint64_t{words[1]} << 32; w != 0; w &= w - 1) {
      const int bit = std::countr_zero(w);
      peers |= BandLanes::Load(kPeers[bit - (bit >> 5) * (32 - kBandBits)]);
    }
    for (uint32_t w = words[2]; w != 0; w &= w - 1)
      peers |= BandLanes::Load(kPeers[2 * kBandBits + std::countr_zero(w)]);
    if (!(peers & cells).IsZero()) return false;
    const BandLanes own = AndNot(cand_[v], peers);
    for (auto& values : cand_) values = AndNot(values, cells);
    cand_[v] = own;
    filled_ |= cells;
    return true;
  }

  // Takes out and fills what the pairings and singles show until nothing changes. False when
  // the board has no solution.
  bool Propagate() {
    for (;;) {
      bool placed = false;
      if (!PlaceNakedSingles(placed)) return false;
      bool worked = false;
      for (int v = 0; v < kValues; ++v) {
        if (cand_[v] == checked_[v]) continue;
        if (!Check(v)) return false;
        worked = true;
      }
      if (!placed && !worked) return true;
    }
  }

  bool Solved() const { return filled_ == BandLanes::All(kBandCells); }

  // An open cell with the fewest values: one with two if there is one.
  int ChooseCell() const {
    BandLanes once = BandLanes::All(0), twice = once, thrice = once;
    for (const BandLanes& cells : cand_) {
      thrice |= twice & cells;
      twice |= once & cells;
      once |= cells;
    }
    const auto pairs = AndNot(AndNot(twice, thrice), filled_).Words();
    for (int b = 0; b < kBands; ++b) {
      if (pairs[b] != 0) return b * kBandBits + std::countr_zero(pairs[b]);
    }
    int best = -1, fewest = kValues + 1;
    for (int t = 0; t < 81; ++t) {
      if (filled_.Lane(t / kBandBits) >> (t % kBandBits) & 1) continue;
      const int n = std::popcount(Values(t));
      if (n < fewest) fewest = n, best = t;
    }
    return best;
  }

  // The values t may hold, bit v for value v (0-based).
  unsigned Values(int t) const {
    unsigned values = 0;
    for (int v = 0; v < kValues; ++v)
      values |= (cand_[v].Lane(t / kBandBits) >> (t % kBandBits) & 1u) << v;
    return values;
  }

  Grid ToGrid() const {
    Grid grid(9);
    for (int v = 0; v < kValues; ++v) {
      const auto words = cand_[v].Words();
      for (int b = 0; b < kBands; ++b) {
        for (uint32_t cells = words[b]; cells != 0; cells &= cells - 1)
          grid.At(b * kBandBits + std::countr_zero(cells)) = v + 1;
      }
    }
    return grid;
  }

 private:
  // Keeps the cells of v that fit a pairing of each band's rows with its boxes and of each
  // stack's columns with the bands, and fills the rows, boxes and columns left with one place.
  // A row the stack pass emptied makes the lone places of the band wrong, but v then differs
  // from checked_, and its next band pass finds the empty row.
  bool Check(int v) {
    BandLanes cells = cand_[v];
    const BandLanes triads = (cells | cells.Shr<1>() | cells.Shr<2>()) & BandLanes::All(kTriads);
    const BandLanes next = NextBox(triads), afterNext = BoxAfterNext(triads);
    const BandLanes paired = KeepPaired(triads, NextRow(next), RowAfterNext(afterNext),
                                        NextRow(afterNext), RowAfterNext(next));
    if (paired.AnyLaneZero()) return false;
    cells &= paired | paired.Shl<1>() | paired.Shl<2>();
    checked_[v] = cells;

    // Band b's columns in lane b; a stack pairs its columns (bits 3s..3s+2) with the lanes.
    const Count2 columns = CountOf(cells & BandLanes::All(kRowCells),
                                   cells.Shr<9>() & BandLanes::All(kRowCells), cells.Shr<18>());
    const BandLanes nextColumn = NextColumn(columns.once);
    const BandLanes columnAfterNext = ColumnAfterNext(columns.once);
    const BandLanes kept =
        KeepPaired(columns.once, nextColumn.NextBand(), columnAfterNext.BandAfterNext(),
                   columnAfterNext.NextBand(), nextColumn.BandAfterNext());
    const BandLanes stacks = kept | kept.NextBand() | kept.BandAfterNext();
    // A stack without a pairing keeps no column at all.
    const BandLanes stacksKept =
        (stacks | stacks.Shr<1>() | stacks.Shr<2>()) & BandLanes::All(kBoxStarts);
    if (!(stacksKept == BandLanes::All(kBoxStarts))) return false;

    cells &= kept | kept.Shl<9>() | kept.Shl<18>();
    cand_[v] = cells;
    // The stack pass takes whole columns, so a column it keeps keeps its cells.
    const BandLanes lone = AndNot(cells & (LoneInRows(cells) | LoneInBoxes(cells) |
                                           LoneInColumns({kept, columns.twice & kept})),
                                  filled_);
    return lone.IsZero() || Place(lone, v);
  }

  // The rows of a band that hold one cell, as cells; every row holds at least one. x & (x - 1)
  // clears a row's lowest cell, and adding 0xFF to the low eight bits carries into the ninth
  // exactly when some cell is left.
  static BandLanes LoneInRows(BandLanes cells) {
    const BandLanes rest = cells & (cells - BandLanes::All(kRowStarts));
    const BandLanes low = BandLanes::All(kRowStarts * 0xFF);
    const BandLanes one =
        AndNot(BandLanes::All(kRowStarts << 8), ((rest & low) + low) | rest);  // bit 9r + 8
    return one.Shl<1>() - one.Shr<8>();
  }

  // The boxes of a band that hold one cell, as cells.
  static BandLanes LoneInBoxes(BandLanes cells) {
    const BandLanes triads = BandLanes::All(kTriads);
    const Count2 inTriad = CountOf(cells, cells.Shr<1>(), cells.Shr<2>());
    const BandLanes any = inTriad.once & triads, many = inTriad.twice & triads;
    const Count2 inBox = CountOf(any, any.Shr<9>(), any.Shr<18>());
    const BandLanes one = AndNot(inBox.once, inBox.twice | many | many.Shr<9>() | many.Shr<18>()) &
                          BandLanes::All(kBoxStarts);
    const BandLanes box = one.Shl<3>() - one;
    return box | box.Shl<9>() | box.Shl<18>();
  }

  // The columns that hold one cell over the three bands, as cells.
  static BandLanes LoneInColumns(Count2 columns) {
    const Count2 bands =
        CountOf(columns.once, columns.once.NextBand(), columns.once.BandAfterNext());
    const BandLanes one =
        AndNot(bands.once, bands.twice | columns.twice | columns.twice.NextBand() |
                               columns.twice.BandAfterNext());
    return one | one.Shl<9>() | one.Shl<18>();
  }

  // Fills the open cells left with one value.
  bool PlaceNakedSingles(bool& placed) {
    BandLanes once = BandLanes::All(0), twice = once;
    for (const BandLanes& cells : cand_) {
      twice |= once & cells;
      once |= cells;
    }
    if (!(once == BandLanes::All(kBandCells))) return false;
    const BandLanes singles = AndNot(AndNot(once, twice), filled_);
    if (singles.IsZero()) return true;
    placed = true;
    for (int v = 0; v < kValues; ++v) {
      const BandLanes cells = cand_[v] & singles;
      if (!cells.IsZero() && !Place(cells, v)) return false;
    }
    return true;
  }

  std::array<BandLanes, kValues> cand_;
  std::array<BandLanes, kValues> checked_;  // cand_ after its last pass over the bands
  BandLanes filled_;
};

class Counter {
 public:
  Counter(int limit, const std::function<bool()>& stop) : limit_(limit), stop_(stop) {}

  SolveResult Run(const Grid& puzzle) {
    std::array<std::array<uint32_t, 4>, kValues> givens{};
    for (int t = 0; t < 81; ++t) {
      if (puzzle.At(t) != 0) givens[puzzle.At(t) - 1][t / kBandBits] |= 1u << (t % kBandBits);
    }
    Board root;
    for (int v = 0; v < kValues; ++v) {
      if (!root.Place(BandLanes::Load(givens[v]), v)) return {};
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
    const BandLanes cell = Cell(t);
    for (unsigned values = board.Values(t); values != 0; values &= values - 1) {
      Board next = board;
      if (next.Place(cell, std::countr_zero(values)) && next.Propagate() && Search(next))
        return true;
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
