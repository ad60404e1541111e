// A banker round from the countdown to the last chip. The tables keep no phase and never wait, so every pause
// here is the length of an animation there.

#include "service/tables/BankerRoom.h"

#include "protocol/tables/Banker.h"

namespace service {
namespace {

namespace wire = protocol::banker;

using Phase = BankerRound::Phase;
using namespace rules::CardUtil;

constexpr int CountSeconds = 4;
constexpr double ShuffleSeconds = 3.5;
constexpr double BetSeconds = 10;
constexpr double ReadySeconds = 10;
constexpr double BetFlightSeconds = 1.2;
constexpr double ReadySignSeconds = 0.5;
constexpr double LongestOpening = 25;
constexpr double FinishSeconds = 2.5;

// How long the blind chips and the first deal take to show, by the number of hands dealt.
double BlindDealSeconds(BankerGame game, int hands) {
    return game == BankerGame::BQiu ? 3.1 + 0.6 * hands : 4.1 + 0.3 * hands;
}

double LastDealSeconds(BankerGame game, int hands, int tiles) {
    return game == BankerGame::BQiu ? 1 + 0.2 * hands * tiles : 2.5 + 0.3 * hands;
}

} // namespace

void BankerRoom::StartRound() {
    Broadcast(Build<wire::Countdown>(true, "seconds"_f = CountSeconds));
    After(CountSeconds, [this] {
        Broadcast(Build<wire::NewRound>("new round"_f = true));
        After(ShuffleSeconds, [this] { Deal(); });
    });
}

void BankerRoom::Deal() {
    BankerStakes stakes = Stakes();
    for (const auto& [number, seat] : seats)
        if (pirit.contains(seat.connectId) && context.accounts.IsVip(seat.connectId))
            stakes.pirit.push_back(number);
    const int banker = bank->Choose(seats, [this](const Seat& seat) { return MayBank(seat); });
    if (!NewRound(stakes, rules::TileSet(), banker))
        return EndRound(0);
    round->Advance();
    SendViews([this](int viewer) { return BlindMessage(viewer); });
    const int hands = int(round->Players().size()) + (round->Banker() == HousePlace ? 1 : 0);
    AskSeats(BlindDealSeconds(game, hands), BetSeconds);
}

// Only its own tiles, the banker's too when it banks, and at Bandar Ceme every first tile but the banker's.
int BankerRoom::FaceFor(int viewer, int seat, int tile) const {
    const bool own = viewer == seat && seat != HousePlace;
    const bool shown = game == BankerGame::BCeme && seat != round->Banker() && tile == 0;
    return own || shown ? round->TilesOf(seat)[tile] : rules::hiddenTile;
}

Message BankerRoom::BlindMessage(int viewer) const {
    const int banker = round->Banker();
    const Seat* bank = InRound(banker);
    const auto bets = round->Bets();
    Message message = Begin(game == BankerGame::BQiu ? wire::BlindQiu : wire::BlindCeme);
    message.Add(banker, bank ? bank->id : 0, bank ? bank->connectId : QString(), Milliseconds(BetSeconds),
                double(round->Stakes().blind), double(bets[0]), double(bets[1]), double(bets[2]),
                double(bets[3]), double(BuyDealer()));
    const auto add = [&](int seat, int id, const QString& connectId, Chips stack, Chips blind) {
        message.Add(seat, id, connectId, double(stack), double(blind),
                    round->CanAllIn(seat) && seat != banker);
        for (int tile = 0; tile < round->TilesDealt(); ++tile)
            message.Add(FaceFor(viewer, seat, tile));
    };
    for (const BankerRound::Player& player : round->Players())
        if (const Seat* seat = InRound(player.seat))
            add(player.seat, seat->id, seat->connectId, player.stack, player.stake);
    if (!bank)
        add(HousePlace, 0, QString(), 0, 0);
    return message;
}

void BankerRoom::AskSeats(double delay, double seconds) {
    After(delay, [this, seconds] {
        if (round->ToAct().empty())
            return Proceed();
        OpenWindow(seconds + GraceSeconds);
    });
}

void BankerRoom::Bet(Seat& seat, int choice) {
    const auto legal = round->LegalActions(seat.number);
    const bool offered = std::ranges::any_of(
        legal, [&](const Action& action) { return action.kind == Action::Bet && action.choice == choice; });
    if (!IsAwaited(seat) || !offered)
        return SendTo(seat, Build<wire::Bet>(false, "stack"_f = double(StackOf(seat))));
    Submit(seat, {Action::Bet, choice});
}

// Bandar QiuQiu's split must be the seat's own four tiles; until it is, the time runs and then the best split
// is taken.
void BankerRoom::Ready(Seat& seat, const protocol::Fields& message) {
    Action ready{Action::Ready};
    if (game == BankerGame::BQiu)
        std::ranges::copy(message.Ints("tile"), ready.tiles.begin());
    Submit(seat, ready);
}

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
    const int first = round->TilesDealt();
    round->Advance();
    SendViews([&](int viewer) { return LastCardMessage(viewer, ReadySeconds); });
    const int hands = int(round->Players().size()) + (round->Banker() == HousePlace ? 1 : 0);
    AskSeats(LastDealSeconds(game, hands, round->TilesDealt() - first), ReadySeconds);
}

Message BankerRoom::LastCardMessage(int viewer, double seconds) const {
    Message message = Begin(game == BankerGame::BQiu ? wire::LastTileQiu : wire::LastTileCeme);
    message.Add(Milliseconds(seconds));
    const int banker = round->Banker();
    const auto readies = [&](int seat) { return std::ranges::count(round->Stakes().pirit, seat) > 0; };
    if (game == BankerGame::BQiu) {
        const int first = round->Stakes().vip ? 2 : 3;
        const auto add = [&](int seat, int id, const QString& connectId) {
            message.Add(seat, id, connectId);
            for (int tile = first; tile < round->TilesDealt(); ++tile)
                message.Add(FaceFor(viewer, seat, tile));
        };
        for (const BankerRound::Player& player : round->Players())
            if (const Seat* seat = InRound(player.seat))
                add(player.seat, seat->id, seat->connectId);
        if (banker == HousePlace)
            add(HousePlace, 0, QString());
        return message;
    }
    const Seat* bank = InRound(banker);
    message.Add(banker, bank ? bank->id : 0, bank ? bank->connectId : QString(), readies(banker),
                FaceFor(viewer, banker, 0), FaceFor(viewer, banker, 1));
    for (const BankerRound::Player& player : round->Players())
        if (const Seat* seat = InRound(player.seat); seat && player.seat != banker)
            message.Add(player.seat, seat->id, seat->connectId, readies(player.seat),
                        FaceFor(viewer, player.seat, 0), FaceFor(viewer, player.seat, 1));
    return message;
}

void BankerRoom::Open() {
    const Chips bankBefore = round->Banker() == HousePlace ? 0 : round->Stack(round->Banker());
    Chips staked = 0;
    for (const BankerRound::Player& player : round->Players())
        staked += player.stake;
    round->Advance();
    for (const BankerHand& hand : round->Hands())
        if (Seat* seat = PlayerAt(hand.seat)) {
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
    Broadcast(OpenMessage(bankBefore));
    After(OpeningSeconds(), [this] {
        Broadcast(Build<wire::Finished>());
        EndRound(FinishSeconds);
    });
}

Message BankerRoom::OpenMessage(Chips bankBefore) const {
    const int banker = round->Banker();
    const Seat* bank = InRound(banker);
    Chips won = 0, paid = 0;
    for (const BankerHand& hand : round->Hands())
        if (hand.seat != banker) {
            won += hand.result.outcome == rules::BankerResult::Lose ? hand.stake : 0;
            paid += hand.won;
        }
    // A banker who has left still banks this round.
    const bool seatBanks = banker != HousePlace;
    const Chips bankAfter = seatBanks ? round->Stack(banker) : 0;
    Message message = Begin(game == BankerGame::BQiu ? wire::OpenQiu : wire::OpenCeme);
    message.Add(banker, bank ? bank->id : 0, bank ? bank->connectId : QString(), double(bankBefore),
                double(bankAfter), double(won), double(paid));
    // What the banker holds once each hand before it has been paid.
    Chips bankSoFar = bankBefore;
    for (const BankerHand& hand : round->Hands()) {
        const bool isBank = hand.seat == banker;
        const Seat* seat = InRound(hand.seat);
        if (!isBank && seatBanks)
            bankSoFar += hand.result.outcome == rules::BankerResult::Lose ? hand.stake : -hand.won;
        // A leaver's place may have a newcomer by now, who must not be shown the leaver's chips.
        if (!seat && !isBank)
            continue;
        const auto& [a, b, c, d] = hand.tiles;
        const bool wins = hand.result.outcome == rules::BankerResult::Win;
        const auto common = [&] {
            message.Add(hand.seat, seat ? seat->id : 0, seat ? seat->connectId : QString());
        };
        // A banker who has left may have a newcomer in its seat by now, whose own chips stay shown there.
        const auto holder = seats.find(hand.seat);
        const bool newcomer = isBank && !bank && holder != seats.end();
        const double inHand = double(newcomer ? holder->second.stack : isBank ? bankAfter : hand.stackAfter);
        const double dealerInHand = double(isBank ? bankAfter : bankSoFar);
        if (game == BankerGame::BQiu) {
            common();
            message.Add(a, b, c, d, GetPairValue(a, b), GetPairValue(c, d), GetComValue(hand.tiles),
                        int(GetQiuSpecial(hand.tiles)), hand.result.outcome == rules::BankerResult::Draw,
                        hand.result.multiple, double(hand.stake), double(wins ? hand.won : 0),
                        double(hand.returned), inHand, dealerInHand);
        } else {
            const rules::CemeHand ceme = rules::CemeHandOf(a, b);
            common();
            message.Add(a, b, GetPairValue(a, b), ceme.rank == rules::CemeRank::Six,
                        ceme.rank == rules::CemeRank::Twin, hand.result.multiple, double(hand.stake),
                        double(wins ? hand.won : 0), double(hand.returned), inHand, dealerInHand);
        }
    }
    return message;
}

// The opening, the banker's collection, the draws and the payouts, one after the other.
double BankerRoom::OpeningSeconds() const {
    int losers = 0, draws = 0, winners = 0;
    for (const BankerHand& hand : round->Hands()) {
        if (hand.seat == round->Banker())
            continue;
        losers += hand.result.outcome == rules::BankerResult::Lose ? 1 : 0;
        draws += hand.result.outcome == rules::BankerResult::Draw ? 1 : 0;
        winners += hand.result.outcome == rules::BankerResult::Win ? 1 : 0;
    }
    double seconds = 3 + 0.8 * double(round->Hands().size());
    seconds += losers > 0 ? 2.5 + 0.5 * losers : 0;
    seconds += draws > 0 ? 2 : 0;
    seconds += winners > 0 ? 7 + winners : 0;
    return std::min(seconds, LongestOpening);
}

} // namespace service
