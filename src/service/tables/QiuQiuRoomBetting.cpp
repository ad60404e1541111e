// A QiuQiu round from the shuffle until the hands are arranged.

#include "service/tables/QiuQiuRoom.h"

#include "core/Clock.h"

namespace service {

namespace wire = protocol::qiuqiu;
namespace {

using Phase = QiuQiuRound::Phase;

constexpr double ShuffleSeconds = 2;
constexpr double BetFlightSeconds = 0.6;
constexpr double CollectSeconds = 0.5;
// Added to the fixed half second for each bet, so four bets take 0.5 + 4 * 0.1 = 0.9 seconds to
// collect.
constexpr double CollectSecondsPerBet = 0.1;
constexpr double DealSecondsPerTile = 0.2;
constexpr double PickUpSeconds = 1.6;
constexpr double TurnSeconds = 15;
constexpr double ArrangeSeconds = 15;

// Counted from zero, so this is the fourth tile.
constexpr int LastTile = 3;
// The tables store a state with each tile, and never look at it.
constexpr int TileState = 0;

} // namespace

// The panel's slider reaches from below the smallest raise up to the whole stack, whatever there is to call.
// The amount is whole chips, as at every table.
void QiuQiuRoom::Raise(Seat& seat, double amount) {
    // The amount comes on top of what there is to call. With 200 to call, a smallest raise of
    // 1,000 and a stack of 1,500, an amount of 500 is lifted to 1,000 and costs 1,200; with a
    // stack of 1,200 or less the same request becomes an all-in. An amount above the stack is
    // dropped without an answer.
    const BetOptions options = round->OptionsOf(seat.number);
    const Chips stack = StackOf(seat);
    if (!options.canRaise || !IsWholeChips(amount) || amount > double(stack))
        return;
    const Chips raise = std::max(Chips(amount), options.minRaise);
    Submit(seat, {options.toCall + raise < stack ? Action::Raise : Action::AllIn, raise});
}

void QiuQiuRoom::StartRound() {
    // Building this message also settles the rule and the admin, so it has to precede the blinds.
    Broadcast(NewRoundMessage());
    After(ShuffleSeconds, [this] { TakeBlinds(); });
}

void QiuQiuRoom::TakeBlinds() {
    // If no round comes about, the attempt ends at once and no blinds are announced.
    if (!NewRound(QiuQiuStakesOf(terms, rule), rules::TileSet()))
        return EndRound(0);
    Message blinds = Build<wire::Blinds>();
    for (const auto& player : round->Players())
        AddRecord<wire::Blinds>(blinds, "seat"_f = player.seat, "conId"_f = seats.at(player.seat).connectId,
                                "stack"_f = double(player.stack), "blind"_f = double(player.bet));
    Broadcast(blinds);
    // Each blind is a bet on its way to the pot, so the first collection is timed by the number of
    // players.
    betsPlaced = round->LiveCount();
    firstUnpaidPot = 0;
    ProceedAfter(BetFlightSeconds);
}

// Carries out whatever phase the round has reached. Collecting and dealing advance the round and
// schedule the next call themselves, whereas betting and arranging wait for the seats. A round can
// arrive here already finished, when all but one have folded, and then goes through Showdown like
// any other.
void QiuQiuRoom::Proceed() {
    switch (round->CurrentPhase()) {
    case Phase::Collecting: return CollectBets();
    case Phase::Dealing: return DealTiles();
    case Phase::Betting: return AskSeats(TurnSeconds);
    case Phase::Arranging: return AskSeats(ArrangeSeconds);
    case Phase::Opening:
    case Phase::Finished: return Showdown();
    }
}

void QiuQiuRoom::CollectBets() {
    round->Advance();
    // Sent after the round has advanced, when the bets have become part of the pots; the last pot
    // is the one reported.
    Broadcast(PotMessage(*round, int(round->Pots().size()) - 1));
    const int bets = std::exchange(betsPlaced, 0);
    ProceedAfter(bets > 0 ? CollectSeconds + CollectSecondsPerBet * bets : 0);
}

void QiuQiuRoom::DealTiles() {
    // Read before the round advances, as the difference afterwards tells how many tiles were
    // dealt. For the last tile with five live players that gives 0.2 * 5 * 1 + 1.6 = 2.6 seconds.
    const int first = round->TilesDealt();
    round->Advance();
    SendViews([&](int viewer) { return DealMessage(*round, seats, first, viewer); });
    if (first == LastTile)
        ShowMissedTiles();
    ProceedAfter(DealSecondsPerTile * round->LiveCount() * (round->TilesDealt() - first) + PickUpSeconds);
}

// A VIP who folded early is shown the tile that they would have had; it is in nobody's hand. Nobody else who
// folded is dealt anything more, not even a tile face down.
void QiuQiuRoom::ShowMissedTiles() {
    for (const auto& player : round->Players()) {
        const Seat* seat = PlayerAt(player.seat);
        // VIP status is asked of the accounts at this moment rather than taken from the seat's own
        // field.
        if (!seat || player.live || seat->computer || !context.accounts.IsVip(seat->connectId))
            continue;
        SendTo(*seat, Build<wire::Missed>("pot"_f = int(round->Pots().size()), "conId"_f = seat->connectId,
                                          "seat"_f = seat->number, "tile"_f = player.tiles[LastTile],
                                          "state"_f = TileState));
    }
}

void QiuQiuRoom::AskSeats(double seconds) {
    // Holds the time that the players are shown, without the grace added below; ShowRunningRound
    // works out a newcomer's remaining time from it.
    turnEnds = core::Clock::Current().Now() + seconds;
    Broadcast(TurnMessage(*round, seats, seconds));
    for (const int number : round->ToAct())
        Await(seats.at(number), seconds + GraceSeconds);
}

double QiuQiuRoom::Announce(Seat& seat, const Action& action, Chips paid) {
    // The counter lands in the seat's Performance and is booked later by RecordPerformance, behind
    // the game's prefix. Arranging has no counter and is therefore broadcast directly.
    const auto tell = [&](const QString& counter, const Message& message) {
        seat.performance.counters << counter;
        Broadcast(message);
    };
    const auto stack = double(StackOf(seat));
    switch (action.kind) {
    case Action::Check:
        tell("xCheck", Build<wire::Checked>("seat"_f = seat.number, "name"_f = seat.firstname));
        break;
    case Action::Call:
        tell("xCall", Build<wire::Called>("seat"_f = seat.number, "stack"_f = stack,
                                          "amount"_f = double(paid), "name"_f = seat.firstname));
        break;
    case Action::Raise:
        tell("xRaise", Build<wire::Raised>("seat"_f = seat.number, "stack"_f = stack,
                                           "amount"_f = double(paid), "name"_f = seat.firstname));
        break;
    case Action::AllIn:
        tell("xAll", Build<wire::WentAllIn>("seat"_f = seat.number, "amount"_f = double(paid),
                                            "name"_f = seat.firstname));
        break;
    case Action::Fold:
        tell("xFold", Build<wire::Folded>("seat"_f = seat.number, "conId"_f = seat.connectId,
                                          "name"_f = seat.firstname));
        break;
    case Action::Arrange:
        Broadcast(Build<wire::Arranged>("seat"_f = seat.number, "conId"_f = seat.connectId,
                                        "name"_f = seat.firstname));
        break;
    }
    // Only actions that put chips on the table lengthen the next collection; a check adds nothing.
    betsPlaced += paid > 0 ? 1 : 0;
    return BetFlightSeconds;
}

} // namespace service
