#include "tools/book/book_games.h"

#include "engine/engine.h"

namespace cw {

std::optional<BookGame> MakeBookGame(int gameType, int level, int number) {
  SilentHost host;
  Engine engine(host);
  engine.SetGameType(gameType);
  engine.SelectedLevel = level;
  if (!engine.GenerateGame(number)) return std::nullopt;
  return BookGame{engine.GameNumber, engine.CurrentLevel, engine.Puzzle, engine.Solution};
}

}  // namespace cw
