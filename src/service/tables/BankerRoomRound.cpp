// A banker round from the countdown to the last chip. The tables keep no phase and never wait, so every pause
// here is the length of an animation there.

#include "service/tables/BankerRoom.h"

#include "protocol/tables/Banker.h"

namespace service {
namespace {

namespace wire = protocol::banker;

using Phase = BankerRound::Phase;

constexpr int CountSeconds = 4;
constexpr double ShuffleSeconds = 3.5;
constexpr double BetSeconds = 10;
constexpr double ReadySeconds = 10;
constexpr double BetFlightSeconds = 1.2;
constexpr double ReadySignSeconds = 0.5;
constexpr double FinishSeconds = 2.5;

// How long the blind chips and the first deal take to show, by the number of hands dealt.
double BlindDealSeconds(BankerGame game, int hands) {
    // Four hands take 3.1 + 0.6 * 4 = 5.5 seconds at Bandar QiuQiu and 4.1 + 0.3 * 4 = 5.3 at
    // Bandar Ceme.
    return game == BankerGame::BQiu ? 3.1 + 0.6 * hands : 4.1 + 0.3 * hands;
}

// `tiles` is the number of new tiles per hand and counts at Bandar QiuQiu alone: four hands with
// two new tiles take 1 + 0.2 * 4 * 2 = 2.6 seconds.
double LastDealSeconds(BankerGame game, int hands, int tiles) {
    return game == BankerGame::BQiu ? 1 + 0.2 * hands * tiles : 2.5 + 0.3 * hands;
}

} // namespace

// Deal runs 4 + 3.5 = 7.5 seconds after this call and reads the seats, the bank and the VIP
// standing itself, so changes during the countdown still count for the round.
void BankerRoom::StartRound() {
    Broadcast(Build<wire::Countdown>(true, "seconds"_f = CountSeconds));
    After(CountSeconds, [this] {
        Broadcast(Build<wire::NewRound>("new round"_f = true));
        After(ShuffleSeconds, [this] { Deal(); });
    });
}

void BankerRoom::Deal() {
    BankerStakes stakes = BankerStakesOf(game, terms);
    // `pirit` holds members while the round wants seat numbers. VIP standing is checked at the
    // deal, so a member who has lost it by then is left out though still in the set.
    for (const auto& [number, seat] : seats)
        if (pirit.contains(seat.connectId) && context.accounts.IsVip(seat.connectId))
            stakes.pirit.push_back(number);
    const int banker = bank->Choose(seats, [this](const Seat& seat) { return MayBank(seat); });
    // A refused round ends at once, before anything reads `round` or shows a deal.
    if (!NewRound(stakes, rules::TileSet(), banker))
        return EndRound(0);
    round->Advance();
    SendViews([this](int viewer) {
        return BlindMessage(BankerTable{*round, game, seats}, viewer, BetSeconds, BuyDealer(terms));
    });
    // The house is not among the players but is dealt a hand: three players against the house make
    // four hands, and three with one of them banking make three.
    const int hands = int(round->Players().size()) + (round->Banker() == HousePlace ? 1 : 0);
    AskSeats(BlindDealSeconds(game, hands), BetSeconds);
}

void BankerRoom::AskSeats(double delay, double seconds) {
    After(delay, [this, seconds] {
        // Asked when the delay is over, so it goes by who still has to act then; with nobody left
        // the round moves on without a window.
        if (round->ToAct().empty())
            return Proceed();
        // The tables are told the time without the grace, which leaves room for an answer sent at
        // the last moment.
        OpenWindow(seconds + GraceSeconds);
    });
}

void BankerRoom::Bet(Seat& seat, int choice) {
    // `choice` comes from the player, so it must match a bet that the round offers this seat now;
    // otherwise the seat alone is answered and the round stays as it was.
    const auto legal = round->LegalActions(seat.number);
    const bool offered = std::ranges::any_of(
        legal, [&](const Action& action) { return action.kind == Action::Bet && action.choice == choice; });
    if (!offered)
        return RefuseBet(seat);
    Submit(seat, {Action::Bet, choice});
}

void BankerRoom::RefuseBet(const Seat& seat) {
    SendTo(seat, Build<wire::Bet>(false, "stack"_f = double(StackOf(seat))));
}

// Bandar QiuQiu's split must be the seat's own four tiles; until it is, the time runs and then the best split
// is taken.
void BankerRoom::Ready(Seat& seat, const protocol::Fields& message) {
    Action ready{Action::Ready};
    if (game == BankerGame::BQiu)
        std::ranges::copy(message.Ints("tile"), ready.tiles.begin());
    Submit(seat, ready);
}

// Returns how long the sign or the flying chips take to show. The ready sign carries no tiles, so
// a split stays unknown to the other seats.
double BankerRoom::Announce(Seat& seat, const Action& action, Chips paid) {
    if (action.kind == Action::Ready) {
        Broadcast(Build<wire::Ready>("seat"_f = seat.number, "id"_f = seat.id, "conId"_f = seat.connectId));
        return ReadySignSeconds;
    }
    const BankerRound::Player& player = *round->Find(seat.number);
    Broadcast(Build<wire::Bet>(true, "seat"_f = seat.number, "id"_f = seat.id, "conId"_f = seat.connectId,
                               "stack"_f = double(player.stack), "amount"_f = double(paid),
                               "stake"_f = double(player.stake), "all-in"_f = action.choice == Action::AllIn,
                               "check"_f = paid == 0));
    return BetFlightSeconds;
}

void BankerRoom::Proceed() {
    switch (round->CurrentPhase()) {
    case Phase::LastDeal: return DealLast();
    case Phase::Betting: return AskSeats(0, BetSeconds);
    case Phase::Ready: return AskSeats(0, ReadySeconds);
    case Phase::Opening: return Open();
    default: return;
    }
}

void BankerRoom::DealLast() {
    // Taken before Advance deals, since the difference afterwards is the number of new tiles per
    // hand.
    const int first = round->TilesDealt();
    round->Advance();
    SendViews([this](int viewer) {
        return LastTileMessage(BankerTable{*round, game, seats}, viewer, ReadySeconds);
    });
    const int hands = int(round->Players().size()) + (round->Banker() == HousePlace ? 1 : 0);
    AskSeats(LastDealSeconds(game, hands, round->TilesDealt() - first), ReadySeconds);
}

void BankerRoom::Open() {
    // Read before Advance settles the hands, as OpenMessage starts from the bank as it was before
    // the payments. The house has no stack to show and counts as 0.
    const Chips bankBefore = round->Banker() == HousePlace ? 0 : round->Stack(round->Banker());
    Chips staked = 0;
    for (const BankerRound::Player& player : round->Players())
        staked += player.stake;
    round->Advance();
    for (const BankerHand& hand : round->Hands())
        if (Seat* seat = PlayerAt(hand.seat)) {
            // The banker meets several hands at once, so `won` decides for it: above 0 is a win, 0
            // or less a loss, and never a split. The others go by their own outcome.
            const bool isBank = hand.seat == round->Banker();
            const bool won = isBank ? hand.won > 0 : hand.result.outcome == rules::BankerResult::Win;
            seat->performance.result = won ? Performance::Result::Win
                                       : hand.result.outcome == rules::BankerResult::Draw && !isBank
                                           ? Performance::Result::Split
                                           : Performance::Result::Lose;
            seat->performance.won = std::max<Chips>(hand.won, 0);
        }
    // Stored before it is shown, so that no crash can take back a result that the players have seen.
    Conclude(staked);
    Broadcast(OpenMessage(BankerTable{*round, game, seats}, bankBefore));
    After(OpeningSeconds(*round), [this] {
        Broadcast(Build<wire::Finished>());
        EndRound(FinishSeconds);
    });
}

} // namespace service
