#include "engine/logic/technique.h"

namespace cw::logic {
namespace {

struct TechniqueInfo {
  const char* name;
  int score;
};

constexpr TechniqueInfo kInfo[kTechniqueCount] = {
    {"Full House", 4},
    {"Hidden Single", 14},
    {"Naked Single", 4},
    {"Locked Candidates (Pointing)", 50},
    {"Locked Candidates (Claiming)", 50},
    {"Naked Pair", 60},
    {"Hidden Pair", 70},
    {"Naked Triple", 80},
    {"Hidden Triple", 100},
    {"Naked Quad", 120},
    {"Hidden Quad", 150},
    {"X-Wing", 140},
    {"Swordfish", 150},
    {"Jellyfish", 160},
    {"Skyscraper", 130},
    {"2-String Kite", 150},
    {"Finned X-Wing", 150},
    {"Finned Swordfish", 200},
    {"Finned Jellyfish", 240},
    {"XY-Wing", 160},
    {"XYZ-Wing", 180},
    {"W-Wing", 150},
    {"Simple Colouring", 150},
    {"X-Chain", 260},
    {"XY-Chain", 260},
    {"Forcing Chain", 500},
    {"Trial and Error", 10000},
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
