#pragma once

// A table room that paces one kind of round: it waits for the seats whose turn it is, acts for computer
// players and for those who let the time run out, and otherwise lets the game proceed step by step.

#include "service/Context.h"
#include "service/tables/TableRoom.h"

namespace service {

template <Round R>
class GameRoom : public TableRoom {
protected:
    using Action = typename R::Action;
    using TableRoom::TableRoom;

    // Added to the time that a seat is told, for an answer that is still on its way.
    static constexpr double GraceSeconds = 0.5;

    // Looks at the round and shows its next step. Ends in ProceedAfter, Await or EndRound.
    virtual void Proceed() = 0;
    // Shows an action that the round has accepted, and gives the seconds that this takes.
    virtual double Announce(Seat& seat, const Action& action, Chips paid) = 0;

    // Deals a new round. False, with nothing done, when too few players are left for one.
    bool NewRound(const auto& stakes, auto deck) {
        const std::vector<Entrant> entrants = DealIn();
        if (entrants.empty())
            return false;
        context.random.Shuffle(deck);
        round.emplace(stakes, entrants, deck);
        return true;
    }

    void ProceedAfter(double seconds) {
        After(seconds, [this] { Proceed(); });
    }

    // Opens the seat's turn, or shortens it. Nothing makes it longer, or a seat could hold the table for
    // ever.
    void Await(Seat& seat, double seconds) {
        const core::CallbackScope& timer = turns[seat.number];
        After(seat.computer ? seat.computer->ThinkingSeconds(context.random) : seconds, timer.Owner(),
              [this, &seat] {
                  Submit(seat, seat.computer
                                   ? Decide(round->ViewOf(seat.number), *seat.computer, context.random)
                                   : round->DefaultAction(seat.number));
              });
    }

    bool IsAwaited(const Seat& seat) const { return turns.contains(seat.number); }

    // Does nothing out of turn, or for an action that the rules do not allow.
    void Submit(Seat& seat, const Action& action) {
        const Chips before = StackOf(seat);
        if (!IsAwaited(seat) || !round->Apply(seat.number, action))
            return;
        turns.erase(seat.number);
        const double seconds = Announce(seat, action, before - StackOf(seat));
        if (turns.empty())
            ProceedAfter(seconds);
    }

    // The running round, or the last one.
    std::optional<R> round;

private:
    static constexpr double LeavePauseSeconds = 0.8;

    Chips StackInRound(int seat) const final { return round->Stack(seat); }

    Chips ChipsInPlay() const final { return round->Finished() ? 0 : round->ChipsOffStacks(); }
    Chips LeaveRound(int seat) final {
        const Chips stack = round->Leave(seat);
        const std::vector<int> toAct = round->ToAct();
        const auto ended =
            std::erase_if(turns, [&](const auto& turn) { return !std::ranges::count(toAct, turn.first); });
        if (ended > 0 && turns.empty())
            ProceedAfter(LeavePauseSeconds);
        return stack;
    }

    // The timers of the open turns, by seat.
    std::map<int, core::CallbackScope> turns;
};

// Times travel as single-precision milliseconds.
constexpr float Milliseconds(double seconds) {
    return float(seconds * 1000);
}

} // namespace service
