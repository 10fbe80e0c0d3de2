#include "engine/logic/technique.h"

#include "engine/translatable.h"

namespace cw::logic {
namespace {

struct TechniqueInfo {
  const char* name;
  int score;
};

constexpr TechniqueInfo kInfo[kTechniqueCount] = {
    {CW_TRANSLATABLE("Technique", "Full House"), 4},
    {CW_TRANSLATABLE("Technique", "Hidden Single"), 14},
    {CW_TRANSLATABLE("Technique", "Naked Single"), 4},
    {CW_TRANSLATABLE("Technique", "Locked Candidates (Pointing)"), 50},
    {CW_TRANSLATABLE("Technique", "Locked Candidates (Claiming)"), 50},
    {CW_TRANSLATABLE("Technique", "Naked Pair"), 60},
    {CW_TRANSLATABLE("Technique", "Hidden Pair"), 70},
    {CW_TRANSLATABLE("Technique", "Naked Triple"), 80},
    {CW_TRANSLATABLE("Technique", "Hidden Triple"), 100},
    {CW_TRANSLATABLE("Technique", "Naked Quad"), 120},
    {CW_TRANSLATABLE("Technique", "Hidden Quad"), 150},
    {CW_TRANSLATABLE("Technique", "X-Wing"), 140},
    {CW_TRANSLATABLE("Technique", "Swordfish"), 150},
    {CW_TRANSLATABLE("Technique", "Jellyfish"), 160},
    {CW_TRANSLATABLE("Technique", "Skyscraper"), 130},
    {CW_TRANSLATABLE("Technique", "2-String Kite"), 150},
    {CW_TRANSLATABLE("Technique", "Finned X-Wing"), 150},
    {CW_TRANSLATABLE("Technique", "Finned Swordfish"), 200},
    {CW_TRANSLATABLE("Technique", "Finned Jellyfish"), 240},
    {CW_TRANSLATABLE("Technique", "XY-Wing"), 160},
    {CW_TRANSLATABLE("Technique", "XYZ-Wing"), 180},
    {CW_TRANSLATABLE("Technique", "W-Wing"), 150},
    {CW_TRANSLATABLE("Technique", "Simple Colouring"), 150},
    {CW_TRANSLATABLE("Technique", "X-Chain"), 260},
    {CW_TRANSLATABLE("Technique", "XY-Chain"), 260},
    {CW_TRANSLATABLE("Technique", "Forcing Chain"), 500},
    {CW_TRANSLATABLE("Technique", "Trial and Error"), 10000},
};

}  // namespace

const char* TechniqueName(Technique technique) {
  return kInfo[static_cast<int>(technique)].name;
}

int TechniqueScore(Technique technique) {
  return kInfo[static_cast<int>(technique)].score;
}

bool IsSingle(Technique technique) {
  return technique <= Technique::kNakedSingle;
}

}  // namespace cw::logic
