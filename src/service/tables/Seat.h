#pragma once

// A taken seat at a table, with the person or computer player in it.

#include "service/games/Betting.h"
#include "service/games/ComputerPlayer.h"
#include "service/tables/Progress.h"

#include <map>
#include <span>

namespace service {

struct Seat : Identity {
    int number = 0;
    // The member's id, or one of the same sequence for a computer player.
    int id = 0;
    // Grows with every player who sits down at the table.
    int arrival = 0;
    int level = 0;
    bool vip = false;
    std::optional<Personality> computer;

    // While a round runs, the round knows better: see TableRoom::StackOf.
    Chips stack = 0;
    // From being dealt in until the round's last chip has been paid.
    bool inRound = false;
    // The room plays the round out for the seat, and then frees it.
    bool standing = false;
    // The player wants to hold the bank, in turn with the others who want it.
    bool asksForBank = false;
    // A member without a seat, who bets with chips brought from their account for one round at a time.
    bool guest = false;
    // The timer of a rebuy offer that is still open.
    std::optional<core::CallbackScope> rebuyOffer;

    Performance performance;
    Award award;
};

// By seat number.
using Seats = std::map<int, Seat>;

// The seat of a player who was dealt in there and has not left, or null.
inline const Seat* InRoundAt(const Seats& seats, int number) {
    const auto found = seats.find(number);
    return found != seats.end() && found->second.inRound ? &found->second : nullptr;
}

// What the seats won of the pots, for their performance: a pot that goes back is no win.
void NoteWinnings(Seats& seats, std::span<const Payout> payouts);

} // namespace service
