// A Hold'em hand, from the countdown before it to its last payout.

#include "service/tables/HoldemRoom.h"

#include "core/Clock.h"
#include "protocol/tables/Holdem.h"

namespace service {

namespace wire = protocol::holdem;
namespace {

using Phase = HoldemRound::Phase;
using rules::CardUtilRm::EncodeCard;

// The table counts down, then gathers and riffles the cards.
constexpr int CountdownSeconds = 3;
constexpr double ShuffleSeconds = 2.4;
// The blinds fly, each card is dealt, and the player's own turn face up.
constexpr double BlindSeconds = 0.5;
constexpr double SecondsPerCard = 0.1;
constexpr double AfterDealSeconds = 0.8;
constexpr double TurnSeconds = 15;
constexpr double BetFlightSeconds = 0.7;
constexpr double WordSeconds = 0.5;
// The bets jump into the pot one chip after the other.
constexpr double CollectSeconds = 0.7;
constexpr double CollectSecondsPerChip = 0.025;
constexpr double NothingToCollectSeconds = 0.3;
constexpr double BoardSeconds = 0.9;
constexpr double OpenSeconds = 2.6;
constexpr double SpreadSeconds = 1.6;
constexpr double PaySeconds = 2.6;
// Chips for the same seats may set off while the earlier ones are still landing.
constexpr double PayAgainSeconds = 1.4;
// The last chips land, and the win counter slides into the seat.
constexpr double LastPaySeconds = 3.6;
constexpr double RestSeconds = 2;

// A seat's bet shows this many chips at most; a call or raise adds three, an all-in five.
constexpr int MaxChipsOnBet = 10;
constexpr int ChipsPerBet = 3;
constexpr int ChipsPerAllIn = 5;

// What every other seat's hole cards read as: two cards that are none of the deck.
const QString HiddenCards = QString::fromStdString(EncodeCard(rules::Cards(2)));

} // namespace

void HoldemRoom::StartRound() {
    Broadcast(Build<wire::Countdown>(true, "seconds"_f = CountdownSeconds));
    After(CountdownSeconds, [this] {
        Broadcast(Build<wire::NewHand>("new hand"_f = true));
        After(ShuffleSeconds, [this] { Deal(); });
    });
}

void HoldemRoom::Deal() {
    if (!NewRound(Stakes(), rules::CardDeck()))
        return EndRound(0);
    SendViews([this](int viewer) { return DealMessage(viewer); });
    const int players = int(round->Players().size());
    chipsOnBets = ChipsPerBet * players;
    ProceedAfter(BlindSeconds + SecondsPerCard * HoldemRound::HoleCards * players + AfterDealSeconds);
}

Message HoldemRoom::DealMessage(int viewer) const {
    Message deal = Build<wire::Deal>(0.0f, "blind"_f = double(Stakes().blind));
    for (const auto& player : round->Players())
        if (const auto seat = seats.find(player.seat); seat != seats.end() && seat->second.inRound)
            AddRecord<wire::Deal>(deal, "seat"_f = player.seat, "id"_f = seat->second.id,
                                  "conId"_f = seat->second.connectId, "stack"_f = double(player.stack),
                                  "cards"_f = player.seat == viewer
                                                  ? QString::fromStdString(EncodeCard(player.hole))
                                                  : HiddenCards);
    return deal;
}

void HoldemRoom::Proceed() {
    switch (round->CurrentPhase()) {
    case Phase::Betting: return AskSeat();
    case Phase::Collecting: return CollectBets();
    case Phase::Dealing: return DealBoard();
    case Phase::Opening:
    case Phase::Finished: return Showdown();
    }
}

void HoldemRoom::AskSeat() {
    Seat& seat = seats.at(round->ToAct().front());
    const HoldemView view = round->ViewOf(seat.number);
    const BetOptions& options = view.options;
    Broadcast(Build<wire::Turn>(
        "seat"_f = seat.number, 0, "conId"_f = seat.connectId, "stack"_f = double(view.stack),
        "to call"_f = double(options.toCall), "smallest raise"_f = double(options.minRaise),
        "check"_f = options.canCheck, "call"_f = options.canCall, "raise"_f = options.canRaise,
        "all-in"_f = options.canAllIn, "fold"_f = options.canFold, "time"_f = Milliseconds(TurnSeconds)));
    Await(seat, TurnSeconds + GraceSeconds);
}

// The action, and an amount for a raise: on top of the call, whole, and no more than the stack.
void HoldemRoom::Bet(Seat& seat, const protocol::Fields& message) {
    // As the table numbers them, from 1.
    static constexpr std::array kinds{HoldemAction::Fold, HoldemAction::Check, HoldemAction::Call,
                                      HoldemAction::Raise, HoldemAction::AllIn};
    const HoldemAction::Kind chosen = kinds.at(std::size_t(message.Int("action", 1, int(kinds.size())) - 1));
    if (chosen != HoldemAction::Raise)
        return Submit(seat, {chosen});
    const double amount = message.Double("raise");
    if (!IsWholeChips(amount) || amount > double(StackOf(seat)))
        return;
    Submit(seat, {HoldemAction::Raise, Chips(amount)});
}

double HoldemRoom::Announce(Seat& seat, const Action& action, Chips paid) {
    const auto stack = double(StackOf(seat));
    const auto tossed = [&](int chips) {
        chipsOnBets += chips;
        return BetFlightSeconds;
    };
    switch (action.kind) {
    case Action::Check:
        Broadcast(Build<wire::Checked>("seat"_f = seat.number, 0, "conId"_f = seat.connectId));
        return WordSeconds;
    case Action::Fold:
        Broadcast(Build<wire::Folded>("seat"_f = seat.number, 0, "conId"_f = seat.connectId));
        return WordSeconds;
    case Action::Call:
        Broadcast(Build<wire::Called>("seat"_f = seat.number, 0, "conId"_f = seat.connectId,
                                      "stack"_f = stack, "amount"_f = double(paid)));
        return tossed(ChipsPerBet);
    case Action::Raise:
        Broadcast(Build<wire::Raised>("seat"_f = seat.number, 0, "conId"_f = seat.connectId,
                                      "stack"_f = stack, "amount"_f = double(paid)));
        return tossed(ChipsPerBet);
    case Action::AllIn:
        Broadcast(Build<wire::WentAllIn>("seat"_f = seat.number, 0, "conId"_f = seat.connectId,
                                         "amount"_f = double(paid)));
        return tossed(ChipsPerAllIn);
    }
    return 0;
}

void HoldemRoom::CollectBets() {
    const int street = round->Street();
    round->Advance();
    const int pot = PotIndex(street);
    Message message = Build<wire::Pot>("pot"_f = pot);
    for (const SidePot& side : round->Pots().back())
        AddRecord<wire::Pot>(message, "amount"_f = double(side.amount));
    AddRecord<wire::Pot>(message, "amount"_f = PotTotals()[std::size_t(pot)]);
    Broadcast(message);
    const int chips = std::min(std::exchange(chipsOnBets, 0), MaxChipsOnBet * HoldemRound::MaxPlayers);
    const bool anyBet = !round->Pots().back().empty();
    ProceedAfter(anyBet ? CollectSeconds + CollectSecondsPerChip * chips : NothingToCollectSeconds);
}

void HoldemRoom::DealBoard() {
    const std::size_t before = round->Board().size();
    round->Advance();
    const rules::Cards board = round->Board();
    Message message = Build<wire::Board>();
    for (std::size_t i = before; i < board.size(); ++i)
        AddRecord<wire::Board>(message, "rank"_f = board[i].Rank(), "suit"_f = board[i].Suit());
    Broadcast(message);
    ProceedAfter(BoardSeconds + SecondsPerCard * double(board.size() - before));
}

void HoldemRoom::Showdown() {
    const Chips pot = round->ChipsOffStacks();
    round->Advance();
    NoteWinnings(seats, round->Payouts());
    Conclude(pot);
    // Whoever is left alone wins without showing anything.
    if (!round->IsShowdown())
        return PayOut(0, -1);
    Broadcast(OpenMessage());
    After(OpenSeconds, [this] { PayOut(0, -1); });
}

Message HoldemRoom::OpenMessage() const {
    Message message = Build<wire::Open>("board"_f = QString::fromStdString(EncodeCard(round->Board())));
    for (const auto& player : round->Players())
        if (const auto seat = seats.find(player.seat);
            player.live && seat != seats.end() && seat->second.inRound)
            AddRecord<wire::Open>(message, "seat"_f = player.seat, "id"_f = seat->second.id,
                                  "conId"_f = seat->second.connectId,
                                  "cards"_f = QString::fromStdString(EncodeCard(player.hole)));
    return message;
}

// `spreadPot` is the last of the table's pots that was spread out into its side pots.
void HoldemRoom::PayOut(std::size_t index, int spreadPot) {
    const auto& payouts = round->Payouts();
    if (index == payouts.size())
        return After(LastPaySeconds, [this] { WindUp(); });
    const Payout& payout = payouts[index];
    const int pot = PotIndex(payout.pot);
    std::size_t sides = 0;
    for (int street = 0; street < std::ssize(round->Pots()); ++street)
        sides += PotIndex(street) == pot ? round->Pots()[street].size() : 0;
    if (pot != spreadPot && sides > 1) {
        Broadcast(Build<wire::Spread>("pot"_f = pot));
        return After(SpreadSeconds, [this, index, pot] { PayOut(index, pot); });
    }

    // A winner who has left in the meantime has taken the chips along, and the seat may be somebody else's.
    const int side = SideIndex(payout.pot, payout.side);
    Message message = Build<wire::Split>();
    for (const Payment& share : payout.shares)
        if (PlayerAt(share.seat))
            AddRecord<wire::Split>(message, "pot"_f = pot, "side pot"_f = side,
                                   "amount"_f = double(share.amount), "seat"_f = share.seat,
                                   "stack"_f = double(share.stackAfter));
    if (payout.shares.size() == 1 && message.Count() > 0)
        message =
            Build<wire::Win>("pot"_f = pot, "side pot"_f = side, "amount"_f = double(payout.shares[0].amount),
                             "seat"_f = payout.shares[0].seat,
                             "stack"_f = double(payout.shares[0].stackAfter), "returned"_f = payout.returned);
    if (message.Count() > 0)
        Broadcast(message);
    const bool sameAgain =
        index + 1 < payouts.size() &&
        std::ranges::equal(payout.shares, payouts[index + 1].shares, {}, &Payment::seat, &Payment::seat);
    After(sameAgain ? PayAgainSeconds : PaySeconds,
          [this, index, spreadPot] { PayOut(index + 1, spreadPot); });
}

void HoldemRoom::WindUp() {
    Broadcast(Build<wire::Finish>());
    EndRound(RestSeconds);
}

} // namespace service
