// A Bandar Dadu round as the tables see it. Each pause is the length of the animation that its message
// starts.

#include "service/tables/BDaduRoom.h"

namespace service {
namespace {

namespace wire = protocol::bdadu;

// The dice go back to the bowl, and the board is cleared.
constexpr double ResetSeconds = 2;
constexpr int BetSeconds = 15;
constexpr int RecordedVariants = 5;
// The tumble, the settling move and a breath.
constexpr double RollSeconds = 0.8 + 0.7 + 0.5;
constexpr double CelebrationSeconds = 3;
// A chip's hop to the banker, and the gap between two of them.
constexpr double GatherFlightSeconds = 0.5;
constexpr double GatherGapSeconds = 0.025;
// An area keeps this many chips; an own bet is drawn with ten.
constexpr int StackLimit = 11;
constexpr int OwnBetChips = 10;
// The banker's chips to a winning area: a second's flight, and a gap; the next area's a second later.
constexpr double BankerFlightSeconds = 1;
constexpr double BankerGapSeconds = 0.025;
constexpr int ChipsPerWinner = 5;
// Before the first payout and after the last.
constexpr double PayoutPauseSeconds = 1;
// The winners of one area, half a second apart, each with a hop and then a second's flight to the seat.
constexpr double WinnerGapSeconds = 0.5;
constexpr double PayoutHopSeconds = 0.5;
constexpr double PayoutChipGapSeconds = 0.1;
constexpr double PayoutFlightSeconds = 1;
constexpr double PauseSeconds = 1.5;
constexpr double Margin = 0.3;

// The chips that the tables draw on one area for its bets, at the most.
int ChipsOn(int bets) {
    return std::min(StackLimit, OwnBetChips * bets);
}

double GatherSeconds(const BDaduRound& round) {
    int chips = 0;
    for (const int kind : round.Result()->losingKinds)
        chips += ChipsOn(
            int(std::ranges::count(round.Bets(), kind, [](const auto& placed) { return placed.bet.kind; })));
    return chips == 0 ? 0 : GatherFlightSeconds + GatherGapSeconds * (chips - 1) + Margin;
}

double PayoutSeconds(const BDaduRound& round) {
    std::map<int, int> winners;
    for (const BDaduWinning& winning : round.Result()->winnings)
        ++winners[winning.kind];
    if (winners.empty())
        return 0;
    double bankerDone = 0, paying = 0;
    for (int group = 0; const auto& [kind, count] : winners) {
        const int onArea = ChipsOn(count);
        const int brought = std::max(ChipsPerWinner, ChipsPerWinner * count - onArea);
        bankerDone = std::max(bankerDone, group++ + BankerFlightSeconds + BankerGapSeconds * (brought - 1));
        const int lastTakes = onArea + brought - ChipsPerWinner * (count - 1);
        paying += WinnerGapSeconds * (count - 1) + PayoutHopSeconds +
                  PayoutChipGapSeconds * (std::max(ChipsPerWinner, lastTakes) - 1);
    }
    return bankerDone + PayoutPauseSeconds + paying + PayoutFlightSeconds + PayoutPauseSeconds + Margin;
}

} // namespace

void BDaduRoom::StartRound() {
    Broadcast(Build<wire::Reset>("new round"_f = true));
    After(ResetSeconds, [this] { OpenBetting(); });
}

// The dice are thrown before the betting opens, and stay with the round until it closes.
void BDaduRoom::OpenBetting() {
    const rules::DiceRoll roll{
        {context.random.Int(1, 6), context.random.Int(1, 6), context.random.Int(1, 6)}};
    for (int& variant : variants)
        variant = context.random.Int(0, RecordedVariants - 1);
    bettors.clear();
    if (!NewRoundWith(Stakes(), roll))
        return EndRound(PauseSeconds);
    Broadcast(Build<wire::Betting>("seconds"_f = BetSeconds, 0.0, 0.0));
    OpenWindow(BetSeconds + GraceSeconds);
}

void BDaduRoom::Bet(Seat& place, const protocol::Fields& message) {
    const int kind = message.Int("kind");
    const double stake = message.Double("stake");
    announced = false;
    if (IsWindowOpen() && rules::IsDiceBet(kind) && IsWholeChips(stake))
        Submit(place, {kind, Chips(stake)});
    if (!announced)
        SendTo(place, Build<wire::Bet>(false));
}

double BDaduRoom::Announce(Seat& seat, const Action& action, Chips) {
    if (action.IsPass())
        return 0;
    announced = true;
    bettors[seat.number] = {seat.id, seat.connectId};
    Broadcast(Build<wire::Bet>(true, "id"_f = seat.id, "conId"_f = seat.connectId, "place"_f = seat.number,
                               "kind"_f = action.kind, "stake"_f = double(action.stake),
                               "chips here"_f = double(StackOf(seat))));
    return 0;
}

void BDaduRoom::Proceed() {
    const std::map<int, Chips> before = [this] {
        std::map<int, Chips> stacks;
        for (const auto& placed : round->Bets())
            stacks.try_emplace(placed.place, placed.stackAfter + placed.bet.stake);
        return stacks;
    }();
    round->Advance();
    Chips staked = 0;
    for (const auto& placed : round->Bets())
        staked += placed.bet.stake;
    for (auto& [number, seat] : seats)
        if (seat.inRound && before.contains(number)) {
            const Chips gain = round->Stack(number) - before.at(number);
            seat.performance.result = gain > 0 ? Performance::Result::Win : Performance::Result::Lose;
            seat.performance.won = std::max<Chips>(gain, 0);
        }
    Conclude(staked);

    const BDaduResult& result = *round->Result();
    const auto& faces = result.roll.faces;
    Broadcast(Build<wire::Roll>(true, "face"_f = faces[0], "face"_f = faces[1], "face"_f = faces[2],
                                "variant"_f = variants[0], "variant"_f = variants[1],
                                "variant"_f = variants[2]));
    After(RollSeconds + (result.roll.IsTripleAny() ? CelebrationSeconds : 0), [this] { TakeLosingBets(); });
}

void BDaduRoom::TakeLosingBets() {
    const BDaduResult& result = *round->Result();
    Message lose = Begin<wire::Lose>("taken"_f = double(result.taken));
    for (const int kind : result.losingKinds)
        AddRecord<wire::Lose>(lose, "kind"_f = kind);
    Broadcast(lose);
    After(GatherSeconds(*round), [this] { PayWinningBets(); });
}

void BDaduRoom::PayWinningBets() {
    const BDaduResult& result = *round->Result();
    Message win = Begin<wire::Win>(true, "paid"_f = double(result.paid));
    for (const BDaduWinning& winning : result.winnings) {
        const Bettor& bettor = bettors[winning.place];
        AddRecord<wire::Win>(win, "place"_f = winning.place, "id"_f = bettor.id, "conId"_f = bettor.connectId,
                             "kind"_f = winning.kind, "stake"_f = double(winning.stake),
                             "returned"_f = double(winning.returned),
                             "chips here"_f = double(winning.stackAfter));
    }
    Broadcast(win);
    After(PayoutSeconds(*round), [this] { EndRound(PauseSeconds); });
}

} // namespace service
