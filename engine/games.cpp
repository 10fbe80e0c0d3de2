#include "engine/games.h"

#include "engine/engine.h"

namespace cw {

std::optional<GeneratedGame> GenerateGame(int gameType, int level, int number, EngineHost& host) {
  Engine engine(host);
  engine.SetGameType(gameType);
  engine.SelectedLevel = level;
  if (!engine.GenerateGame(number)) return std::nullopt;
  return GeneratedGame{gameType, engine.CurrentLevel, engine.GameNumber, engine.Solution,
                       engine.Puzzle};
}

}  // namespace cw
