#include "protocol/tables/Gaple.h"
#include "rules/GapleMatching.h"
#include "service/tables/RandomTable.h"

namespace service {
namespace {

constexpr double Ante = BuyIn / 4;

class GapleAtRandom : public RandomTable {
protected:
    std::optional<int> SeatActed(const Message& message) const override {
        const bool laid = message.Type() == "draw" || message.Type() == "pass";
        return laid ? std::optional(message.GetInt(2)) : std::nullopt;
    }

    // The seat is 0 for a spectator.
    static void CheckFaces(const Message& message, int ownSeat) {
        const auto checkPairs = [&](int start, int end) {
            for (int at = start; at < end; at += 2)
                EXPECT_TRUE(message.GetInt(at + 1) == -1 || message.GetInt(at) == ownSeat) << message;
        };
        if (message.Type() == "add" || message.Type() == "stop")
            checkPairs(message.Type() == "add" ? 0 : 4, message.Count());
        if (message.Type() == "pass")
            checkPairs(2, 4);
        if (message.Type() == "ini") {
            EXPECT_FALSE(message.GetString(3).contains(QRegularExpression("~6\\.\\d"))) << message;
            for (int at = 14; at < message.Count(); at += 10)
                EXPECT_EQ(message.GetString(at).remove("-1~"), "") << message;
        }
    }

    void OnPersonHears(Person& person, const Message& message) override {
        const Guest& guest = person.guest;
        int& seat = seatOf[guest.Id()];
        if (message.Type() == "ini" || message.Type() == "res" ||
            (message.Type() == "lef" && message.GetInt(0) == seat))
            seat = 0;
        for (int at = 0; message.Type() == "pot" && at < message.Count(); at += 6)
            if (message.GetString(at + 2) == guest.Id())
                seat = message.GetInt(at);
        CheckFaces(message, seat);

        for (int at = 0; message.Type() == "add" && at < message.Count(); at += 2)
            if (message.GetInt(at) == seat)
                person.tiles.push_back(message.GetInt(at + 1));
        if (message.Type() == "stnd" && random.Chance(0.3))
            guest->Send("play");
        if (message.Type() == "turn" && message.GetInt(0) == seat && random.Chance(0.9)) {
            random.Shuffle(person.tiles);
            const int tile =
                rules::CardUtil::FindBiggestInList(person.tiles, message.GetInt(5), message.GetInt(7));
            guest->Send("turn", person.tiles.at(0), random.Int(0, 1));
            guest->Send("turn", tile);
        }
    }

    void OnSpectatorHears(const Message& message) override {
        const QString& type = message.Type();
        CheckFaces(message, 0);
        if (type == "pot") {
            EXPECT_TRUE(std::exchange(tilesGathered, false));
            ShowStacks(message, 6, 0, 3);
            houseTake += (message.GetDouble(5) - message.GetDouble(4)) * message.Count() / 6;
        } else if (type == "pass") {
            ShowStacks(message, 12, 2, 7);
            ShowStacks(message, 12, 10, 11);
        } else if (type == "wpot") {
            ShowStacks(message, 4, 0, 2);
        } else if (type == "wstk") {
            ShowStacks(message, 8, 1, 7, 1);
        } else if (type == "rin") {
            ShowStacks(message, 7, 0, 5);
        } else if (type == "stop") {
            ++endings[message.GetBool(0)];
        } else if (type == "cnt") {
            tilesGathered = true;
        }
    }

    std::map<QString, int> seatOf;
    std::array<int, 2> endings{};
    bool tilesGathered = true;
};

TEST_F(GapleAtRandom, KeepsItsChipsAndItsSecrets) {
    UseTable("13051", "Gaple");
    PlayRounds({1, 3, 5, 7}, {"turn", "play"},
               Layouts(protocol::gaple::All.begin(), protocol::gaple::All.end()));
    EXPECT_THAT(endings, testing::Each(testing::Gt(0)));
    EXPECT_GT(Heard("rin"), 0);
}

class GapleRoomTest : public TableTest {
protected:
    GapleRoomTest() { UseTable("13051", "Gaple"); }
};

TEST_F(GapleRoomTest, OnlyAHeldTileThatFitsIsLaid) {
    const Guest ann = Enter("Ann");
    Sit(ann, 1);
    const Message deal = ann->Next("add");
    std::vector<int> held;
    for (int at = 0; at < deal.Count(); at += 2)
        if (deal.GetInt(at) == 1)
            held.push_back(deal.GetInt(at + 1));
    ann->Send("turn", held[1]);
    EXPECT_TRUE(ann.NextOwn("turn", 2).GetBool(8));

    for (int tile = -1; tile <= rules::tileCount; ++tile)
        if (!std::ranges::count(held, tile))
            ann->Send("turn", tile);
    ann->Send("turn", held[1], 2);
    ann->Send("turn", held[0]);
    ann->Send("turn", held[1]);
    EXPECT_EQ(ann->Next("draw"), Message("draw", 1, ann.Id(), 1, held[0], 0, 1));
    EXPECT_EQ(ann->Next("turn").GetInt(5), rules::CardUtil::topValue[held[0]]);

    const Message state = Enter("B.o#b")->Next("ini");
    EXPECT_THAT(state.GetString(2).toStdString(), testing::HasSubstr("#B o b~"));
    EXPECT_EQ(state.GetString(3), QString("0#1~1.%1`0@|").arg(held[0]));
    EXPECT_EQ(state.GetDouble(4), 4 * Ante * 0.98);
    EXPECT_EQ(state.GetString(14), QString("-1~").repeated(6));
}

TEST_F(GapleRoomTest, TheRoomPlaysOnForASeatThatStandsAndFreesItAfterTheRound) {
    const Guest ann = Enter("Ann");
    Sit(ann, 1, 4 * BuyIn);
    ann.NextOwn("turn", 2);
    ann->Ask("stnd");
    const double stoodAt = clock.Now();
    ann.NextOwn("draw");
    EXPECT_LT(clock.Now() - stoodAt, 5);
    EXPECT_TRUE(ann.NextOwn("turn", 2).GetBool(3));
    EXPECT_TRUE(ann->Ask("play").GetBool(0));
    EXPECT_FALSE(ann.NextOwn("turn", 2).GetBool(3));

    ann->Ask("stnd");
    const Message left = ann.NextOwn("lef");
    EXPECT_EQ(ann->All("wpot").size(), 1u);
    EXPECT_EQ(left.GetDouble(3), Wealth - 4 * BuyIn + left.GetDouble(2));
    EXPECT_EQ(service.Chips(ann.Id()), left.GetDouble(3));
    // Gaple has no board: its rounds are not counted on QiuQiu's.
    EXPECT_EQ(context.accounts.Load(ann.Id()).GetInt("Leaderboard.qiuqiu." + Leaderboards::CurrentBoard() +
                                                     ".playcount"),
              0);
    EXPECT_FALSE(context.leaderboards.Find(leaderboard::QiuQiu, Leaderboards::CurrentBoard(), ann.Id()));
}

TEST_F(GapleRoomTest, StandingAndResumingByTurnsDoesNotHoldTheTable) {
    const Guest ann = Enter("Ann");
    Sit(ann, 1);
    ann.NextOwn("turn", 2);
    for (int second = 0; second < 16; ++second) {
        ann->Send("stnd");
        ann->Send("play");
        clock.Advance(1);
    }
    EXPECT_THAT(ann->All("draw"), testing::Not(testing::IsEmpty()));
}

TEST_F(GapleRoomTest, AComputerPlayerGivesUpItsSeatAfterTheRound) {
    const Guest ann = Enter("Ann");
    Sit(ann, 1);
    ann->Next("pot");
    EXPECT_EQ(Listed("Users").count("AI"), 3);
    EXPECT_EQ(Listed("Online"), "3");

    const Guest bob = Enter("Bob");
    bob->Send("buy", 7, BuyIn);
    bob->Next("rej");
    const Message left = bob->Next("lef");
    EXPECT_EQ(bob->All("cnt").size(), 1u);
    Sit(bob, left.GetInt(0));
    EXPECT_THAT(bob->Next("pot").Values(), testing::Contains(protocol::Value(bob.Id())));
}

} // namespace
} // namespace service
