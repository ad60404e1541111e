#pragma once

// How the shared harnesses play each game. Every game's tests give theirs in a small file beside them
// (`GapleMoves.cpp`), which the harnesses link; a harness then plays whatever games registered, and names
// none.

#include "app/model/Enums.h"
#include "protocol/MessageSpec.h"
#include "support/GamesOwn.h"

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
    // What the room begins each round with.
    const protocol::MessageSpec* begins = nullptr;
    // What a seated player taps to play: the first of these that can be tapped, time and again.
    QStringList taps;
    // What a seated VIP switches on once, before those taps; the player is given VIP days for it.
    QStringList vipSwitches;
    // What those taps send over three rounds.
    std::vector<Sends> sends;
    // Three rounds always move the player's chips: every round takes a stake from each seat.
    bool staked = false;
    // The table opens with a tutorial, which Exit closes for good.
    bool tutorial = false;
};

// A game's file gives its moves with `const support::AddsGameMoves added{{...}};`.
using AddsGameMoves = GivesItsOwn<GameMoves>;
inline const std::vector<GameMoves>& AllGameMoves() {
    return EachGamesOwn<GameMoves>("moves");
}

} // namespace support
