/*
 * Walks through what meets a player on entering the menu: naming, the welcome bonus, the premium
 * bonus, a failed profile, the return to the last game and the request for a review. Each test
 * prepares the account, the stored settings or the session first and then calls EnterMenu, since
 * the arrival decides from these what to show. Results are checked both on the screen and in the
 * service's own balances.
 */
#include "lobby/MenuTest.h"
#include "shop/notices/PopupReview.h"
#include "shop/sheets/ReviewSheet.h"

using namespace lobby;
using Arrival = MenuTest;

TEST_F(Arrival, ANewPlayerIsNamedThenWelcomedThenOfferedTheTour) {
    Settings::DeleteKey("hasTutorial");
    me = SignIn("Sari_99", EnumLoginType::gp);
    EnterMenu();
    Advance(5);
    EXPECT_FALSE(Sees("a moment please")) << "the name comes first";
    ASSERT_TRUE(FindId("inputFirstname"));
    FindId("inputFirstname")->setProperty("text", "Sari");
    TapId("btnApply");
    EXPECT_TRUE(AwaitText("preparing achievement bonus"));
    ASSERT_TRUE(AwaitText("CONGRATULATIONS"));
    // The list of games has to stay away until the reward has been collected.
    EXPECT_FALSE(FindId("scrollGame"));

    CollectReward();
    EXPECT_GT(service.Chips(me), 0);
    EXPECT_EQ(TextOf("chipValue"), Util::FormatNumber(service.Chips(me)));
    EXPECT_EQ(TextOf("profileName").trimmed(), "Sari");
    EXPECT_TRUE(FindId("scrollGame"));
    EXPECT_TRUE(SeesKey("Tutor000-1"));
    EXPECT_FALSE(PIO::Rewards().Connected());
}

TEST_F(Arrival, ARefusedWelcomeStillLeadsToTheGames) {
    me = SignIn();
    // A bonus already taken at this moment makes the service refuse the welcome.
    service.Set(me, "Misc.LastBonus", core::UtcNow());
    EnterMenu();
    ASSERT_TRUE(AwaitText("not ready yet"));
    Settle();
    Choose("OK");
    ChooseGame(EnumGameType::Gaple);
    EXPECT_TRUE(Sees("NOVICE"));
}

TEST_F(Arrival, ThePremiumBonusIsCreditedOnce) {
    me = SignIn();
    service.SetChips(me, 1e6);
    service.SetVip(me);
    EnterMenu();
    ASSERT_TRUE(AdvanceUntil([this] { return FindId("buttonClaim"); }, 5));
    Settle();
    Push("buttonClaim");
    CollectReward();
    EXPECT_GT(service.Golds(me), 0);
    // The same amount must be found in three places: the service, the player's data held by the
    // app and the label.
    EXPECT_EQ(User::Instance->golds, service.Golds(me));
    EXPECT_EQ(TextOf("goldValue"), Util::FormatNumber(service.Golds(me)));
}

TEST_F(Arrival, AProfileThatCannotBeLoadedOffersToRetryOrExit) {
    SignInRegular();
    // Without a client the profile cannot be loaded. The first retry fails the same way, and only
    // the one after the client is put back reaches the games.
    const auto client = std::exchange(PIO::client, nullptr);
    EnterMenu();
    Choose("Retry");
    Settle();
    ASSERT_TRUE(SeesKey("Alert011"));
    EXPECT_FALSE(FindId("scrollGame"));
    PIO::client = client;
    Choose("Retry");
    EXPECT_TRUE(FindId("scrollGame"));
}

TEST_F(Arrival, LaterVisitsReturnToTheLastGameWithTheBadgesStillSet) {
    EnterMenu();
    EXPECT_TRUE(FindId("scrollGame")) << "the first visit, although the last game is QiuQiu";
    PIO::LastRoomStatus = EnumRoomStatus::VIP;
    EnterMenu();
    EXPECT_TRUE(FindId("toggleVip")->property("checked").toBool());
    EXPECT_EQ(TextOf("badgerMessage"), "1");
    // With this as the last game, the arrival falls back to the list of games.
    PIO::LastGameType = EnumGameType::Cus;
    EnterMenu();
    EXPECT_TRUE(FindId("scrollGame"));
}

TEST_F(Arrival, AReviewIsAskedAfterAnHourUntilItIsDeclined) {
    const auto asksOnArrival = [this] {
        EnterMenu();
        return PopupManager::IsShowing<shop::PopupReview>();
    };
    SignInRegular();
    Settings::DeleteKey("NoReview" + me);
    // Two hours is long enough for the question, so only its being the first visit holds it back.
    User::Instance->loginTime = core::UtcNow().addSecs(-7200);
    EXPECT_FALSE(asksOnArrival()) << "never on the first visit";
    // Ten seconds short of an hour: 3590 is still too early, and the Advance below brings it to
    // 3600.
    User::Instance->loginTime = core::UtcNow().addSecs(-3590);
    EXPECT_FALSE(asksOnArrival());
    Advance(10);
    ASSERT_TRUE(asksOnArrival());
    // Putting it off leaves the question open for the next arrival, while ignoring it ends it for
    // good.
    Push("btnLater");
    ASSERT_TRUE(asksOnArrival());
    Push("btnIgnore");
    EXPECT_FALSE(asksOnArrival());
}

// Only a decline stops the question: a rating sent through the store asks again on a later arrival.
TEST_F(Arrival, ARatingSentStillAsksAgainOnALaterArrival) {
    const auto asksOnArrival = [this] {
        EnterMenu();
        return PopupManager::IsShowing<shop::PopupReview>();
    };
    SignInRegular();
    Settings::DeleteKey("NoReview" + me);
    // Uses up the first visit, on which the question is never asked, before the login is moved
    // back two hours.
    EnterMenu();
    User::Instance->loginTime = core::UtcNow().addSecs(-7200);
    ASSERT_TRUE(asksOnArrival());
    Push("btnReview");
    ASSERT_TRUE(PopupManager::IsShowing<shop::ReviewSheet>());
    Settle();
    TapId("stars");
    TapId("buttonAccept");
    Settle();
    EXPECT_TRUE(asksOnArrival());
}
