#include "engine/logic/step_text.h"

#include <algorithm>
#include <map>

#include "engine/grid.h"

namespace cw::logic {
namespace {

std::string Digit(int d, int n) {
  return ValueText(d, n == 16 ? kSuper : kClassic);
}

std::string CellWords(int cell, int n) {
  return "row " + std::to_string(cell / n + 1) + ", column " + std::to_string(cell % n + 1);
}

// The cell as a place in unit: "row 3, column 5 of box 2", "column 5 of row 3".
std::string PlaceIn(int cell, int unit, int n) {
  switch (UnitKindOf(unit, n)) {
    case UnitKind::kRow:
      return "column " + std::to_string(cell % n + 1) + " of " + UnitText(unit, n);
    case UnitKind::kColumn:
      return "row " + std::to_string(cell / n + 1) + " of " + UnitText(unit, n);
    case UnitKind::kBox:
      break;
  }
  return CellWords(cell, n) + " of " + UnitText(unit, n);
}

// "a", "a and b", "a, b and c".
std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
    text += parts[i];
  }
  return text;
}

std::string Cells(const std::vector<int>& cells, int n) {
  std::vector<std::string> parts;
  for (const int t : cells) parts.push_back(CellText(t, n));
  return Join(parts);
}

std::string Digits(const std::vector<int>& digits, int n) {
  std::vector<std::string> parts;
  for (const int d : digits) parts.push_back(Digit(d, n));
  return Join(parts);
}

std::string DigitsOf(unsigned mask, int n) {
  std::vector<int> digits;
  for (int d = 1; d <= n; ++d)
    if (mask & (1u << (d - 1))) digits.push_back(d);
  return Digits(digits, n);
}

// The eliminations as "r1c2, r1c3" when they all remove one digit, else "r1c2 (3, 5), ...".
std::string Removals(const Step& step) {
  std::map<int, unsigned> byCell;
  unsigned digits = 0;
  for (const CellDigit& e : step.eliminations) {
    byCell[e.cell] |= 1u << (e.digit - 1);
    digits |= 1u << (e.digit - 1);
  }
  std::vector<std::string> parts;
  const bool oneDigit = (digits & (digits - 1)) == 0;
  for (const auto& [cell, mask] : byCell)
    parts.push_back(CellText(cell, step.gridSize) +
                    (oneDigit ? "" : " (" + DigitsOf(mask, step.gridSize) + ")"));
  return Join(parts);
}

std::string Units(const std::vector<int>& units, size_t first, size_t count, int n) {
  std::vector<std::string> parts;
  for (size_t i = first; i < first + count && i < units.size(); ++i)
    parts.push_back(std::to_string(UnitIndexOf(units[i], n) + 1));
  const char* kind = UnitKindOf(units[first], n) == UnitKind::kRow ? "rows " : "columns ";
  return kind + Join(parts);
}

std::string ChainText(const Step& step) {
  std::string text;
  for (size_t i = 0; i < step.chain.size(); ++i) {
    if (i > 0) text += i % 2 == 1 ? " = " : " - ";
    text += '(';
    text += Digit(step.chain[i].digit, step.gridSize);
    text += ')';
    text += CellText(step.chain[i].cell, step.gridSize);
  }
  return text;
}

std::string Result(const Step& step) {
  if (!step.placements.empty()) {
    std::vector<std::string> parts;
    for (const CellDigit& p : step.placements)
      parts.push_back(Digit(p.digit, step.gridSize) + " in " + CellText(p.cell, step.gridSize));
    return Join(parts);
  }
  const int d = step.eliminations[0].digit;
  const bool oneDigit = std::all_of(step.eliminations.begin(), step.eliminations.end(),
                                    [&](const CellDigit& e) { return e.digit == d; });
  return "the removal of " + (oneDigit ? Digit(d, step.gridSize) + " from " : "") + Removals(step);
}

// "r1c5 (1 or 3)".
std::string CellHolding(int cell, std::vector<int> digits, int n) {
  std::sort(digits.begin(), digits.end());
  std::string text = CellText(cell, n) + " (";
  for (size_t i = 0; i < digits.size(); ++i)
    text += (i == 0 ? "" : i + 1 == digits.size() ? " or " : ", ") + Digit(digits[i], n);
  return text + ")";
}

}  // namespace

std::string DescribeStep(const Step& s) {
  const int n = s.gridSize;
  const std::string d = s.digits.empty() ? "" : Digit(s.digits[0], n);
  const std::string name = TechniqueName(s.technique);
  switch (s.technique) {
    case Technique::kFullHouse:
      return name + ": " + CellWords(s.cells[0], n) + " is the last empty cell of " +
             UnitText(s.units[0], n) + ", so it takes " + d + ".";
    case Technique::kHiddenSingle:
      return name + ": " + d + " can only go in " + PlaceIn(s.cells[0], s.units[0], n) + ".";
    case Technique::kNakedSingle:
      return name + ": " + d + " is the only candidate left in " + CellWords(s.cells[0], n) + ".";
    case Technique::kPointing:
    case Technique::kClaiming:
      return name + ": in " + UnitText(s.units[0], n) + ", " + d + " lies only in " +
             UnitText(s.units[1], n) + ", so it leaves the rest of " + UnitText(s.units[1], n) +
             ": " + Removals(s) + ".";
    case Technique::kNakedPair:
    case Technique::kNakedTriple:
    case Technique::kNakedQuad:
      return name + ": " + Cells(s.cells, n) + " hold only " + Digits(s.digits, n) + " in " +
             UnitText(s.units[0], n) + ", so the other cells there lose them: " + Removals(s) + ".";
    case Technique::kHiddenPair:
    case Technique::kHiddenTriple:
    case Technique::kHiddenQuad:
      return name + ": in " + UnitText(s.units[0], n) + ", " + Digits(s.digits, n) + " fit only " +
             Cells(s.cells, n) + ", so those cells lose their other candidates: " + Removals(s) +
             ".";
    case Technique::kXWing:
    case Technique::kSwordfish:
    case Technique::kJellyfish:
    case Technique::kFinnedXWing:
    case Technique::kFinnedSwordfish:
    case Technique::kFinnedJellyfish: {
      const size_t k = s.units.size() / 2;
      const std::vector<int>& fins = s.fins;
      const bool finned = !fins.empty();
      return name + ": in " + Units(s.units, 0, k, n) + ", " + d + " lies only in " +
             Units(s.units, k, k, n) +
             (!finned           ? ""
              : fins.size() > 1 ? " or in the fins " + Cells(s.fins, n)
                                : " or in the fin " + Cells(s.fins, n)) +
             ", so it leaves the " +
             (!finned           ? "rest of those lines"
              : fins.size() > 1 ? "cells of those lines that see every fin"
                                : "cells of those lines that see the fin") +
             ": " + Removals(s) + ".";
    }
    case Technique::kSkyscraper:
    case Technique::kTwoStringKite:
    case Technique::kXChain:
    case Technique::kXYChain:
      return name + ": " + ChainText(s) + "; one end holds " + d +
             ", so the cells that see both ends lose it: " + Removals(s) + ".";
    case Technique::kXYWing:
      return name + ": " + CellHolding(s.cells[0], {s.digits[1], s.digits[2]}, n) + " sees " +
             CellHolding(s.cells[1], {s.digits[1], s.digits[0]}, n) + " and " +
             CellHolding(s.cells[2], {s.digits[2], s.digits[0]}, n) +
             ": whichever it is, one of these two is " + d +
             ", so the cells that see both lose it: " + Removals(s) + ".";
    case Technique::kXYZWing:
      return name + ": " + CellHolding(s.cells[0], s.digits, n) + " sees " +
             CellHolding(s.cells[1], {s.digits[1], s.digits[0]}, n) + " and " +
             CellHolding(s.cells[2], {s.digits[2], s.digits[0]}, n) + ": one of the three is " + d +
             ", so the cells that see all three lose it: " + Removals(s) + ".";
    case Technique::kWWing:
      return name + ": " + CellText(s.cells[0], n) + " and " + CellText(s.cells[3], n) +
             " hold only " + Digits(s.digits, n) + ", and the " + Digit(s.digits[1], n) + " of " +
             UnitText(s.units[0], n) + " is in " + CellText(s.cells[1], n) + " or " +
             CellText(s.cells[2], n) + ", which see one each, so one of the two is " + d +
             " and the cells that see both lose it: " + Removals(s) + ".";
    case Technique::kSimpleColouring: {
      const std::string colours = name + ": the strong links of " + d + " colour " +
                                  Cells(s.cells, n) + " against " + Cells(s.otherColour, n);
      if (s.eliminations.size() == s.cells.size() && s.eliminations[0].cell == s.cells[0])
        return colours + "; two cells of the first colour see each other, so none of them holds " +
               d + ": " + Removals(s) + ".";
      return colours + "; one colour holds " + d +
             ", so the cells that see both colours lose it: " + Removals(s) + ".";
    }
    case Technique::kForcingChain: {
      if (s.chain.size() == 1)
        return name + ": " + Digit(s.chain[0].digit, n) + " in " + CellText(s.chain[0].cell, n) +
               " leads by singles to a contradiction, so " + CellText(s.chain[0].cell, n) +
               " loses it.";
      std::string source = s.units.empty() ? "whichever digit " + CellText(s.cells[0], n) + " takes"
                                           : "wherever " + Digit(s.chain[0].digit, n) +
                                                 " goes in " + UnitText(s.units[0], n);
      return name + ": " + source + ", singles lead to " + Result(s) + ".";
    }
    case Technique::kTrialAndError:
      break;
  }
  return name + ".";
}

std::string UnitText(int unit, int n) {
  static const char* const kKinds[] = {"row ", "column ", "box "};
  return kKinds[static_cast<int>(UnitKindOf(unit, n))] + std::to_string(UnitIndexOf(unit, n) + 1);
}

std::string CellText(int cell, int n) {
  // Appended piece by piece: GCC 12 warns falsely about "literal" + std::string&&.
  std::string text = "r";
  text += std::to_string(cell / n + 1);
  text += 'c';
  text += std::to_string(cell % n + 1);
  return text;
}

std::string LevelPhrase(Technique hardest) {
  if (IsSingle(hardest)) return "singles only";
  if (hardest == Technique::kTrialAndError) return "needs trial and error";
  const std::string name = TechniqueName(hardest);
  const bool vowel = std::string("AEIOUX").find(name[0]) != std::string::npos;
  const bool plural = hardest == Technique::kPointing || hardest == Technique::kClaiming ||
                      hardest == Technique::kSimpleColouring;
  return std::string("needs ") + (plural ? "" : vowel ? "an " : "a ") + name;
}

}  // namespace cw::logic
