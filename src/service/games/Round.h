#pragma once

// What the rounds of all games have in common. A round is a pure state machine: it knows no room, clock or
// message, and its randomness is the deck that it is given.

#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

namespace service {

// Whole chips (or golds), so that every sum is exact.
using Chips = std::int64_t;

// The place of the house: the bank where no seat holds it, and the dealer at every table.
inline constexpr int HousePlace = 0;

// A seat, or a guest, that takes part in a round. Seats are numbered from 1, guests after the seats.
struct Entrant {
    int seat = 0;
    Chips stack = 0;
    // The player has VIP time, which some games reward. It goes with the player, not with the place.
    bool vip = false;
};

// Chips that reach a seat, or leave it.
struct Payment {
    int seat = 0;
    Chips amount = 0;
    Chips stackAfter = 0;

    bool operator==(const Payment&) const = default;
};

// Share `index` of `count` equal ones; the odd chips go to the first.
constexpr Chips ShareOf(Chips amount, std::size_t index, std::size_t count) {
    return amount / Chips(count) + (Chips(index) < amount % Chips(count) ? 1 : 0);
}

template <class R>
concept Round = requires(R round, const R seen, int seat, typename R::Action action) {
    { seen.Finished() } -> std::same_as<bool>;
    // The seats that the round waits for. With none, it waits for Advance: the dealer's next step.
    { seen.ToAct() } -> std::same_as<std::vector<int>>;
    round.Advance();
    // Where an amount is free, only the smallest is listed.
    { seen.LegalActions(seat) } -> std::same_as<std::vector<typename R::Action>>;
    // False, with nothing changed, for anything that the rules do not allow.
    { round.Apply(seat, action) } -> std::same_as<bool>;
    // What is done for a seat that lets its time run out.
    { seen.DefaultAction(seat) } -> std::same_as<typename R::Action>;
    // Takes the seat out of the round at any moment, and gives the chips that it takes along.
    { round.Leave(seat) } -> std::same_as<Chips>;
    { seen.Stack(seat) } -> std::same_as<Chips>;
    // Chips in no stack: bets, pots and the dealer's fee, and at a table against the house what the house has
    // won so far, less what it has paid (so this may be below 0).
    { seen.ChipsOffStacks() } -> std::same_as<Chips>;
    // All that the seat may know.
    seen.ViewOf(seat);
};

// A round in which one place holds the bank and plays against every other: the house, or a seat that the room
// chose (see BankRotation). The room passes the banker's place to the round's constructor. Every hand is
// settled against the bank whoever is there to see it: a seat that leaves while the round runs leaves its
// hand and all its chips in it, is asked nothing more, and Leave gives it nothing until the round has
// finished.
template <class R>
concept BankedRound = Round<R> && requires(const R seen) {
    { seen.Banker() } -> std::same_as<int>;
};

// A round with a betting window: while it is open, every place in ToAct may act, as often as the rules let
// it, and stays there until it is done; the room closes the window at its deadline with each remaining
// place's DefaultAction (see GameRoom::OpenWindow). A guest, who holds no seat, enters with its first action,
// bringing a stack; false, with nothing changed, when the round takes no guest now.
template <class R>
concept GuestRound = Round<R> && requires(R round, Entrant guest) {
    { round.Enter(guest) } -> std::same_as<bool>;
};

} // namespace service
