#include "service/tables/BDaduRoom.h"
#include "protocol/tables/BDadu.h"
#include "rules/DiceBets.h"
#include "service/tables/PlacesTest.h"
#include "service/tables/RandomTable.h"

namespace service {
namespace {

using namespace rules::DiceBet;

// A tenth of the smallest buy-in, and the chips that bets are made of.
constexpr double Unit = BuyIn / 10;
const std::vector<double> ChipValues{Unit, 2 * Unit, 4 * Unit, 6 * Unit, 8 * Unit, 10 * Unit};

class BDaduRoomTest : public PlacesTest {
protected:
    BDaduRoomTest() { UseTable("bdadu", "BDadu"); }

    static int SitDown(const Guest& guest, int seat) {
        guest->Send("buy", seat, BuyIn, 1);
        return guest.NextOwn("sit", 4).GetInt(2);
    }

    // The place of the record of `connectId` in a table state.
    static int PlaceIn(const Message& state, const QString& connectId) {
        for (int at = 4; at + 7 < state.Count(); at += 8)
            if (state.GetString(at + 3) == connectId)
                return state.GetInt(at);
        return -1;
    }

    // The next accepted bet of `bettor` that `guest` hears.
    static Message NextBetOf(const Guest& guest, const QString& bettor) {
        for (;;)
            if (const Message bet = guest->Next("bet"); bet.GetBool(0) && bet.GetString(2) == bettor)
                return bet;
    }

    // The answer to the guest's own last bet: its refusal, or its acceptance.
    static Message AnswerTo(const Guest& guest) {
        for (;;)
            if (const Message bet = guest->Next("bet"); !bet.GetBool(0) || bet.GetString(2) == guest.Id())
                return bet;
    }

    static Message NextRefusal(const Guest& guest) {
        for (;;)
            if (const Message bet = guest->Next("bet"); !bet.GetBool(0))
                return bet;
    }
};

TEST_F(BDaduRoomTest, TheStateListsEveryoneAndANewcomerWatchesFromAPlaceOfTheirOwn) {
    const Guest first = Enter("Ayu");
    const Message state = first->Next("init");
    // Version, id, in-hand, total, then the newcomer's own record at the first guest place.
    EXPECT_EQ(state.GetDouble(2), BuyIn * 10);
    EXPECT_EQ(state.GetDouble(3), Wealth);
    EXPECT_EQ(PlaceIn(state, first.Id()), 7);

    const Guest second = Enter("Budi");
    EXPECT_EQ(first->Next("entr").GetInt(0), 8);
    const Message seen = second->Next("init");
    EXPECT_EQ(PlaceIn(seen, first.Id()), 7);
    EXPECT_EQ(PlaceIn(seen, second.Id()), 8);

    // Sitting down leaves the place; standing up returns to it.
    const int seat = SitDown(first, 0);
    EXPECT_THAT(seat, testing::AllOf(testing::Ge(1), testing::Le(6)));
    const Message sat = second->Next("sit");
    EXPECT_EQ(sat.GetInt(1), 7);
    first->Send("stnd");
    const Message stood = second->Next("stnd");
    EXPECT_EQ(stood.GetInt(1), seat);
    EXPECT_EQ(stood.GetInt(2), 7);

    first->connection->Disconnect();
    const Message left = second->Next("left");
    EXPECT_EQ(left.GetInt(0), 7);
    EXPECT_EQ(left.GetString(2), first.Id());
}

// A round by its messages and their pacing, with a seat and a spectator betting, and refusals that only the
// bettor hears.
TEST_F(BDaduRoomTest, SeatsAndSpectatorsBetBeforeOneDeadline) {
    const Guest player = Enter("Citra");
    const Guest watcher = Enter("Dewi");
    const int seat = SitDown(player, 3);

    const double reset = [&] {
        for (;;)
            if (player->Next("res").GetBool(0))
                return clock.Now();
    }();
    const Message turn = player->Next("turn");
    const double opened = clock.Now();
    EXPECT_NEAR(opened - reset, 2, 0.01);
    EXPECT_EQ(turn.GetInt(0), 15);

    player->Send("bet", Big, ChipValues[1]);
    const Message placed = NextBetOf(watcher, player.Id());
    EXPECT_EQ(placed.GetInt(3), seat);
    EXPECT_EQ(placed.GetInt(4), Big);
    EXPECT_EQ(placed.GetDouble(6), BuyIn - 2 * Unit);
    NextBetOf(player, player.Id());

    // Once a round without VIP time, never a chip that is not on the panel, only kinds of the board.
    const std::vector<std::pair<int, double>> refused{{Small, Unit}, {Big, 3 * Unit},     {0, Unit},
                                                      {51, Unit},    {Single1, Unit / 2}, {Small, 0x1p63},
                                                      {Small, 1e308}};
    for (const auto& [kind, stake] : refused) {
        player->Send("bet", kind, stake);
        EXPECT_FALSE(AnswerTo(player).GetBool(0)) << kind << ' ' << stake;
    }
    // A stake that is no chip is refused on its own, not only as a second bet.
    for (const double stake : {Unit / 2, ChipValues[1] + 0.5}) {
        watcher->Send("bet", Single1, stake);
        EXPECT_FALSE(AnswerTo(watcher).GetBool(0)) << stake;
    }

    // The spectator brings chips from the account with the first bet.
    watcher->Send("bet", Single1 + 3, ChipValues[5]);
    const Message guestBet = NextBetOf(player, watcher.Id());
    EXPECT_EQ(guestBet.GetInt(3), 8);
    EXPECT_EQ(guestBet.GetDouble(6), BuyIn * 10 - ChipValues[5]);
    EXPECT_EQ(std::ranges::count_if(watcher->All("bet"), [](const Message& m) { return !m.GetBool(0); }), 2)
        << "refusals for the two stakes that are no chip, and none else";

    const Message roll = watcher->Next("roll");
    EXPECT_NEAR(clock.Now() - opened, 15.5, 0.01);
    const rules::DiceRoll dice{{roll.GetInt(1), roll.GetInt(2), roll.GetInt(3)}};
    for (int index = 4; index <= 6; ++index)
        EXPECT_THAT(roll.GetInt(index), testing::AllOf(testing::Ge(0), testing::Le(4)));
    watcher->Send("bet", Small, Unit);
    NextRefusal(watcher);

    const double rolled = clock.Now();
    const Message lose = watcher->Next("lose");
    EXPECT_NEAR(clock.Now() - rolled, dice.IsTripleAny() ? 5 : 2, 0.01);
    const Message win = watcher->Next("win");

    // Every amount agrees with the board's table, computer players' bets included.
    double taken = 0, paid = 0;
    std::vector<int> losingKinds;
    for (const Message& bet : watcher->All("bet")) {
        if (!bet.GetBool(0))
            continue;
        const int kind = bet.GetInt(4);
        const double stake = bet.GetDouble(5);
        if (const double won = rules::DicePayout(dice, kind, stake); won > 0) {
            paid += won;
        } else {
            taken += stake;
            losingKinds.push_back(kind);
        }
    }
    std::ranges::sort(losingKinds);
    losingKinds.erase(std::ranges::unique(losingKinds).begin(), losingKinds.end());
    EXPECT_EQ(lose.GetDouble(0), taken);
    EXPECT_EQ(lose.Count(), 1 + int(losingKinds.size()));
    for (std::size_t index = 0; index < losingKinds.size(); ++index)
        EXPECT_EQ(lose.GetInt(int(index) + 1), losingKinds[index]);
    EXPECT_EQ(win.GetDouble(1), paid);
    for (int at = 2; at < win.Count(); at += 7)
        EXPECT_EQ(win.GetDouble(at + 5),
                  win.GetDouble(at + 4) + rules::DicePayout(dice, win.GetInt(at + 3), win.GetDouble(at + 4)));
    // The next round waits for the payouts to land.
    const double paying = clock.Now();
    for (;;)
        if (player->Next("res").GetBool(0))
            break;
    EXPECT_GT(clock.Now() - paying, 1.5);
}

TEST_F(BDaduRoomTest, TopUpsStopAtTheLargestBuyIn) {
    ExpectTopUpsStopAtTheLargestBuyIn();
}

// Three bets a round are a VIP's own: whoever is given the place of a VIP who left mid-round bets once.
TEST_F(BDaduRoomTest, TheVipAllowanceGoesWithThePlayerNotThePlace) {
    const Guest vip = Enter("Vera");
    service.SetVip(vip.Id());
    const Guest player = Enter("Citra");
    SitDown(player, 3);
    vip->Next("turn");
    vip->Send("bet", Big, Unit);
    vip->Send("bet", Single1, Unit);
    NextBetOf(vip, vip.Id());
    EXPECT_EQ(NextBetOf(vip, vip.Id()).GetInt(3), 7);
    vip->connection->Disconnect();

    const Guest newcomer = Enter("Nina");
    newcomer->Send("bet", Big, Unit);
    EXPECT_EQ(NextBetOf(newcomer, newcomer.Id()).GetInt(3), 7);
    newcomer->Send("bet", Single1, Unit);
    newcomer->Next("roll");
    const std::vector<Message> bets = newcomer->All("bet");
    EXPECT_EQ(
        std::ranges::count_if(
            bets, [&](const Message& bet) { return bet.GetBool(0) && bet.GetString(2) == newcomer.Id(); }),
        1);
    EXPECT_EQ(std::ranges::count_if(bets, [](const Message& bet) { return !bet.GetBool(0); }), 1);
}

TEST_F(BDaduRoomTest, AtAVipTableOnlyVipMembersBet) {
    ExpectOnlyVipMembersBet(Big, "roll");
}

// Places 7 to 45 are for watchers; whoever comes after them has none, and a bet from nowhere is refused.
TEST_F(BDaduRoomTest, AWatcherWithNoPlaceLeftIsRefused) {
    std::vector<Guest> watchers;
    for (int count = 0; count < 40; ++count)
        watchers.push_back(Enter(QString("Watcher%1").arg(count)));
    const Guest& last = watchers.back();
    const Message state = last->Next("init");
    EXPECT_EQ(PlaceIn(state, last.Id()), -1);
    EXPECT_EQ(PlaceIn(state, watchers[38].Id()), 45);
    last->Next("turn");
    last->Send("bet", Big, Unit);
    last->Next("roll");
    EXPECT_EQ(std::ranges::count_if(last->All("bet"), [](const Message& bet) { return !bet.GetBool(0); }), 1);
    EXPECT_EQ(service.Chips(last.Id()), Wealth);
}

class BDaduAtRandom : public RandomTable {
protected:
    void OnPersonHears(Person& person, const Message& message) override {
        if (message.Type() != "turn")
            return;
        // Seated or not, some bet once, some more often than allowed, some now and then nonsense.
        for (int bets = random.Int(0, 4); bets > 0; --bets)
            person.guest->Send("bet", random.Int(-1, 52),
                               random.Chance(0.9) ? ChipValues[std::size_t(random.Int(0, 5))]
                                                  : random.Real(0, 1e6));
    }

    void OnSpectatorHears(const Message& message) override {
        const QString& type = message.Type();
        if (type == "lose") {
            houseTake += message.GetDouble(0);
        } else if (type == "win") {
            houseTake -= message.GetDouble(1);
            ShowStacks(message, 7, 0, 6, 2);
        } else if (type == "roll") {
            triples += message.GetInt(1) == message.GetInt(2) && message.GetInt(2) == message.GetInt(3);
        } else if (type == "bet" && message.GetBool(0)) {
            ++bets;
        }
    }

    int triples = 0;
    int bets = 0;
};

TEST_F(BDaduAtRandom, KeepsEveryChipWithSpectatorsBetting) {
    UseTable("bdadu", "BDadu");
    PlayRounds({1, 2, 3, 4, 5, 6}, {"bet", "cash", "init"},
               Layouts(protocol::bdadu::All.begin(), protocol::bdadu::All.end()));
    EXPECT_GT(triples, 0);
    EXPECT_GT(bets, 0);
}

} // namespace
} // namespace service
