#pragma once

// The player's own place at the table and the flags of their part in the round. PIO keeps them for what lies
// below the games (popups, panels, the top bar); only these write them.

#include "backend/PIO.h"

namespace table::OwnSeat {

using backend::PIO;

// A seat, or at the tables that have them a guest's place; PIO::noSeat for none.
inline void MoveTo(int place) {
    PIO::userSitNo = place;
}
inline void Leave() {
    MoveTo(PIO::noSeat);
}
// The player has a hand in the running round.
inline void SetInRound(bool inRound) {
    PIO::userHasTurn = inRound;
}
inline void SetDealer(bool dealer) {
    PIO::userIsDealer = dealer;
}
inline void SetAllIn(bool allIn) {
    PIO::userHasAllIn = allIn;
}
inline void SetFolded(bool folded) {
    PIO::userHasFolded = folded;
}
// What the player has chosen to do at their next turn, before it comes.
inline void ChooseCheckOrFold(bool chosen) {
    PIO::userCheckOrFold = chosen;
}
inline void ChooseCallAny(bool chosen) {
    PIO::userCallAny = chosen;
}
inline void ChooseAllIn(bool chosen) {
    PIO::userAllIn = chosen;
}
inline void ForgetChoices() {
    PIO::userCheckOrFold = PIO::userCallAny = PIO::userAllIn = false;
}
// No place and no part in any round, as before a join.
inline void Forget() {
    Leave();
    PIO::userIsDealer = PIO::userHasAllIn = PIO::userHasTurn = PIO::userHasFolded = false;
    ForgetChoices();
}

} // namespace table::OwnSeat
