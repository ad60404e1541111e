#include "service/tables/BDaduRoom.h"
#include "protocol/tables/BDadu.h"
#include "rules/DiceBets.h"
#include "service/tables/PlacesTest.h"
#include "service/tables/RandomTable.h"

using namespace protocol::literals;

namespace service {
namespace {

using namespace rules::DiceBet;
namespace wire = protocol::bdadu;

// A bet's answer is its record, or a refusal with none.
bool Accepted(const Fields& bet) {
    return bet.Form() == 0;
}

// A tenth of the smallest buy-in, and the chips that bets are made of.
constexpr double Unit = BuyIn / 10;
const std::vector<double> ChipValues{Unit, 2 * Unit, 4 * Unit, 6 * Unit, 8 * Unit, 10 * Unit};

class BDaduRoomTest : public PlacesTest {
protected:
    BDaduRoomTest() { UseTable("bdadu", "BDadu"); }

    static int SitDown(const Guest& guest, int seat) {
        guest->Send<wire::Buy>("seat"_f = seat, "amount"_f = BuyIn, "board"_f = 1);
        return guest.NextOwn(wire::Sat).Int("seat");
    }

    // The place of the record of `connectId` in a table state.
    static int PlaceIn(const Fields& state, const QString& connectId) {
        for (int at = 0; at < state.Records(); ++at)
            if (const Fields record = state.Record(at); record.String("conId") == connectId)
                return record.Int("place");
        return -1;
    }

    // The next accepted bet of `bettor` that `guest` hears.
    static Heard NextBetOf(const Guest& guest, const QString& bettor) {
        for (;;)
            if (const Heard bet = guest->Next(wire::Bet); Accepted(bet) && bet.String("conId") == bettor)
                return bet;
    }

    // The answer to the guest's own last bet: its refusal, or its acceptance.
    static Heard AnswerTo(const Guest& guest) {
        for (;;)
            if (const Heard bet = guest->Next(wire::Bet); !Accepted(bet) || bet.String("conId") == guest.Id())
                return bet;
    }

    static Heard NextRefusal(const Guest& guest) {
        for (;;)
            if (const Heard bet = guest->Next(wire::Bet); !Accepted(bet))
                return bet;
    }

    // The next "res" that begins a round.
    static void NextRound(const Guest& guest) {
        while (!guest->Next(wire::Reset).Bool("new round")) {
        }
    }

    static auto Refusals(const Guest& guest) {
        return std::ranges::count_if(guest->All(wire::Bet), [](const Heard& bet) { return !Accepted(bet); });
    }
};

TEST_F(BDaduRoomTest, TheStateListsEveryoneAndANewcomerWatchesFromAPlaceOfTheirOwn) {
    const Guest first = Enter("Ayu");
    const Heard state = first->Next(wire::State);
    // The chips in hand, the balance, and the newcomer's own record at the first guest place.
    EXPECT_EQ(state.Double("own chips here"), BuyIn * 10);
    EXPECT_EQ(state.Double("own balance"), Wealth);
    EXPECT_EQ(PlaceIn(state, first.Id()), 7);

    const Guest second = Enter("Budi");
    EXPECT_EQ(first->Next(wire::Entered).Int("place"), 8);
    const Heard seen = second->Next(wire::State);
    EXPECT_EQ(PlaceIn(seen, first.Id()), 7);
    EXPECT_EQ(PlaceIn(seen, second.Id()), 8);

    // Sitting down leaves the place; standing up returns to it.
    const int seat = SitDown(first, 0);
    EXPECT_THAT(seat, testing::AllOf(testing::Ge(1), testing::Le(6)));
    EXPECT_EQ(second->Next(wire::Sat).Int("place left"), 7);
    first->Send<protocol::common::Stand>();
    const Heard stood = second->Next(wire::Stood);
    EXPECT_EQ(stood.Int("seat"), seat);
    EXPECT_EQ(stood.Int("place taken"), 7);

    first->connection->Disconnect();
    const Heard left = second->Next(wire::Left);
    EXPECT_EQ(left.Int("place"), 7);
    EXPECT_EQ(left.String("conId"), first.Id());
}

// A round by its messages and their pacing, with a seat and a spectator betting, and refusals that only the
// bettor hears.
TEST_F(BDaduRoomTest, SeatsAndSpectatorsBetBeforeOneDeadline) {
    const Guest player = Enter("Citra");
    const Guest watcher = Enter("Dewi");
    const int seat = SitDown(player, 3);

    NextRound(player);
    const double reset = clock.Now();
    const Heard turn = player->Next(wire::Betting);
    const double opened = clock.Now();
    EXPECT_NEAR(opened - reset, 2, 0.01);
    EXPECT_EQ(turn.Int("seconds"), 15);

    player->Send<wire::PlaceBet>("kind"_f = Big, "stake"_f = ChipValues[1]);
    const Heard placed = NextBetOf(watcher, player.Id());
    EXPECT_EQ(placed.Int("place"), seat);
    EXPECT_EQ(placed.Int("kind"), Big);
    EXPECT_EQ(placed.Double("chips here"), BuyIn - 2 * Unit);
    NextBetOf(player, player.Id());

    // Once a round without VIP time, never a chip that is not on the panel, only kinds of the board.
    const std::vector<std::pair<int, double>> refused{{Small, Unit}, {Big, 3 * Unit},     {0, Unit},
                                                      {51, Unit},    {Single1, Unit / 2}, {Small, 0x1p63},
                                                      {Small, 1e308}};
    for (const auto& [kind, stake] : refused) {
        player->Send<wire::PlaceBet>("kind"_f = kind, "stake"_f = stake);
        EXPECT_FALSE(Accepted(AnswerTo(player))) << kind << ' ' << stake;
    }
    // A stake that is no chip is refused on its own, not only as a second bet.
    for (const double stake : {Unit / 2, ChipValues[1] + 0.5}) {
        watcher->Send<wire::PlaceBet>("kind"_f = Single1, "stake"_f = stake);
        EXPECT_FALSE(Accepted(AnswerTo(watcher))) << stake;
    }

    // The spectator brings chips from the account with the first bet.
    watcher->Send<wire::PlaceBet>("kind"_f = Single1 + 3, "stake"_f = ChipValues[5]);
    const Heard guestBet = NextBetOf(player, watcher.Id());
    EXPECT_EQ(guestBet.Int("place"), 8);
    EXPECT_EQ(guestBet.Double("chips here"), BuyIn * 10 - ChipValues[5]);
    EXPECT_EQ(Refusals(watcher), 2) << "refusals for the two stakes that are no chip, and none else";

    const Heard roll = watcher->Next(wire::Roll);
    EXPECT_NEAR(clock.Now() - opened, 15.5, 0.01);
    const std::vector<int> faces = roll.Ints("face");
    ASSERT_EQ(faces.size(), 3u);
    const rules::DiceRoll dice{{faces[0], faces[1], faces[2]}};
    for (const int variant : roll.Ints("variant"))
        EXPECT_THAT(variant, testing::AllOf(testing::Ge(0), testing::Le(4)));
    watcher->Send<wire::PlaceBet>("kind"_f = Small, "stake"_f = Unit);
    NextRefusal(watcher);

    const double rolled = clock.Now();
    const Heard lose = watcher->Next(wire::Lose);
    EXPECT_NEAR(clock.Now() - rolled, dice.IsTripleAny() ? 5 : 2, 0.01);
    const Heard win = watcher->Next(wire::Win);

    // What the two bets above come to, by the board's table: Big pays even money on 11 to 17 but a triple, a
    // single once for each die that shows its face.
    const int total = faces[0] + faces[1] + faces[2];
    const auto fours = std::ranges::count(faces, 4);
    const std::map<QString, double> returns{
        {player.Id(), total >= 11 && total <= 17 && !dice.IsTripleAny() ? 40'000 : 0},
        {watcher.Id(), fours > 0 ? 100'000 * double(1 + fours) : 0}};
    std::map<QString, double> returned;
    // Every other amount agrees with these, computer players' bets included: each bet is paid or taken.
    double paid = 0, staked = 0;
    std::set<int> winningKinds;
    for (int at = 0; at < win.Records(); ++at) {
        const Fields payout = win.Record(at);
        returned[payout.String("conId")] += payout.Double("returned");
        paid += payout.Double("returned") - payout.Double("stake");
        staked += payout.Double("stake");
        winningKinds.insert(payout.Int("kind"));
    }
    for (const auto& [bettor, amount] : returns)
        EXPECT_EQ(returned[bettor], amount) << bettor.toStdString();
    EXPECT_EQ(win.Double("paid"), paid);
    const std::vector<int> losingKinds =
        lose.ReadRecords([](const Fields& kind) { return kind.Int("kind"); });
    EXPECT_TRUE(std::ranges::is_sorted(losingKinds));
    double taken = 0, won = 0;
    for (const Heard& bet : watcher->All(wire::Bet)) {
        if (!Accepted(bet))
            continue;
        const bool lost = std::ranges::binary_search(losingKinds, bet.Int("kind"));
        EXPECT_NE(lost, winningKinds.contains(bet.Int("kind"))) << bet;
        (lost ? taken : won) += bet.Double("stake");
    }
    EXPECT_EQ(lose.Double("taken"), taken);
    EXPECT_EQ(won, staked);
    // The next round waits for the payouts to land.
    const double paying = clock.Now();
    NextRound(player);
    EXPECT_GT(clock.Now() - paying, 1.5);
}

TEST_F(BDaduRoomTest, TopUpsStopAtTheLargestBuyIn) {
    ExpectTopUpsStopAtTheLargestBuyIn([](const Guest& sari) {
        sari->Send<wire::PlaceBet>("kind"_f = Big, "stake"_f = Unit);
        EXPECT_TRUE(Accepted(AnswerTo(sari)));
        return Unit;
    });
}

TEST_F(BDaduRoomTest, AnInRoundTopUpOutlastsACrashAfterALeaver) {
    ExpectAnInRoundTopUpToOutlastACrashAfterALeaver<wire::PlaceBet, "kind">(Big);
}

// Three bets a round are a VIP's own: whoever is given the place of a VIP who left mid-round bets once.
TEST_F(BDaduRoomTest, TheVipAllowanceGoesWithThePlayerNotThePlace) {
    const Guest vip = Enter("Vera");
    service.SetVip(vip.Id());
    const Guest player = Enter("Citra");
    SitDown(player, 3);
    vip->Next(wire::Betting);
    vip->Send<wire::PlaceBet>("kind"_f = Big, "stake"_f = Unit);
    vip->Send<wire::PlaceBet>("kind"_f = Single1, "stake"_f = Unit);
    NextBetOf(vip, vip.Id());
    EXPECT_EQ(NextBetOf(vip, vip.Id()).Int("place"), 7);
    vip->connection->Disconnect();

    // The place is free again once the bets left on it are decided.
    const Guest early = Enter("Eko");
    early->Send<wire::PlaceBet>("kind"_f = Big, "stake"_f = Unit);
    EXPECT_NE(NextBetOf(early, early.Id()).Int("place"), 7);
    NextRound(early);
    const Guest newcomer = Enter("Nina");
    newcomer->Next(wire::Betting);
    newcomer->Send<wire::PlaceBet>("kind"_f = Big, "stake"_f = Unit);
    EXPECT_EQ(NextBetOf(newcomer, newcomer.Id()).Int("place"), 7);
    newcomer->Send<wire::PlaceBet>("kind"_f = Single1, "stake"_f = Unit);
    newcomer->Next(wire::Roll);
    const std::vector<Heard> bets = newcomer->All(wire::Bet);
    EXPECT_EQ(
        std::ranges::count_if(
            bets, [&](const Heard& bet) { return Accepted(bet) && bet.String("conId") == newcomer.Id(); }),
        1);
    EXPECT_EQ(Refusals(newcomer), 1);
}

TEST_F(BDaduRoomTest, ALeaversBetIsSettledAsIfTheSeatStayed) {
    ExpectALeaversBetsToBeSettledAsIfTheSeatStayed(
        [](const Guest& leaver) {
            leaver->Send<wire::PlaceBet>("kind"_f = Big, "stake"_f = Unit);
            EXPECT_TRUE(Accepted(AnswerTo(leaver)));
            return Unit;
        },
        [](const Guest& watcher) {
            // Big wins on 11 to 17 but a triple, and pays even money.
            const std::vector<int> faces = watcher->Next(wire::Roll).Ints("face");
            const int total = faces.at(0) + faces.at(1) + faces.at(2);
            const bool triple = faces.at(0) == faces.at(1) && faces.at(1) == faces.at(2);
            return total >= 11 && total <= 17 && !triple ? 20'000 : 0;
        });
}

// What a leaver's bets win is paid in the leaver's name, not in that of whoever sits there by then. One of
// the three bets wins whatever the dice show.
TEST_F(BDaduRoomTest, ALeaversWinningBetIsPaidInItsName) {
    const Guest watcher = Enter("Wati"), leaver = Enter("Citra"), next = Enter("Dewi");
    service.SetVip(leaver.Id());
    const int seat = SitDown(leaver, 3);
    leaver->Next(wire::Betting);
    int id = 0;
    for (const int kind : {Big, Small, Triple}) {
        leaver->Send<wire::PlaceBet>("kind"_f = kind, "stake"_f = Unit);
        const Heard bet = AnswerTo(leaver);
        ASSERT_TRUE(Accepted(bet));
        id = bet.Int("id");
    }
    leaver->Send<protocol::common::Stand>();
    EXPECT_EQ(SitDown(next, seat), seat);
    const Heard win = watcher->Next(wire::Win);
    int named = 0;
    for (int at = 0; at < win.Records(); ++at)
        if (const Fields record = win.Record(at); record.Int("place") == seat) {
            ++named;
            EXPECT_EQ(record.String("conId"), leaver.Id());
            EXPECT_EQ(record.Int("id"), id);
        }
    EXPECT_EQ(named, 1);
}

// A leaver's place is done with the window, whoever sits down there in it: the newcomer's bets wait for the
// next round and take none of the leaver's chips.
TEST_F(BDaduRoomTest, WhoSitsInALeaversPlaceBetsFromTheNextRound) {
    const Guest leaver = Enter("Citra"), next = Enter("Dewi");
    const int seat = SitDown(leaver, 3);
    leaver->Next(wire::Betting);
    leaver->Send<protocol::common::Stand>();
    EXPECT_EQ(SitDown(next, seat), seat);
    next->Send<wire::PlaceBet>("kind"_f = Big, "stake"_f = Unit);
    EXPECT_FALSE(Accepted(AnswerTo(next)));
    next->Next(wire::Roll);
    NextRound(next);
    EXPECT_EQ(service.Chips(leaver.Id()), Wealth);
    EXPECT_EQ(service.Chips(next.Id()), Wealth - BuyIn);
}

TEST_F(BDaduRoomTest, AtAVipTableOnlyVipMembersBet) {
    ExpectOnlyVipMembersBet<wire::PlaceBet, "kind">(Big, wire::Bet, Accepted, wire::Roll);
}

// Places 7 to 45 are for watchers; whoever comes after them has none, and a bet from nowhere is refused.
TEST_F(BDaduRoomTest, AWatcherWithNoPlaceLeftIsRefused) {
    std::vector<Guest> watchers;
    for (int count = 0; count < 40; ++count)
        watchers.push_back(Enter(QString("Watcher%1").arg(count)));
    const Guest& last = watchers.back();
    const Heard state = last->Next(wire::State);
    EXPECT_EQ(PlaceIn(state, last.Id()), -1);
    EXPECT_EQ(PlaceIn(state, watchers[38].Id()), 45);
    last->Next(wire::Betting);
    last->Send<wire::PlaceBet>("kind"_f = Big, "stake"_f = Unit);
    last->Next(wire::Roll);
    EXPECT_EQ(Refusals(last), 1);
    EXPECT_EQ(service.Chips(last.Id()), Wealth);
}

class BDaduAtRandom : public RandomTable {
protected:
    void OnPersonHears(Person& person, const Message& message) override {
        if (!Is(wire::Betting, message))
            return;
        // Seated or not, some bet once, some more often than allowed, some now and then nonsense.
        for (int bets = random.Int(0, 4); bets > 0; --bets)
            person.guest->Send<wire::PlaceBet>("kind"_f = random.Int(-1, 52),
                                               "stake"_f = random.Chance(0.9)
                                                               ? ChipValues[std::size_t(random.Int(0, 5))]
                                                               : random.Real(0, 1e6));
    }

    void OnSpectatorHears(const Message& message) override {
        if (const auto lose = As(wire::Lose, message)) {
            houseTake += lose->Double("taken");
        } else if (const auto win = As(wire::Win, message)) {
            houseTake -= win->Double("paid");
            ShowStacks(*win, "place", "chips here");
        } else if (const auto roll = As(wire::Roll, message)) {
            const std::vector<int> faces = roll->Ints("face");
            triples += faces.at(0) == faces.at(1) && faces.at(1) == faces.at(2);
        } else if (const auto bet = As(wire::Bet, message); bet && Accepted(*bet)) {
            ++bets;
        }
    }

    int triples = 0;
    int bets = 0;
};

TEST_F(BDaduAtRandom, KeepsEveryChipWithSpectatorsBetting) {
    UseTable("bdadu", "BDadu");
    PlayRounds({1, 2, 3, 4, 5, 6}, {.layouts = Layouts(wire::All.begin(), wire::All.end()),
                                    .requests = {&wire::PlaceBet, &wire::CashOut, &wire::AskState},
                                    .newRound = wire::Reset,
                                    .roundEnd = wire::Experience,
                                    .rebuyOffer = wire::RebuyOffer});
    EXPECT_GT(triples, 0);
    EXPECT_GT(bets, 0);
}

} // namespace
} // namespace service
