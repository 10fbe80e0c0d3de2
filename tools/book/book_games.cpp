#include "tools/book/book_games.h"

#include "engine/games.h"

namespace cw {

std::optional<BookGame> MakeBookGame(int gameType, int level, int number) {
  SilentHost host;
  const auto game = GenerateGame(gameType, level, number, host);
  if (!game) return std::nullopt;
  return BookGame{game->number, game->level, game->puzzle, game->solution,
                  logic::RatePuzzle(game->puzzle)};
}

}  // namespace cw
