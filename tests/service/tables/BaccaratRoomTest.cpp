#include "service/tables/BaccaratRoom.h"
#include "protocol/tables/Baccarat.h"
#include "service/tables/PlacesTest.h"
#include "service/tables/RandomTable.h"

namespace service {
namespace {

using testing::Contains;
using testing::Each;
using testing::Gt;

constexpr double Chip = BuyIn / 10;

class BaccaratRoomTest : public PlacesTest {
protected:
    BaccaratRoomTest() { UseTable("baccarat", "Baccarat"); }

    static int SitDown(const Guest& guest, int seat, double amount = BuyIn) {
        guest->Send("buy", seat, amount, 1);
        return guest.NextOwn("sit", 4).GetInt(2);
    }

    const BaccaratRoom& Room() { return *dynamic_cast<const BaccaratRoom*>(context.rooms.Find(roomId)); }

    // The place that the watcher was given, or 0.
    int PlaceOf(const Guest& watcher) {
        Settle();
        const auto& guests = Room().Guests();
        const auto found =
            std::ranges::find(guests, watcher.Id(), [](const auto& entry) { return entry.second.connectId; });
        return found != guests.end() ? found->first : 0;
    }
};

TEST_F(BaccaratRoomTest, AGuestBetsBesideTheSeatsAndIsPaidFromTheHouse) {
    const Guest sari = Enter("Sari");
    const Guest budi = Enter("Budi");
    const int place = sari->Next("entr").GetInt(0);
    EXPECT_GE(place, 8);
    SitDown(sari, 3);

    EXPECT_EQ(budi->Next("turn").GetInt(0), 12) << "the bets stay open twelve seconds";
    const double before = service.Chips(budi.Id());
    const Chips bankBefore = Room().HouseBank();
    budi->Send("bet", int(rules::BaccaratArea::Player), 2 * Chip);
    const Message placed = budi.NextOwn("bet", 2);
    ASSERT_TRUE(placed.GetBool(0)) << placed;
    EXPECT_EQ(placed.GetInt(3), place);
    EXPECT_EQ(placed.GetDouble(5), 2 * Chip);
    budi->Send("bet", int(rules::BaccaratArea::Banker), Chip);
    EXPECT_FALSE(budi.NextOwn("bet", 2).GetBool(0)) << "one bet a round";
    sari->Send("bet", int(rules::BaccaratArea::Banker), Chip);
    ASSERT_TRUE(sari.NextOwn("bet", 2).GetBool(0));

    const Message opening = budi->Next("open");
    const double opened = clock.Now();
    ASSERT_TRUE(opening.GetBool(0));
    const Message lose = budi->Next("lose");
    EXPECT_GE(clock.Now() - opened, 8) << "the opening is still on show";
    const Message win = budi->Next("win");
    budi->Next("res");
    const bool playerWon = opening.GetInt(7) == 1;
    bool paid = false;
    for (int at = 4; win.GetBool(0) && at < win.Count(); at += 7)
        if (win.GetString(at + 2) == budi.Id()) {
            paid = true;
            EXPECT_EQ(win.GetDouble(at + 5), 4 * Chip) << "the stake comes back with the win";
        }
    EXPECT_EQ(paid, playerWon);
    EXPECT_EQ(service.Chips(budi.Id()), before + (playerWon ? 2 * Chip : -2 * Chip));
    EXPECT_EQ(double(Room().HouseBank() - bankBefore),
              lose.GetDouble(2) - (win.GetBool(0) ? win.GetDouble(3) : 0));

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
    sari->Next("turn");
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
        sari->Send("bet", area, amount);
    sari->Next("open");

    const auto ofSari = [&](const Guest& listener, bool accepted) {
        return std::ranges::count_if(listener->All("bet"), [&](const Message& answer) {
            return answer.GetBool(0) == accepted && answer.GetString(2) == sari.Id();
        });
    };
    EXPECT_EQ(ofSari(sari, false), 7) << "the two areas out of range are dropped unanswered";
    EXPECT_EQ(ofSari(sari, true), 1);
    EXPECT_EQ(ofSari(budi, false), 0);
    EXPECT_EQ(ofSari(budi, true), 1);
    EXPECT_EQ(sari.NextOwn("bet", 2).GetDouble(6), BuyIn) << "a refusal changes nothing";
}

// The board's buy asks for seat 0. For a seated player that is more chips at their own seat; a watcher sits
// down.
TEST_F(BaccaratRoomTest, TheBoardsBuyTopsUpASeatedPlayer) {
    const Guest sari = Enter("Sari");
    const int seat = SitDown(sari, 3);
    const auto refused = [&](double amount) {
        sari->Send("buy", 0, amount, 1);
        const Message answer = sari->Next("sit");
        return !answer.GetBool(0) && !answer.GetString(1).isEmpty();
    };
    EXPECT_TRUE(refused(BuyIn / 2));
    EXPECT_TRUE(refused(BuyIn + 0.5));
    EXPECT_TRUE(refused(20 * BuyIn));
    sari->Send("buy", 0, 2 * BuyIn, 1);
    const Message topUp = sari.NextOwn("rin");
    EXPECT_EQ(topUp.GetInt(0), seat);
    EXPECT_EQ(topUp.GetDouble(2), 3 * BuyIn);
    EXPECT_EQ(service.Chips(sari.Id()), Wealth - 3 * BuyIn);

    // Into the round, while its bets are open; not once it is settled.
    sari->Next("turn");
    sari->Send("buy", 0, BuyIn, 1);
    EXPECT_EQ(sari.NextOwn("rin").GetDouble(2), 4 * BuyIn);
    sari->Send("bet", int(rules::BaccaratArea::Player), Chip);
    const Message bet = sari.NextOwn("bet", 2);
    ASSERT_TRUE(bet.GetBool(0));
    EXPECT_EQ(bet.GetDouble(6), 4 * BuyIn - Chip) << "the round counts the chips brought in";
    sari->Next("open");
    EXPECT_TRUE(refused(BuyIn));
    EXPECT_EQ(service.Chips(sari.Id()), Wealth - 4 * BuyIn);

    const Guest budi = Enter("Budi");
    budi->Send("buy", 0, BuyIn, 1);
    EXPECT_NE(budi.NextOwn("sit", 4).GetInt(2), seat) << "a watcher is given a free seat";
}

TEST_F(BaccaratRoomTest, TopUpsStopAtTheLargestBuyIn) {
    ExpectTopUpsStopAtTheLargestBuyIn();
}

// The place of a member who has none is 0.
TEST_F(BaccaratRoomTest, AWatcherWithNoPlaceLeftIsRefusedAndTold) {
    std::vector<Guest> watchers;
    // Seven seats, and a place for each of 37 watchers: the 38th has none.
    for (int count = 0; count < 38; ++count)
        watchers.push_back(Enter(QString("Watcher%1").arg(count)));
    std::set<int> places;
    for (Guest& watcher : watchers)
        places.insert(PlaceOf(watcher));
    EXPECT_EQ(places.size(), 38u);
    EXPECT_EQ(*places.begin(), 0);
    EXPECT_EQ(*places.rbegin(), 44);

    const Guest& last = watchers.back();
    last->Next("turn");
    last->Send("bet", int(rules::BaccaratArea::Player), Chip);
    watchers.front()->Send("bet", int(rules::BaccaratArea::Player), Chip);
    EXPECT_TRUE(watchers.front().NextOwn("bet", 2).GetBool(0));
    last->Next("open");
    std::vector<Message> answers = last->All("bet");
    std::erase_if(answers, [&](const Message& bet) { return bet.GetString(2) != last.Id(); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].GetBool(0));
    EXPECT_EQ(answers[0].GetInt(3), 0);
    EXPECT_EQ(answers[0].GetDouble(5), Chip);
    EXPECT_EQ(service.Chips(last.Id()), Wealth);
}

TEST_F(BaccaratRoomTest, AtAVipTableOnlyVipMembersBet) {
    ExpectOnlyVipMembersBet(int(rules::BaccaratArea::Player), "open");
}

class BaccaratAtRandom : public RandomTable {
protected:
    void OnPersonHears(Person& person, const Message& message) override {
        if (message.Type() != "turn")
            return;
        // Seated or not: a watcher asks for a seat, a seated player brings chips into the round.
        if (random.Chance(0.1))
            person.guest->Send("buy", 0, BuyIn * random.Int(1, 2), 1);
        if (!random.Chance(0.8))
            return;
        constexpr int units[] = {1, 2, 4, 6, 8, 10, 3};
        for (int bets = random.Chance(0.1) ? 2 : 1; bets > 0; --bets)
            person.guest->Send("bet", random.Int(1, 12), Chip * units[random.Int(0, 6)]);
    }

    void OnSpectatorHears(const Message& message) override {
        const QString& type = message.Type();
        if (type == "open") {
            opened = message.GetBool(0);
            if (opened)
                ++results[message.GetInt(7)];
        } else if (type == "lose" || type == "win") {
            EXPECT_TRUE(opened) << "settled without bets";
        }
        if (type == "bet" && message.GetBool(0) && message.GetInt(3) > 7)
            ++guestBets;
        else if (type == "res" && message.GetBool(0))
            houseTake = double(dynamic_cast<const BaccaratRoom*>(context.rooms.Find(roomId))->HouseBank()) -
                        houseAtStart;
        if (type == "win" && message.GetBool(0)) {
            for (int at = 4; at < message.Count(); at += 7)
                ASSERT_GT(message.GetDouble(at + 5), message.GetDouble(at + 4)) << message;
        }
    }

    double houseAtStart = 100 * 10 * BuyIn;
    bool opened = false;
    int guestBets = 0;
    std::array<int, 3> results{};
};

TEST_F(BaccaratAtRandom, KeepsEveryChipWithGuestsBetting) {
    UseTable("baccarat", "Baccarat");
    PlayRounds({1, 2, 3, 4, 5, 6, 7}, {"bet", "cash", "init", "stnd"},
               Layouts(protocol::baccarat::All.begin(), protocol::baccarat::All.end()));
    EXPECT_GT(guestBets, 0);
    EXPECT_THAT(results, Each(Gt(0)));
}

} // namespace
} // namespace service
