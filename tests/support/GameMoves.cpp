/*
 * Keeps one record of moves per game, sorted by the game's value, and refuses a second for the
 * same game.
 */
#include "support/GameMoves.h"

#include <algorithm>
#include <stdexcept>

namespace support {
namespace {

std::vector<GameMoves>& Registered() {
    // Built on first use, so registration works during static initialisation.
    static std::vector<GameMoves> moves;
    return moves;
}

} // namespace

void AddGameMoves(GameMoves moves) {
    std::vector<GameMoves>& all = Registered();
    const auto place = std::ranges::lower_bound(all, moves.game, {}, &GameMoves::game);
    if (place != all.end() && place->game == moves.game)
        throw std::invalid_argument("a game's moves are given twice");
    all.insert(place, std::move(moves));
}

const std::vector<GameMoves>& AllGameMoves() {
    return Registered();
}

} // namespace support
