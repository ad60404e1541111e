#pragma once

// A table room that paces one kind of round: it waits for the seats whose turn it is, acts for computer
// players and for those who let the time run out, and otherwise lets the game proceed step by step.
//
// A turn is either one seat's, which ends with its one action (Await), or a betting window for every place
// that the round names, guests included, which ends at one deadline (OpenWindow).

#include "service/tables/TableRoom.h"

namespace service {

// The running round of a room, or its last one. Unlike a bare optional it cannot be read before the room's
// first round: that throws, and closes the one room (whose stakes go home) instead of reading what is not
// there and stopping the service with every table in it.
template <class R>
class LastRound {
public:
    explicit operator bool() const { return round.has_value(); }
    R* operator->() { return &Get(); }
    const R* operator->() const { return &Get(); }
    R& operator*() { return Get(); }
    const R& operator*() const { return Get(); }
    // Whether a round has begun and has not finished.
    bool Running() const { return round && !round->Finished(); }

    template <class... Args>
    R& emplace(Args&&... args) {
        return round.emplace(std::forward<Args>(args)...);
    }

private:
    R& Get() { return const_cast<R&>(std::as_const(*this).Get()); }
    const R& Get() const {
        if (!round)
            throw std::logic_error("a table read its round before its first");
        return *round;
    }

    std::optional<R> round;
};

template <Round R>
class GameRoom : public TableRoom {
protected:
    using Action = typename R::Action;
    using TableRoom::TableRoom;

    // Added to the time that a seat is told, for an answer that is still on its way.
    static constexpr double GraceSeconds = 0.5;

    // Looks at the round and shows its next step. Ends in ProceedAfter, Await, OpenWindow or EndRound.
    virtual void Proceed() = 0;
    // Shows an action that the round has accepted, and gives the seconds that this takes.
    virtual double Announce(Seat& seat, const Action& action, Chips paid) = 0;

    // Deals a new round from the deck, shuffled; what follows the deck goes to the round's constructor too,
    // such as the banker's place. False, with nothing done, when too few players are left for one.
    bool NewRound(const auto& stakes, auto deck, const auto&... more) {
        const std::vector<Entrant> entrants = DealIn();
        if (entrants.empty())
            return false;
        context.random.Shuffle(deck);
        round.emplace(stakes, entrants, deck, more...);
        return true;
    }

    // The same for a round whose chance the game has drawn itself, such as dice thrown beforehand: the round
    // is made of the stakes, the entrants and then `drawn`.
    bool NewRoundWith(const auto& stakes, const auto&... drawn) {
        const std::vector<Entrant> entrants = DealIn();
        if (entrants.empty())
            return false;
        round.emplace(stakes, entrants, drawn...);
        return true;
    }

    void ProceedAfter(double seconds) {
        After(seconds, [this] { Proceed(); });
    }

    // Opens the seat's turn, or shortens it. Nothing makes it longer, or a seat could hold the table for
    // ever.
    void Await(Seat& seat, double seconds) {
        const int number = seat.number;
        After(seat.computer ? seat.computer->ThinkingSeconds(context.random) : seconds, turns[number].Owner(),
              [this, number] { ActFor(number); });
    }

    // Lets every place that the round names act until the deadline, when those that are not done get their
    // default action. Guests enter as they act (see OnPlaced), at a round that takes them.
    void OpenWindow(double seconds) {
        window.emplace();
        After(seconds, window->Owner(), [this] { CloseWindow(); });
        for (const int number : round->ToAct())
            if (Seat* seat = PlayerAt(number))
                AwaitInWindow(*seat);
        if (turns.empty() && !GuestsBet())
            CloseWindow();
    }

    bool IsAwaited(const Seat& seat) const { return turns.contains(seat.number); }
    bool IsWindowOpen() const { return window.has_value(); }

    // The handler of a seat's action in the round. It runs only while the round awaits that seat, or, at an
    // open betting window, a guest who may still enter it: so no message, whatever it is and whenever it
    // comes (before the table's first round, between rounds, as one ends), reaches a round that is not
    // running. Where the table expects an answer, `refuse` gives it to the rest.
    void OnAction(const protocol::MessageSpec& spec, SeatHandler act, SeatHandler refuse = {}) {
        OnSeated(spec, InTurn(std::move(act), std::move(refuse)));
    }
    // The same for a table where guests bet, with the answer to a member who has no place.
    void OnPlacedAction(const protocol::MessageSpec& spec, SeatHandler act, SeatHandler refuse,
                        MemberHandler unplaced) {
        OnPlaced(spec, InTurn(std::move(act), std::move(refuse)), std::move(unplaced));
    }

    // Does nothing out of turn, or for an action that the rules do not allow. A guest enters the round with
    // its first action that the round takes, and only then brings its chips: a refused one moves none.
    void Submit(Seat& seat, const Action& action) {
        const bool entering = seat.guest && !seat.inRound;
        const Chips brought = entering ? EnterGuest(seat) : 0;
        if (entering && brought <= 0)
            return;
        const Chips before = entering ? brought : StackOf(seat);
        if (!IsAwaited(seat) || !round->Apply(seat.number, action)) {
            if (entering) {
                round->Leave(seat.number);
                turns.erase(seat.number);
            }
            return;
        }
        if (entering)
            guestPlaces->BringIn(seat, brought);
        const double seconds = Announce(seat, action, before - StackOf(seat));
        if (window) {
            // A place in the window acts until the round has no more for it.
            if (!std::ranges::count(round->ToAct(), seat.number))
                turns.erase(seat.number);
            else if (seat.computer)
                AwaitInWindow(seat);
            announcing = std::max(announcing, seconds);
            if (turns.empty() && !GuestsBet())
                CloseWindow();
            return;
        }
        turns.erase(seat.number);
        if (turns.empty())
            ProceedAfter(seconds);
    }

    // The running round, or the last one.
    LastRound<R> round;

private:
    static constexpr double LeavePauseSeconds = 0.8;

    // No turn is open, nor a window, once a round has finished: the step that finishes it ends the last of
    // them (Submit, LeaveRound, CloseWindow), and none opens before the next round. Nor before the first. So
    // asking whether the round runs decides nothing today; it keeps a message from a round that has ended
    // should a game's step ever finish its round with a turn still open.
    bool MayAct(const Seat& seat) const {
        return round.Running() && (IsAwaited(seat) || (window && seat.guest && !seat.inRound));
    }

    SeatHandler InTurn(SeatHandler act, SeatHandler refuse) {
        return [this, act = std::move(act), refuse = std::move(refuse)](Seat& seat,
                                                                        const protocol::Fields& message) {
            if (MayAct(seat))
                act(seat, message);
            else if (refuse)
                refuse(seat, message);
        };
    }

    void ActFor(int number) {
        if (Seat* seat = PlayerAt(number))
            Submit(*seat, seat->computer ? Decide(round->ViewOf(number), *seat->computer, context.random)
                                         : round->DefaultAction(number));
    }

    // A computer player thinks again after each action; a person has no timer of their own.
    void AwaitInWindow(Seat& seat) {
        const int number = seat.number;
        core::CallbackScope& timer = turns[number];
        timer.DropAll();
        if (seat.computer)
            After(seat.computer->ThinkingSeconds(context.random), timer.Owner(),
                  [this, number] { ActFor(number); });
    }

    // Then a window waits for its deadline, whoever is done.
    bool GuestsBet() const { return GuestRound<R> && style.guestPlaces.first > 0; }

    // Gives the guest its place in the round and its turn in the window, and the stake that it is to bring;
    // 0, with nothing changed, where it may not enter.
    Chips EnterGuest(Seat& guest) {
        if constexpr (GuestRound<R>) {
            const Chips stake = guestPlaces->Stake(guest);
            if (!window || stake <= 0 || !guestPlaces->MayBet(guest) || HasChipsHeld(guest.connectId) ||
                !round->Enter({guest.number, stake, guest.vip}))
                return 0;
            turns[guest.number];
            return stake;
        } else {
            return 0;
        }
    }

    void CloseWindow() {
        window.reset();
        turns.clear();
        double seconds = std::exchange(announcing, 0);
        for (const int number : round->ToAct())
            if (Seat* seat = PlayerAt(number)) {
                const Action action = round->DefaultAction(number);
                const Chips before = StackOf(*seat);
                if (round->Apply(number, action))
                    seconds = std::max(seconds, Announce(*seat, action, before - StackOf(*seat)));
            }
        ProceedAfter(seconds);
    }

    Chips StackInRound(int seat) const final { return round->Stack(seat); }

    Chips ChipsInPlay() const final { return round->Finished() ? 0 : round->ChipsOffStacks(); }
    // A round against the house or a bank decides every hand at once, whoever is there to see it: so a
    // leaver's place stays in it as a seat that stays would, with the default for what it had yet to do, and
    // its chips go home once the round is decided. A banked round, which would ask the hand again in its
    // later steps, is told that the seat has gone. From any other round the seat leaves now, and takes along
    // what the round gives it: every round's Leave hands over all that the seat has in it, so nothing is
    // held. The default action also ends the leaver's turn in a betting window: else whoever sits down in the
    // place before the window closes would act there, in this round and with the leaver's chips.
    Departure LeaveRound(int seat) final {
        Departure departure;
        if (!(GuestRound<R> || BankedRound<R>) || round->Finished())
            departure.taken = round->Leave(seat);
        else {
            departure.held = true;
            if (std::ranges::count(round->ToAct(), seat))
                round->Apply(seat, round->DefaultAction(seat));
            if constexpr (BankedRound<R>)
                departure.taken = round->Leave(seat);
        }
        const std::vector<int> toAct = round->ToAct();
        const auto ended =
            std::erase_if(turns, [&](const auto& turn) { return !std::ranges::count(toAct, turn.first); });
        if (ended == 0 || !turns.empty())
            return departure;
        if (!window)
            ProceedAfter(LeavePauseSeconds);
        else if (!GuestsBet())
            After(LeavePauseSeconds, window->Owner(), [this] { CloseWindow(); });
        return departure;
    }

    // The timers of the open turns, by place.
    std::map<int, core::CallbackScope> turns;
    // The deadline of the open betting window.
    std::optional<core::CallbackScope> window;
    // The longest that an action in the window takes to show.
    double announcing = 0;
};

// Times travel as single-precision milliseconds.
constexpr float Milliseconds(double seconds) {
    return float(seconds * 1000);
}

} // namespace service
