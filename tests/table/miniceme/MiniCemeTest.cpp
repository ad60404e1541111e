/*
 * Plays the side game from the app's end: a test taps the popup, hands the controller the messages
 * a server would send, and steps the clock past each animation. A round has a fixed order, which
 * the helpers follow: ask for tiles, receive them, stake, then take the result. Other tests leave
 * a step out, refuse it, delay it or close the game in the middle, and check that the chips are
 * still right.
 */
#include "app/util/Util.h"
#include "protocol/tables/Common.h"
#include "support/TablePopupTest.h"
#include "table/miniceme/MiniGameController.h"
#include "table/objects/seats/GameProfile.h"

using namespace protocol::literals;

using namespace table;
using protocol::Message;
using testing::ElementsAre;

namespace common = protocol::common;

namespace {

// Seconds from the reply until the hands are open and the outcome is told.
constexpr double OpeningSeconds = 4.3;

struct MiniCemeTest : TablePopupTest {
    MiniCemeTest() { user.chips = 100'000; }

    void OpenAndAskForTiles() {
        game.ShowMiniCeme([this] { ++closings; });
        Advance(1.1);
        TapText("Yes");
        TapText("Play");
    }
    void DealAndStake() {
        // A tile of -1 lies face down. The 1.2 seconds let the tiles arrive before button2 stakes
        // the larger bet.
        game.ReceiveCards(protocol::Build<common::MiniGameTiles>("tile"_f = -1, "tile"_f = -1, "tile"_f = -1,
                                                                 "tile"_f = -1));
        Advance(1.2);
        TapId("button2");
    }
    // The tiles show 3 for the dealer and 9 for the player, unless the last is another.
    void Reply(int dealer, int player, double amount, int lastTile = 5) {
        // The balances come from user.chips at the time of the call, so a test sets its chips
        // first.
        game.ReceiveGameResult(protocol::Build<common::MiniGame>(
            true, "dealer's value"_f = dealer, "player's value"_f = player, "won"_f = amount,
            "balance before"_f = user.chips, "balance after"_f = user.chips + amount, "dealer's tile"_f = 1,
            "dealer's tile"_f = 2, "player's tile"_f = 4, "player's tile"_f = lastTile));
    }
    QString Face(const QString& id) { return FindId(id)->property("source").toString(); }

    MiniGameController& game = MiniGameController::Get();
    double largestBet = PIO::currentRoom->BetMax();
    int closings = 0;
};

} // namespace

TEST(CemeStakesTest, GrowWithEachLargerStakeUpToTheRoomsLimitAndShrinkWithTheChips) {
    CemeStakes stakes{.limitMin = 10, .limitMax = 100, .limitRoom = 350};
    std::vector<double> played;
    // With 1000 chips only the limits count: the larger stake climbs 100, 200, 300 and stops at
    // 350, not 400. The one smaller stake is 40, and the larger one after it has dropped to 200.
    for (const bool larger : {true, true, true, true, true, false, true}) {
        ASSERT_TRUE(stakes.ValidateBetValue(1000));
        played.push_back(stakes.Take(larger));
    }
    EXPECT_THAT(played, ElementsAre(100, 200, 300, 350, 350, 40, 200));

    // 250 chips cover the upper limit of 100, but 60 do not, so the larger stake becomes all 60.
    // Holding just the lower limit of 10 is not enough to play.
    for (const auto& [chips, larger] : {std::pair{250, 100}, {60, 60}}) {
        ASSERT_TRUE(stakes.ValidateBetValue(chips));
        EXPECT_EQ(stakes.betMin, 10);
        EXPECT_EQ(stakes.betMax, larger);
    }
    EXPECT_FALSE(stakes.ValidateBetValue(10));
}

TEST_F(MiniCemeTest, TheResultOpensTheTilesAndThenPaysOut) {
    OpenAndAskForTiles();
    DealAndStake();
    EXPECT_THAT(connection->sent, ElementsAre(protocol::Build<common::AskMiniGame>(),
                                              protocol::Build<common::PlayMiniGame>("stake"_f = largestBet)));
    Reply(3, 9, 2 * largestBet);
    // The player's hand opens first, so at 2.5 seconds the dealer's value must not be on the stage
    // yet.
    Advance(2.5);
    EXPECT_EQ(TextOf("value1"), "9");
    EXPECT_TRUE(SeesText("Generic019") && !FindId("value0"));

    Advance(2);
    EXPECT_EQ(TextOf("value0"), "3");
    EXPECT_EQ(Face("card0") + Face("card3"), "tiles/01tiles/05");
    EXPECT_TRUE(Sees("Qiu! Your " + Util::FormatChip(largestBet) + " bet"));
    ASSERT_TRUE(AdvanceUntil([this] { return user.chips == 100'000 + 2 * largestBet; }, 5));

    TapText("Again");
    game.ReceiveCards(
        protocol::Build<common::MiniGameTiles>("tile"_f = -1, "tile"_f = -1, "tile"_f = -1, "tile"_f = -1));
    Advance(1.2);
    EXPECT_TRUE(Sees("higher now"));
    EXPECT_EQ(Face("card3"), "tiles/back");
    TapText("Cancel");
    Advance(4.1);
    EXPECT_EQ(closings, 1);

    // A closed game forgets its raised stakes: the next one starts from largestBet again.
    OpenAndAskForTiles();
    DealAndStake();
    EXPECT_EQ(connection->sent.back(), protocol::Build<common::PlayMiniGame>("stake"_f = largestBet));
}

TEST_F(MiniCemeTest, FacesThatCameWithTheDealStayHiddenUntilTheStakeIsPlayed) {
    OpenAndAskForTiles();
    game.ReceiveCards(
        protocol::Build<common::MiniGameTiles>("tile"_f = 1, "tile"_f = 2, "tile"_f = 4, "tile"_f = 5));
    Advance(1.2);
    EXPECT_EQ(Face("card2"), "tiles/back");
    TapId("button0");
    // This result carries no tiles, so the face of card2 has to be kept from the deal.
    game.ReceiveGameResult(protocol::Build<common::MiniGame>(
        true, "dealer's value"_f = 3, "player's value"_f = 9, "won"_f = 10.0, "balance before"_f = user.chips,
        "balance after"_f = user.chips + 10));
    Advance(0.2);
    EXPECT_EQ(Face("card2"), "tiles/04");
}

TEST_F(MiniCemeTest, ATieCountsTheBalanceDownAndALowOneEndsTheGame) {
    // Losing largestBet leaves 1 chip, too few for another round. The balance is read in the
    // middle of its count, when it is below largestBet but not yet down to 1.
    user.chips = largestBet + 1;
    OpenAndAskForTiles();
    DealAndStake();
    Reply(4, 4, -largestBet, 28);
    Advance(OpeningSeconds + 0.3);
    EXPECT_EQ(Face("card3"), "tiles/back");
    EXPECT_TRUE(Sees("A tie goes to me"));
    const double shown = GameProfile::Get().chipValue->Text().remove(',').remove('$').toDouble();
    EXPECT_TRUE(shown > 1 && shown < largestBet) << shown;
    Advance(3);
    EXPECT_TRUE(SeesText("MiniCeme015") && Sees("Finish") && !Sees("Again"));
}

TEST_F(MiniCemeTest, ASilentServerNeverTrapsThePlayer) {
    OpenAndAskForTiles();
    Advance(5.1);
    TapText("Repeat");
    DealAndStake();
    Advance(5.1);
    EXPECT_EQ(Face("card3"), "tiles/back");
    EXPECT_TRUE(SeesText("MiniCeme012"));
    TapText("Finish");

    // The result arrives after the player gave up waiting, yet its 500 must still be booked.
    Reply(1, 2, 500);
    EXPECT_EQ(user.chips, 100'500);
    Advance(4.1);
    EXPECT_FALSE(game.IsMiniCemeActive());
}

TEST_F(MiniCemeTest, ARefusalAndALostConnectionOfferAnotherTry) {
    OpenAndAskForTiles();
    DealAndStake();
    // A result with too few fields throws but leaves the round open, so the refusal that follows
    // is still taken.
    EXPECT_THROW(game.ReceiveGameResult(Message(common::MiniGame.Type(), true, 1)),
                 protocol::MalformedMessage);
    game.ReceiveGameResult(protocol::Build<common::MiniGame>(false, 0, "reason"_f = "too much"));
    Advance(OpeningSeconds);
    EXPECT_TRUE(Sees("too much"));
    connection->connected = false;
    TapText("Again");
    EXPECT_TRUE(SeesText("Alert004") && Sees("Cancel"));
}

TEST_F(MiniCemeTest, ClosedByTheTableItBooksTheStakeAndFallsSilent) {
    OpenAndAskForTiles();
    DealAndStake();
    Reply(5, 2, -largestBet);
    // The tiles have had no time to open, so the loss must be booked on closing and not at the end
    // of the animation.
    game.HideMiniCeme(false);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(user.chips, 100'000 - largestBet);
    sound.played.clear();
    game.ReceiveCards(
        protocol::Build<common::MiniGameTiles>("tile"_f = -1, "tile"_f = -1, "tile"_f = -1, "tile"_f = -1));
    Advance(10);
    EXPECT_THAT(sound.played, testing::IsEmpty());
}
