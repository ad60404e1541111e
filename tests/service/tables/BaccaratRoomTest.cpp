/*
 * Plays Baccarat rounds through guests' messages and checks the answers against account balances,
 * the room's house bank and the seats' stacks. The fixture opens a table, its helpers seat a guest
 * or look up a watcher's place, and each test then follows a round in the order betting, opening,
 * losses, wins, reset. Checks that seated games share are handed callbacks or message types that
 * say how a Baccarat bet is made and what it brings back. The last fixture instead answers random
 * play as messages arrive and gathers totals that are checked at the end. The order of waits
 * matters: a bet counts only between the Betting and Open messages.
 */
#include "service/tables/BaccaratRoom.h"
#include "protocol/tables/Baccarat.h"
#include "service/tables/PlacesTest.h"
#include "service/tables/RandomTable.h"

using namespace protocol::literals;

namespace service {
namespace {

using testing::Contains;
using testing::Each;
using testing::Gt;

namespace wire = protocol::baccarat;

// The unit that stakes are made of. BuyIn is 100'000, so this is 10'000; stakes of 1, 2, 4, 6, 8
// or 10 units are the ones that random play treats as proper chips.
constexpr double Chip = BuyIn / 10;

// A refusal here is a full record too, with the bettor, place, stake and chips in hand, so the
// flag has to be read before any other field is taken to mean that chips moved.
bool Accepted(const protocol::Fields& bet) {
    return bet.Bool("accepted");
}

class BaccaratRoomTest : public PlacesTest {
protected:
    BaccaratRoomTest() { UseTable("baccarat", "Baccarat"); }

    // The seat comes from the room's answer, not from the argument, as a request for seat 0 is
    // given a seat of the room's choosing. Callers that need the seat later should keep the
    // returned number.
    static int SitDown(const Guest& guest, int seat, double amount = BuyIn) {
        guest->Send<wire::Buy>("seat"_f = seat, "amount"_f = amount, "board"_f = 1);
        return guest.NextOwn(wire::Sat).Int("seat");
    }

    // Gives read access to what the tests compare messages with: the house bank and the places of
    // the guests.
    const BaccaratRoom& Room() { return *dynamic_cast<const BaccaratRoom*>(context.rooms.Find(roomId)); }

    // The place that the watcher was given, or 0.
    int PlaceOf(const Guest& watcher) {
        Settle();
        const auto& guests = Room().Guests();
        // The entries are keyed by place, so the search goes through the values by connectId and
        // the key of the match is the answer.
        const auto found =
            std::ranges::find(guests, watcher.Id(), [](const auto& entry) { return entry.second.connectId; });
        return found != guests.end() ? found->first : 0;
    }
};

// Budi bets as a watcher, so the result shows directly in the account balance, while Sari bets
// from a seat on the opposite side.
TEST_F(BaccaratRoomTest, AGuestBetsBesideTheSeatsAndIsPaidFromTheHouse) {
    const Guest sari = Enter("Sari");
    const Guest budi = Enter("Budi");
    // Sari entered first and so hears Budi enter; this is Budi's place, compared below with the
    // place in the bet's record. Places 1 to 7 are seats, hence at least 8.
    const int place = sari->Next(wire::Entered).Int("place");
    EXPECT_GE(place, 8);
    SitDown(sari, 3);

    EXPECT_EQ(budi->Next(wire::Betting).Int("seconds"), 12) << "the bets stay open twelve seconds";
    // Both figures are taken before any bet of this test, so that the differences at the end hold
    // the whole effect of the round.
    const double before = service.Chips(budi.Id());
    const Chips bankBefore = Room().HouseBank();
    budi->Send<wire::PlaceBet>("area"_f = int(rules::BaccaratArea::Player), "stake"_f = 2 * Chip);
    const Heard placed = budi.NextOwn(wire::Bet);
    ASSERT_TRUE(Accepted(placed)) << placed;
    EXPECT_EQ(placed.Int("place"), place);
    EXPECT_EQ(placed.Double("stake"), 2 * Chip);
    budi->Send<wire::PlaceBet>("area"_f = int(rules::BaccaratArea::Banker), "stake"_f = Chip);
    EXPECT_FALSE(Accepted(budi.NextOwn(wire::Bet))) << "one bet a round";
    sari->Send<wire::PlaceBet>("area"_f = int(rules::BaccaratArea::Banker), "stake"_f = Chip);
    ASSERT_TRUE(Accepted(sari.NextOwn(wire::Bet)));

    const Heard opening = budi->Next(wire::Open);
    const double opened = clock.Now();
    ASSERT_EQ(opening.Form(), 0);
    const Heard lose = budi->Next(wire::Lose);
    EXPECT_GE(clock.Now() - opened, 8) << "the opening is still on show";
    const Heard win = budi->Next(wire::Win);
    budi->Next(wire::Reset);
    const bool playerWon = opening.Int("winner") == 1;
    // A round that nobody wins sends Win in another form, whose records and "paid" must not be
    // read.
    const bool anyWin = win.Form() == 0;
    bool paid = false;
    for (int at = 0; anyWin && at < win.Records(); ++at)
        if (const protocol::Fields payout = win.Record(at); payout.String("conId") == budi.Id()) {
            paid = true;
            EXPECT_EQ(payout.Double("returned"), 4 * Chip) << "the stake comes back with the win";
        }
    EXPECT_EQ(paid, playerWon);
    // Any result but the player's side, a draw included, costs Budi the stake. From 20'000 staked
    // the balance ends 20'000 higher or 20'000 lower.
    EXPECT_EQ(service.Chips(budi.Id()), before + (playerWon ? 2 * Chip : -2 * Chip));
    // "paid" is the winnings without the returned stakes. With just these two bets and the
    // player's side winning, 10'000 is taken from Sari and 20'000 paid to Budi, so the bank falls
    // by 10'000.
    EXPECT_EQ(double(Room().HouseBank() - bankBefore),
              lose.Double("taken") - (anyWin ? win.Double("paid") : 0));

    // A seat's round counts on the Baccarat board, and nowhere else.
    const DatabaseObject record = context.accounts.Load(sari.Id());
    const QString board = '.' + Leaderboards::CurrentBoard() + ".playcount";
    EXPECT_EQ(record.GetInt("Leaderboard.baccarat" + board), 1);
    EXPECT_EQ(record.GetInt("Leaderboard.qiuqiu" + board), 0);
}

TEST_F(BaccaratRoomTest, ARefusedBetGoesToTheBettorAloneAndChangesNothing) {
    const Guest sari = Enter("Sari");
    const Guest budi = Enter("Budi");
    SitDown(sari, 3);
    sari->Next(wire::Betting);
    // Areas 0 and 13 get no answer. Of the other eight, seven are refused for their amount: not a
    // chip on offer, fractional, negative or huge, up to values that no signed 64-bit count can
    // hold. The proper bet comes last on purpose: its acceptance shows that refusals do not use up
    // the one bet a round.
    for (const auto& [area, amount] : {std::pair{5, 3 * Chip},
                                       {5, 11 * Chip},
                                       {5, Chip + 0.5},
                                       {0, Chip},
                                       {13, Chip},
                                       {5, -Chip},
                                       {6, 20 * BuyIn},
                                       {6, 0x1p63},
                                       {6, 1e308},
                                       {6, Chip}})
        sari->Send<wire::PlaceBet>("area"_f = area, "stake"_f = amount);
    // Once the opening is heard, all answers to the bets are in and can be counted.
    sari->Next(wire::Open);

    // Counts by bettor as well as by outcome, since a listener also hears the bets of others.
    const auto ofSari = [&](const Guest& listener, bool accepted) {
        return std::ranges::count_if(listener->All(wire::Bet), [&](const Heard& answer) {
            return Accepted(answer) == accepted && answer.String("conId") == sari.Id();
        });
    };
    EXPECT_EQ(ofSari(sari, false), 7) << "the two areas out of range are dropped unanswered";
    EXPECT_EQ(ofSari(sari, true), 1);
    EXPECT_EQ(ofSari(budi, false), 0);
    EXPECT_EQ(ofSari(budi, true), 1);
    // The accepted bet would show 90'000 here; a refusal leaves the full 100'000.
    EXPECT_EQ(sari.NextOwn(wire::Bet).Double("chips here"), BuyIn) << "a refusal changes nothing";
}

// The board's buy asks for seat 0. For a seated player that is more chips at their own seat; a watcher sits
// down.
TEST_F(BaccaratRoomTest, TheBoardsBuyTopsUpASeatedPlayer) {
    const Guest sari = Enter("Sari");
    const int seat = SitDown(sari, 3);
    // A refused purchase is answered by Sat in its refused form, even for a player who is already
    // seated, whereas a successful top-up is answered by Rebought. Hence the wait for Sat here and
    // for Rebought below.
    const auto refused = [&](double amount) {
        sari->Send<wire::Buy>("seat"_f = 0, "amount"_f = amount, "board"_f = 1);
        const Heard answer = sari->Next(wire::Sat);
        return answer.Form() == Refused && !answer.String("reason").isEmpty();
    };
    // Too small, not a whole number of chips, and too large; none of them may touch the stack or
    // the account, as the sums after the next purchase confirm.
    EXPECT_TRUE(refused(BuyIn / 2));
    EXPECT_TRUE(refused(BuyIn + 0.5));
    EXPECT_TRUE(refused(20 * BuyIn));
    sari->Send<wire::Buy>("seat"_f = 0, "amount"_f = 2 * BuyIn, "board"_f = 1);
    const Heard topUp = sari.NextOwn(wire::Rebought);
    EXPECT_EQ(topUp.Int("seat"), seat);
    // The 100'000 from sitting down and the 200'000 just bought make 300'000, and the account is
    // down by the same sum.
    EXPECT_EQ(topUp.Double("stack"), 3 * BuyIn);
    EXPECT_EQ(service.Chips(sari.Id()), Wealth - 3 * BuyIn);

    // Into the round, while its bets are open; not once it is settled.
    sari->Next(wire::Betting);
    sari->Send<wire::Buy>("seat"_f = 0, "amount"_f = BuyIn, "board"_f = 1);
    EXPECT_EQ(sari.NextOwn(wire::Rebought).Double("stack"), 4 * BuyIn);
    sari->Send<wire::PlaceBet>("area"_f = int(rules::BaccaratArea::Player), "stake"_f = Chip);
    const Heard bet = sari.NextOwn(wire::Bet);
    ASSERT_TRUE(Accepted(bet));
    // 400'000 in the stack less the 10'000 staked leaves 390'000; a round that still used the
    // stack from its start would show 290'000.
    EXPECT_EQ(bet.Double("chips here"), 4 * BuyIn - Chip) << "the round counts the chips brought in";
    sari->Next(wire::Open);
    EXPECT_TRUE(refused(BuyIn));
    // The bet's outcome stays at the table, so this balance holds whoever won, and it shows that
    // the refused purchase took nothing.
    EXPECT_EQ(service.Chips(sari.Id()), Wealth - 4 * BuyIn);

    const Guest budi = Enter("Budi");
    budi->Send<wire::Buy>("seat"_f = 0, "amount"_f = BuyIn, "board"_f = 1);
    EXPECT_NE(budi.NextOwn(wire::Sat).Int("seat"), seat) << "a watcher is given a free seat";
}

// Between rounds a seat takes whole chips home, less than it has; any other amount moves nothing.
TEST_F(BaccaratRoomTest, ACashOutOfAnyOtherAmountThanWholeChipsBelowTheStackChangesNothing) {
    const Guest sari = Enter("Sari");
    SitDown(sari, 3, 2 * BuyIn);
    // The first whole number past the signed 64-bit range, which a double holds exactly.
    const double twoTo63 = std::ldexp(1.0, 63);
    // 2 * BuyIn is the entire stack and is refused as well: a player has to keep something at the
    // seat.
    for (const double amount : {0.0, -BuyIn, 0.5, BuyIn + 0.5, 2 * BuyIn, twoTo63, -twoTo63, 1e300}) {
        sari->Send<wire::CashOut>("amount"_f = amount);
        const Heard answer = sari->Next(wire::CashedOut);
        EXPECT_EQ(answer.Form(), 1) << amount;
        EXPECT_EQ(answer.Double("stack"), 2 * BuyIn) << amount;
    }
    // The 200'000 stack gives up half, so the account ends 100'000 below where it began.
    sari->Send<wire::CashOut>("amount"_f = BuyIn);
    EXPECT_EQ(sari.NextOwn(wire::CashedOut).Double("stack"), BuyIn);
    EXPECT_EQ(service.Chips(sari.Id()), Wealth - BuyIn);
}

TEST_F(BaccaratRoomTest, ALeaversBetIsSettledAsIfTheSeatStayed) {
    // Being constexpr, it can be used in the lambda below without a capture.
    constexpr auto Area = rules::BaccaratArea::Player;
    ExpectALeaversBetsToBeSettledAsIfTheSeatStayed(
        [](const Guest& leaver) {
            leaver->Send<wire::PlaceBet>("area"_f = int(Area), "stake"_f = 2 * Chip);
            EXPECT_TRUE(Accepted(leaver.NextOwn(wire::Bet)));
            return 2 * Chip;
        },
        // The player's side pays even money when it is higher, and loses a draw.
        [](const Guest& watcher) {
            const Heard open = watcher->Next(wire::Open);
            // The amount is what comes back, stake included: 20'000 staked at even money returns
            // 40'000. Values of 7 against 5 give 40'000, while 6 against 6 gives 0.
            return open.Int("player's value") > open.Int("banker's value") ? 40'000 : 0;
        });
}

TEST_F(BaccaratRoomTest, TopUpsStopAtTheLargestBuyIn) {
    // The callback places a bet and reports its size, so that the shared check can reckon with the
    // chips that have left the stack.
    ExpectTopUpsStopAtTheLargestBuyIn([](const Guest& sari) {
        sari->Send<wire::PlaceBet>("area"_f = int(rules::BaccaratArea::Player), "stake"_f = 2 * Chip);
        EXPECT_TRUE(Accepted(sari.NextOwn(wire::Bet)));
        return 2 * Chip;
    });
}

TEST_F(BaccaratRoomTest, AnInRoundTopUpOutlastsACrashAfterALeaver) {
    // The string names the field that says what is bet on, and the argument is its value.
    ExpectAnInRoundTopUpToOutlastACrashAfterALeaver<wire::PlaceBet, "area">(int(rules::BaccaratArea::Player));
}

// The place of a member who has none is 0.
TEST_F(BaccaratRoomTest, AWatcherWithNoPlaceLeftIsRefusedAndTold) {
    std::vector<Guest> watchers;
    // Seven seats, and a place for each of 37 watchers: the 38th has none.
    for (int count = 0; count < 38; ++count)
        watchers.push_back(Enter(QString("Watcher%1").arg(count)));
    // A set drops duplicates, so 38 distinct values mean that no two watchers share a place and
    // that exactly one has 0. The highest is 7 + 37 = 44.
    std::set<int> places;
    for (Guest& watcher : watchers)
        places.insert(PlaceOf(watcher));
    EXPECT_EQ(places.size(), 38u);
    EXPECT_EQ(*places.begin(), 0);
    EXPECT_EQ(*places.rbegin(), 44);

    const Guest& last = watchers.back();
    last->Next(wire::Betting);
    last->Send<wire::PlaceBet>("area"_f = int(rules::BaccaratArea::Player), "stake"_f = Chip);
    // This accepted bet shows that betting is open, so the refusal of the other one comes from the
    // missing place.
    watchers.front()->Send<wire::PlaceBet>("area"_f = int(rules::BaccaratArea::Player), "stake"_f = Chip);
    EXPECT_TRUE(Accepted(watchers.front().NextOwn(wire::Bet)));
    last->Next(wire::Open);
    std::vector<Heard> answers = last->All(wire::Bet);
    std::erase_if(answers, [&](const Heard& bet) { return bet.String("conId") != last.Id(); });
    // Has to stop the test on failure, as the first answer is read next.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(Accepted(answers[0]));
    EXPECT_EQ(answers[0].Int("place"), 0);
    EXPECT_EQ(answers[0].Double("stake"), Chip);
    EXPECT_EQ(service.Chips(last.Id()), Wealth);
}

TEST_F(BaccaratRoomTest, AtAVipTableOnlyVipMembersBet) {
    ExpectOnlyVipMembersBet<wire::PlaceBet, "area">(int(rules::BaccaratArea::Player), wire::Bet, Accepted,
                                                    wire::Open);
}

class BaccaratAtRandom : public RandomTable {
protected:
    // Bets are sent as soon as betting opens, about four times in five. One bettor in ten sends
    // two, of which the second exceeds the one bet a round and must be refused without harm.
    void OnPersonHears(Person& person, const Message& message) override {
        if (!support::Is(wire::Betting, message))
            return;
        // Seated or not: a watcher asks for a seat, a seated player brings chips into the round.
        if (random.Chance(0.1))
            person.guest->Send<wire::Buy>("seat"_f = 0, "amount"_f = BuyIn * random.Int(1, 2), "board"_f = 1);
        if (!random.Chance(0.8))
            return;
        // The last entry is no proper chip: about one stake in seven is 30'000, which the room
        // refuses.
        constexpr int units[] = {1, 2, 4, 6, 8, 10, 3};
        for (int bets = random.Chance(0.1) ? 2 : 1; bets > 0; --bets)
            person.guest->Send<wire::PlaceBet>("area"_f = random.Int(1, 12),
                                               "stake"_f = Chip * units[random.Int(0, 6)]);
    }

    void OnSpectatorHears(const Message& message) override {
        if (const auto open = As(wire::Open, message)) {
            // Kept until the next opening, because the Lose and Win messages that follow are valid
            // just for a round that had bets.
            opened = open->Form() == 0;
            if (opened)
                ++results[open->Int("winner")];
        } else if (support::Is(wire::Lose, message) || support::Is(wire::Win, message)) {
            EXPECT_TRUE(opened) << "settled without bets";
        }
        // Places above 7 belong to watchers, so bets from seats are not counted.
        if (const auto bet = As(wire::Bet, message); bet && Accepted(*bet) && bet->Int("place") > 7)
            ++guestBets;
        else if (const auto reset = As(wire::Reset, message); reset && reset->Bool("new round"))
            houseTake = double(dynamic_cast<const BaccaratRoom*>(context.rooms.Find(roomId))->HouseBank()) -
                        houseAtStart;
        // A winning record returns more than its stake; an equal amount would mean a bet that won
        // nothing.
        if (const auto win = As(wire::Win, message); win && win->Form() == 0) {
            for (int at = 0; at < win->Records(); ++at)
                ASSERT_GT(win->Record(at).Double("returned"), win->Record(at).Double("stake")) << message;
        }
    }

    // Must equal the bank that the room starts with, 100'000'000, since the house's take is
    // measured as the difference from it.
    double houseAtStart = 100 * 10 * BuyIn;
    bool opened = false;
    int guestBets = 0;
    // Indexed by the opening's "winner", 0 to 2, where 1 is the player's side.
    std::array<int, 3> results{};
};

TEST_F(BaccaratAtRandom, KeepsEveryChipWithGuestsBetting) {
    UseTable("baccarat", "Baccarat");
    PlayRounds({1, 2, 3, 4, 5, 6, 7},
               {.layouts = Layouts(wire::All.begin(), wire::All.end()),
                .requests = {&wire::PlaceBet, &wire::CashOut, &wire::AskState, &protocol::common::Stand},
                .newRound = wire::Reset,
                .roundEnd = wire::Experience,
                .rebuyOffer = wire::RebuyOffer});
    // Guard against an empty success: the run has to include accepted bets from watchers and each
    // of the three results at least once.
    EXPECT_GT(guestBets, 0);
    EXPECT_THAT(results, Each(Gt(0)));
}

} // namespace
} // namespace service
