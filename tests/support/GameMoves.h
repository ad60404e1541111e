#pragma once

// How the shared harnesses play each game. Every game's tests give theirs in a small file beside them
// (`GapleMoves.cpp`), which the harnesses link; a harness then plays whatever games registered, and names
// none.

#include "app/model/Enums.h"
#include "protocol/MessageSpec.h"

#include <QStringList>
#include <vector>

namespace support {

// Messages that a player sends at least `least` of, counted together.
struct Sends {
    std::vector<const protocol::MessageSpec*> any;
    int least = 1;
};

struct GameMoves {
    app::EnumGameType game;
    // What the room sends once the player's chips are in a round.
    const protocol::MessageSpec* dealt = nullptr;
    // What a seated player taps to play: the first of these that can be tapped, time and again.
    QStringList taps;
    // What those taps send over three rounds.
    std::vector<Sends> sends;
    // Three rounds always move the player's chips: every round takes a stake from each seat.
    bool staked = false;
    // The table opens with a tutorial, which Exit closes for good.
    bool tutorial = false;
};

// In the order of the games' values; a game that gives its moves twice is refused.
void AddGameMoves(GameMoves moves);
const std::vector<GameMoves>& AllGameMoves();

// Gives a game's moves as the program starts: `const support::AddsGameMoves added{{...}};` at a file's scope.
struct AddsGameMoves {
    explicit AddsGameMoves(GameMoves moves) { AddGameMoves(std::move(moves)); }
};

} // namespace support
