/*
 * Runs Gaple tables in a test service and checks that the chips add up, that nobody is shown
 * another seat's tiles and that the room plays on when a player does not. The random test hands
 * PlayRounds the messages that begin and end a round, while its callbacks turn what is heard into
 * seats, stacks and settled amounts. The other tests sit guests down and follow single exchanges,
 * moving the clock by hand where time matters.
 */
#include "protocol/tables/Gaple.h"
#include "rules/GapleMatching.h"
#include "service/tables/RandomTable.h"

using namespace protocol::literals;

namespace service {
namespace {

namespace wire = protocol::gaple;

// Four antes less the fee make the pot that is checked below: with a buy-in of 1000, 4 * 250 *
// 0.98 = 980.
constexpr double Ante = BuyIn / 4;

class GapleAtRandom : public RandomTable {
protected:
    std::optional<Arrival> SeatTaken(const Message& message) const override {
        return ArrivalBy(wire::Joined, message);
    }
    std::optional<int> SeatLeft(const Message& message) const override {
        return SeatBy({&wire::Left, &wire::Kicked}, message);
    }
    std::optional<int> SeatActed(const Message& message) const override {
        return SeatBy({&wire::Laid, &wire::Passed}, message);
    }

    // The seat is 0 for a spectator.
    static void CheckFaces(const Message& message, int ownSeat) {
        // A tile of -1 is face down and may be shown for any seat. A real number may reach only
        // the holder of its seat, so with ownSeat 0 nothing but -1 passes.
        const auto check = [&](const Fields& tile) {
            EXPECT_TRUE(tile.Int("tile") == -1 || tile.Int("seat") == ownSeat) << message;
        };
        for (const MessageSpec* dealt : {&wire::Deal, &wire::Stop})
            if (const auto tiles = As(*dealt, message))
                tiles->ReadRecords([&](const Fields& tile) {
                    check(tile);
                    return 0;
                });
        if (const auto passed = As(wire::Passed, message))
            check(*passed);
        if (const auto state = As(wire::State, message)) {
            EXPECT_FALSE(state->String("chain").contains(QRegularExpression("~6\\.\\d"))) << message;
            // Taking out each "-1~" must leave nothing: "-1~-1~" passes, while "-1~12~" leaves
            // "12~" and fails.
            for (int at = 0; at < state->Records(); ++at)
                EXPECT_EQ(state->Record(at).String("tiles").remove("-1~"), "") << message;
        }
    }

    void OnPersonHears(Person& person, const Message& message) override {
        const Guest& guest = person.guest;
        int& seat = seatOf[guest.Id()];
        const auto left = As(wire::Left, message);
        if (Is(wire::State, message) || Is(wire::NewRound, message) || (left && left->Int("seat") == seat))
            seat = 0;
        // Only the antes give a guest its seat for the round. Until they name it, the seat is 0
        // and any face it hears is a failure.
        if (const auto antes = As(wire::Antes, message))
            for (int at = 0; at < antes->Records(); ++at)
                if (antes->Record(at).String("conId") == guest.Id())
                    seat = antes->Record(at).Int("seat");
        // The seat has to be brought up to date first: with the old one, a guest that has just
        // left could still be shown faces unnoticed.
        CheckFaces(message, seat);

        if (const auto deal = As(wire::Deal, message))
            for (int at = 0; at < deal->Records(); ++at)
                if (deal->Record(at).Int("seat") == seat)
                    person.tiles.push_back(deal->Record(at).Int("tile"));
        if (Is(wire::Standing, message) && random.Chance(0.3))
            guest->Send<wire::KeepPlaying>();
        if (const auto turn = As(wire::Turn, message);
            turn && turn->Int("seat") == seat && random.Chance(0.9)) {
            random.Shuffle(person.tiles);
            // After the shuffle at(0) is any tile of the list, sent with a random end, so it often
            // does not fit. The tile that the rules pick for the open ends follows at once, and
            // comes too late if the first was taken.
            const int tile = rules::CardUtil::FindBiggestInList(person.tiles, turn->Int("top pips"),
                                                                turn->Int("bottom pips"));
            guest->Send<wire::Lay>("tile"_f = person.tiles.at(0), "end"_f = random.Int(0, 1));
            guest->Send<wire::Lay>("tile"_f = tile);
        }
    }

    void OnSpectatorHears(const Message& message) override {
        CheckFaces(message, 0);
        if (const auto antes = As(wire::Antes, message)) {
            // The tiles must have been gathered since the last antes. The exchange clears the flag
            // for this round, and its initial true lets the first round pass.
            EXPECT_TRUE(std::exchange(tilesGathered, false));
            ShowStacks(*antes);
            for (int at = 0; at < antes->Records(); ++at)
                houseTake += antes->Record(at).Double("ante") - antes->Record(at).Double("ante less the fee");
        } else if (const auto passed = As(wire::Passed, message)) {
            ShowStacks(*passed);
            ShowStacks(*passed, "payee's seat", "payee's stack");
            // A paid pass is settled as it is shown.
            NoteSettled(passed->String("conId"), -passed->Double("fee"));
            // What one player pays the other gets: a fee of 50 is noted as -50 and +50, and
            // nothing goes to the house.
            NoteSettled(passed->String("payee's conId"), passed->Double("fee"));
        } else if (const auto won = As(wire::PotWon, message)) {
            ShowStacks(*won);
        } else if (const auto paid = As(wire::StakesPaid, message)) {
            ShowStacks(*paid, "seat", "stack after");
        } else if (const auto rebought = As(wire::Rebought, message)) {
            ShowStacks(*rebought, "seat", "stack after");
        } else if (const auto stop = As(wire::Stop, message)) {
            // The flag serves as the index: 1 counts the dead ends, 0 the other endings.
            ++endings[stop->Bool("dead end")];
        } else if (Is(wire::Gathered, message)) {
            tilesGathered = true;
        }
    }

    std::map<QString, int> seatOf;
    std::array<int, 2> endings{};
    bool tilesGathered = true;
};

TEST_F(GapleAtRandom, KeepsItsChipsAndItsSecrets) {
    UseTable("13051", "Gaple");
    PlayRounds({1, 3, 5, 7}, {.layouts = Layouts(wire::All.begin(), wire::All.end()),
                              .requests = {&wire::Lay, &wire::KeepPlaying},
                              .newRound = wire::NewRound,
                              .roundEnd = wire::Experience,
                              .rebuyOffer = wire::RebuyOffer});
    // Both endings and a rebuy must have come up, or the random play has not tested them.
    EXPECT_THAT(endings, testing::Each(testing::Gt(0)));
    EXPECT_GT(Heard(wire::Rebought), 0);
}

class GapleRoomTest : public TableTest {
protected:
    GapleRoomTest() { UseTable("13051", "Gaple"); }

    static int Sit(const Guest& guest, int seat, double amount = BuyIn) {
        return TableTest::Sit(guest, seat, amount, wire::Joined);
    }
};

TEST_F(GapleRoomTest, OnlyAHeldTileThatFitsIsLaid) {
    const Guest ann = Enter("Ann");
    Sit(ann, 1);
    const Heard deal = ann->Next(wire::Deal);
    std::vector<int> held;
    for (int at = 0; at < deal.Records(); ++at)
        if (deal.Record(at).Int("seat") == 1)
            held.push_back(deal.Record(at).Int("tile"));
    // Sent before Ann's turn, so it must have no effect: had the tile been laid, her turn would
    // not be the first move.
    ann->Send<wire::Lay>("tile"_f = held[1]);
    EXPECT_TRUE(ann.NextOwn(wire::Turn).Bool("first move"));

    // The range takes in -1, which stands for a hidden tile, and tileCount itself.
    for (int tile = -1; tile <= rules::tileCount; ++tile)
        if (!std::ranges::count(held, tile))
            ann->Send<wire::Lay>("tile"_f = tile);
    ann->Send<wire::Lay>("tile"_f = held[1], "end"_f = 2);
    ann->Send<wire::Lay>("tile"_f = held[0]);
    ann->Send<wire::Lay>("tile"_f = held[1]);
    // The first tile reported is held[0], so nothing sent before it was accepted. The held[1] sent
    // after it finds the turn over.
    EXPECT_EQ(ann->Next(wire::Laid),
              protocol::Build<wire::Laid>("id"_f = 1, "conId"_f = ann.Id(), "seat"_f = 1, "tile"_f = held[0],
                                          "slot"_f = 0, "place"_f = 1));
    EXPECT_EQ(ann->Next(wire::Turn).Int("top pips"), rules::CardUtil::topValue[held[0]]);

    const Heard state = Enter("B.o#b")->Next(wire::State);
    // The strings of this message use the hash and the dot as marks, so the name must arrive with
    // spaces in their place: "B.o#b" as "B o b".
    EXPECT_THAT(state.String("members").toStdString(), testing::HasSubstr("#B o b~"));
    EXPECT_EQ(state.String("chain"), QString("0#1~1.%1`0@|").arg(held[0]));
    EXPECT_EQ(state.Double("pot"), 4 * Ante * 0.98);
    EXPECT_EQ(state.Record(0).String("tiles"), QString("-1~").repeated(6));
}

TEST_F(GapleRoomTest, TheRoomPlaysOnForASeatThatStandsAndFreesItAfterTheRound) {
    const Guest ann = Enter("Ann");
    Sit(ann, 1, 4 * BuyIn);
    ann.NextOwn(wire::Turn);
    ann->Ask<protocol::common::Stand>(wire::Standing);
    const double stoodAt = clock.Now();
    ann.NextOwn(wire::Laid);
    EXPECT_LT(clock.Now() - stoodAt, 5);
    EXPECT_TRUE(ann.NextOwn(wire::Turn).Bool("standing"));
    EXPECT_TRUE(ann->Ask<wire::KeepPlaying>(wire::Playing).Bool("seated"));
    EXPECT_FALSE(ann.NextOwn(wire::Turn).Bool("standing"));

    // This time she does not resume, so she loses the seat, but only once the round's pot has been
    // won.
    ann->Ask<protocol::common::Stand>(wire::Standing);
    const Heard left = ann.NextOwn(wire::Left);
    EXPECT_EQ(ann->All(wire::PotWon).size(), 1u);
    EXPECT_EQ(left.Double("balance"), Wealth - 4 * BuyIn + left.Double("stack"));
    EXPECT_EQ(service.Chips(ann.Id()), left.Double("balance"));
    // Gaple has no board: its rounds are not counted on QiuQiu's.
    EXPECT_EQ(context.accounts.Load(ann.Id()).GetInt("Leaderboard.qiuqiu." + Leaderboards::CurrentBoard() +
                                                     ".playcount"),
              0);
    EXPECT_FALSE(context.leaderboards.Find(leaderboard::QiuQiu, Leaderboards::CurrentBoard(), ann.Id()));
}

TEST_F(GapleRoomTest, StandingAndResumingByTurnsDoesNotHoldTheTable) {
    const Guest ann = Enter("Ann");
    Sit(ann, 1);
    ann.NextOwn(wire::Turn);
    // Sixteen seconds of standing and resuming, once in each. A tile must be laid all the same, so
    // resuming must not start the wait for a move afresh.
    for (int second = 0; second < 16; ++second) {
        ann->Send<protocol::common::Stand>();
        ann->Send<wire::KeepPlaying>();
        clock.Advance(1);
    }
    EXPECT_THAT(ann->All(wire::Laid), testing::Not(testing::IsEmpty()));
}

TEST_F(GapleRoomTest, AComputerPlayerGivesUpItsSeatAfterTheRound) {
    const Guest ann = Enter("Ann");
    Sit(ann, 1);
    ann->Next(wire::Antes);
    EXPECT_EQ(Listed("Users").count("AI"), 3);
    EXPECT_EQ(Listed("Online"), "3");

    const Guest bob = Enter("Bob");
    bob->Send<protocol::common::Buy>("seat"_f = 7, "amount"_f = BuyIn);
    bob->Next(protocol::common::SeatTaken);
    // The refused request still has an effect: a seat is given up, after the tiles have been
    // gathered exactly once since Bob came.
    const Heard left = bob->Next(wire::Left);
    EXPECT_EQ(bob->All(wire::Gathered).size(), 1u);
    // The seat that comes free may be another than the 7 he asked for.
    Sit(bob, left.Int("seat"));
    EXPECT_THAT(bob->Next(wire::Antes).Message().Values(), testing::Contains(protocol::Value(bob.Id())));
}

} // namespace
} // namespace service
