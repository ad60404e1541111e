// A Baccarat round as the tables see it. Each pause is the length of the animation that its message starts.

#include "service/tables/BaccaratRoom.h"

#include "protocol/tables/Baccarat.h"

namespace service {
namespace {

namespace wire = protocol::baccarat;

using rules::BaccaratArea;

constexpr int CountdownSeconds = 5;
constexpr double ShuffleSeconds = 2.4;
// Each side's first tile is dealt and turned over.
constexpr double FirstTilesSeconds = 2.8;
// The tables are told this length, while the window stays open for GraceSeconds more, so a bet
// sent at the last moment can still arrive in time.
constexpr int BetSeconds = 12;
// The chips of a bet fly from the bettor to the area.
constexpr double BetFlightSeconds = 1.2;
// The first tiles go back, the second are dealt, both sides are opened and the result is shown and put away.
constexpr double OpenSeconds = 8.6;
constexpr double NoBetsSeconds = 2;
constexpr double CollectSeconds = 1.6;
// The house pays one area a second; then its winners take their chips, one after the other.
constexpr double PaySecondsPerArea = 1;
constexpr double PayFlightSeconds = 1.5;
constexpr double TakeSecondsPerArea = 2;
constexpr double TakeSecondsPerWinner = 0.5;
constexpr double FinalPauseSeconds = 2;

} // namespace

// The same message opens a round in Shuffle with true; false clears the tables without promising a
// new one.
void BaccaratRoom::CloseTable() {
    Broadcast(Build<wire::Reset>("new round"_f = false));
}

// The round is a chain in which each step broadcasts its message and then schedules the next:
// countdown, shuffle, first tiles, betting, opening, collecting, paying. The chain ends in
// EndRound, whichever branch it takes.
void BaccaratRoom::StartRound() {
    Broadcast(Build<wire::Countdown>("seconds"_f = CountdownSeconds));
    After(CountdownSeconds, [this] { Shuffle(); });
}

void BaccaratRoom::Shuffle() {
    Broadcast(Build<wire::Reset>("new round"_f = true));
    After(ShuffleSeconds, [this] { DealFirstTiles(); });
}

// If no round can be made, it ends at once with no pause, as no tile has been shown.
void BaccaratRoom::DealFirstTiles() {
    if (!NewRound(Stakes(), rules::TileSet()))
        return EndRound(0);
    // This must be cleared before Proceed is scheduled, or the new round would go straight to the
    // opening and skip its betting.
    bettingShown = false;
    // The deal already holds both tiles of each side. Only the first ones are sent now, and the
    // second stay unsent until Open.
    const rules::BaccaratDeal& deal = round->Deal();
    Broadcast(
        Build<wire::FirstTiles>("player's tile"_f = deal.player[0], "banker's tile"_f = deal.banker[0]));
    ProceedAfter(FirstTilesSeconds);
}

// This runs twice in a round. The first call finds the flag false, sets it and opens the betting
// window; the next finds it true and opens the tiles.
void BaccaratRoom::Proceed() {
    if (std::exchange(bettingShown, true))
        return Open();
    Broadcast(Build<wire::Betting>("seconds"_f = BetSeconds, 0.0, 0.0));
    OpenWindow(BetSeconds + GraceSeconds);
}

// A refusal changes nothing, and goes to the bettor alone.
void BaccaratRoom::Bet(Seat& place, const protocol::Fields& message) {
    const int area = message.Int("area", 1, rules::baccaratAreaCount);
    const double amount = message.Double("stake");
    // Whether the bet was taken is read from the number of bets before and after, which covers
    // each way to fail: an amount that is not whole chips, an admin's account, or a submission
    // that adds no bet.
    const std::size_t before = round->Bets().size();
    // The amount is tested before it is converted, so a fraction is refused and not cut down to a
    // smaller bet.
    if (IsWholeChips(amount) && !context.accounts.IsAdmin(place.connectId))
        Submit(place, {BaccaratArea(area), Chips(amount)});
    if (round->Bets().size() == before)
        RefuseBet(place, message);
}

// The area and stake of the request are sent back with the unchanged stack, so the answer shows
// which bet was refused.
void BaccaratRoom::RefuseBet(const Seat& place, const protocol::Fields& message) {
    SendTo(place, Build<wire::Bet>(
                      "accepted"_f = false, "id"_f = place.id, "conId"_f = place.connectId,
                      "place"_f = place.number, "area"_f = message.Int("area", 1, rules::baccaratAreaCount),
                      "stake"_f = message.Double("stake"), "chips here"_f = double(StackOf(place))));
}

// Place 0 says that the member has none. The chips shown are the same capped balance that
// SendState gives to somebody without a seat.
void BaccaratRoom::RefuseBet(Member& member, const protocol::Fields& message) {
    const double balance = context.accounts.Balance(member.connectId, terms.currency);
    member.Send(Build<wire::Bet>("accepted"_f = false, "id"_f = member.Id(), "conId"_f = member.connectId,
                                 "place"_f = 0, "area"_f = message.Int("area", 1, rules::baccaratAreaCount),
                                 "stake"_f = message.Double("stake"),
                                 "chips here"_f = std::min(balance, double(terms.buyMax))));
}

// The value returned is the length of the animation just started; a pass shows nothing and takes
// no time.
double BaccaratRoom::Announce(Seat& place, const Action& action, Chips) {
    if (action.IsPass())
        return 0;
    Broadcast(Build<wire::Bet>("accepted"_f = true, "id"_f = place.id, "conId"_f = place.connectId,
                               "place"_f = place.number, "area"_f = int(action.area),
                               "stake"_f = double(action.amount), "chips here"_f = double(StackOf(place))));
    return BetFlightSeconds;
}

void BaccaratRoom::Open() {
    // The round has to advance first: the result read on the next line is there only once it has
    // been decided.
    round->Advance();
    const rules::BaccaratResult& result = *round->Result();
    Chips staked = 0;
    // Gains are summed by place over all of its bets. Stakes of 100 and 50 with a payout of 200
    // give -150 + 200 = 50, a win of 50.
    std::map<int, Chips> net;
    for (const BaccaratBet& bet : round->Bets()) {
        staked += bet.amount;
        net[bet.place] -= bet.amount;
    }
    for (const BaccaratPayout& payout : round->Payouts())
        net[payout.bet.place] += payout.amount;
    // Breaking even counts as a loss with nothing won. Places that did not bet are not in the map,
    // and a bettor who has gone is passed over. The results must be set before Conclude is called.
    for (const auto& [number, gain] : net)
        if (Seat* place = PlayerAt(number))
            place->performance = {gain > 0 ? Performance::Result::Win : Performance::Result::Lose,
                                  std::max<Chips>(gain, 0)};
    Conclude(staked);

    const rules::BaccaratDeal& deal = round->Deal();
    // With no bets the tiles stay unopened and the round ends here. Collect and Pay do not run, so
    // the house's bank is unchanged.
    if (round->Bets().empty()) {
        Broadcast(Build<wire::Open>(false));
        return EndRound(NoBetsSeconds);
    }
    Message opening =
        Begin<wire::Open>(true, "player's first"_f = deal.player[0], "banker's first"_f = deal.banker[0],
                          "player's second"_f = deal.player[1], "banker's second"_f = deal.banker[1],
                          "player's value"_f = result.playerValue, "banker's value"_f = result.bankerValue,
                          "winner"_f = int(result.side));
    for (const BaccaratArea area : result.won)
        AddRecord<wire::Open>(opening, "area"_f = int(area));
    Broadcast(opening);
    After(OpenSeconds, [this] { Collect(); });
}

// The bank moves in two steps, so that each message shows it as it stands at that moment. From
// 1,000, with 300 taken and 200 paid, the tables see 1,300 here and 1,100 in Pay.
void BaccaratRoom::Collect() {
    const Chips takes = round->HouseTakes();
    houseBank += takes;
    Message lose = Begin<wire::Lose>("dealer's place"_f = HousePlace, "bank"_f = double(houseBank),
                                     "taken"_f = double(takes));
    for (const BaccaratArea area : round->Result()->lost)
        AddRecord<wire::Lose>(lose, "area"_f = int(area));
    Broadcast(lose);
    After(CollectSeconds, [this] { Pay(); });
}

// Whoever has left since the round was decided has been paid already.
void BaccaratRoom::Pay() {
    // The bank falls by the whole sum before the records are chosen, so it does not depend on
    // which winners are still at the table.
    const Chips pays = round->HousePays();
    houseBank -= pays;
    Message win = Begin<wire::Win>(true, "dealer's place"_f = HousePlace, "bank"_f = double(houseBank),
                                   "paid"_f = double(pays));
    std::map<BaccaratArea, int> winners;
    for (const BaccaratPayout& payout : round->Payouts())
        if (const Seat* place = PlayerAt(payout.bet.place)) {
            // The stack shown is the one stored with the payout, not the seat's present stack, so
            // a place with several winning bets gets a figure for each.
            AddRecord<wire::Win>(win, "place"_f = place->number, "id"_f = place->id,
                                 "conId"_f = place->connectId, "area"_f = int(payout.bet.area),
                                 "stake"_f = double(payout.bet.amount), "returned"_f = double(payout.amount),
                                 "chips here"_f = double(payout.stackAfter));
            ++winners[payout.bet.area];
        }
    // This covers both a round without payouts and one whose winners have all left. The message
    // prepared above is dropped for a plain one.
    if (winners.empty()) {
        Broadcast(Build<wire::Win>(false));
        return EndRound(FinalPauseSeconds);
    }
    Broadcast(win);
    // With one winner on one area and three on another, the fixed part is 2 + 1.5 + 2 = 5.5
    // seconds, and the areas add 2 and 2 + 0.5 * 2 = 3, for 10.5 in all.
    double seconds = PaySecondsPerArea * double(winners.size()) + PayFlightSeconds + FinalPauseSeconds;
    for (const auto& [area, count] : winners)
        seconds += TakeSecondsPerArea + TakeSecondsPerWinner * double(count - 1);
    EndRound(seconds);
}

} // namespace service
