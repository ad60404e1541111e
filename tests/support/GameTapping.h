#pragma once

// How the random-tapping test goes to each game's table. Every game's tests give theirs in a small file
// beside them (`GapleTapping.cpp`), which the program's tests link; the test then goes to whatever games
// registered, and names none.

#include "app/model/Enums.h"
#include "support/GamesOwn.h"

#include <QStringList>
#include <vector>

namespace support {

struct GameTapping {
    app::EnumGameType game;
    // What its places are called: "Gaple" for "Gaple seat" and "Gaple move".
    QString place;
    // Where its outing comes among those to the tables, and its seconds of play. The order and the lengths
    // make each seed's walk through the app.
    int turn = 0;
    double seconds = 90;
    // What a seated player is drawn to tap.
    QStringList seatLures;
    // What a seated player sends that counts as a move. None where a turn comes too seldom in an outing to be
    // asked for.
    QStringList moves;
    // Those who watch have places after this seat, which are no seat; 0 where every place is one.
    int highestSeat = 0;
    // Played by a test of its own, so that the walks to the other tables stay as they are.
    bool apart = false;
};

// A game's file gives its record with `const support::AddsGameTapping added{{...}};`.
using AddsGameTapping = GivesItsOwn<GameTapping>;
inline const std::vector<GameTapping>& AllGameTapping() {
    return EachGamesOwn<GameTapping>("random tapping");
}

} // namespace support
