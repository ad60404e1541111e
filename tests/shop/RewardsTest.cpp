/*
 * Checks the reward, bonus, gift and premium windows against the player's balances and the clock.
 * The tests write the user's fields directly and put lambdas into the links, so a claim is
 * recorded or answered on the spot without a service. A reward runs from GetReward through a
 * flight to the tap text, and TapThrough waits for that text before it taps. Time passes through
 * Advance, except in the calendar test, which is given its own moment.
 */
#include "app/config/App.h"
#include "app/start/SingletonAds.h"
#include "shop/ShopUiTest.h"
#include "shop/rewards/PopupBonus.h"
#include "shop/rewards/PopupGift.h"
#include "shop/rewards/PopupPremium.h"
#include "shop/rewards/PopupReward.h"

#include <QScopedValueRollback>

using namespace shop;

namespace {

constexpr qint64 Hour = 3600;

struct Rewards : ShopUiTest {
    void TapThrough() {
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // it still run.
        ASSERT_TRUE(AdvanceUntil([this] { return FindId("tapInfoText"); }));
        TapId("modalButton");
    }
    bool Enabled(const QString& id) { return FindId(id)->isEnabled(); }
};

} // namespace

TEST_F(Rewards, EachKindIsShownAndCreditedInTurn) {
    user.chips = 100;
    int hidden = 0;
    Get<PopupReward>().Initialize("GETTING REWARDS", "GIFT");
    Settle();
    Get<PopupReward>().GetReward({.chipValue = 5000,
                                  .chipBefore = 100,
                                  .chipAfter = 5100,
                                  .vipValue = 5,
                                  .goldValue = 30,
                                  .goldAfter = 30},
                                 "GIFT", "CONGRATULATIONS", [&] { ++hidden; });
    EXPECT_EQ(TextOf("message"), "You received 5,000 chips!");
    // The tap and the Hide both come during the flight and must be ignored: the message stays, and
    // the chips are still 100 because crediting comes later.
    TapId("modalButton");
    Get<PopupReward>().Hide();
    Advance(1);
    EXPECT_EQ(TextOf("message"), "You received 5,000 chips!") << "nothing interrupts a flight";
    EXPECT_EQ(user.chips, 100);

    // One round for each kind: chips reach 5,100, golds reach 30, then come the VIP days. The tap
    // that ends a round starts the next, so the VIP message already stands after the gold round.
    TapThrough();
    EXPECT_EQ(user.chips, 5100);
    EXPECT_EQ(TextOf("chips"), "5,100");
    TapThrough();
    EXPECT_EQ(user.golds, 30);
    EXPECT_EQ(TextOf("message"), "YOU GOT \n$5 DAYS \nVIP GOLD PASS");
    TapThrough();
    Settle();
    // daysTo counts calendar dates, so the moments that pass between crediting and this check
    // seldom matter.
    EXPECT_EQ(core::UtcNow().daysTo(user.vipDate), 5);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Get<PopupReward>().IsShowing());
}

TEST_F(Rewards, AnEmptyRewardClosesOnATap) {
    Get<PopupReward>().GetReward({}, "GIFT", {});
    TapThrough();
    Settle();
    EXPECT_FALSE(Get<PopupReward>().IsShowing());
}

TEST_F(Rewards, GoldsThatTheAnswerAlreadyCreditedAreNotAddedAgain) {
    user.golds = 50;
    Get<PopupReward>().GetReward({.goldValue = 50, .goldAfter = 50}, "BONUS", {});
    TapThrough();
    // Adding the value to the balance would give 100. The expected 50 is the balance after the
    // reward.
    EXPECT_EQ(user.golds, 50);
}

TEST_F(Rewards, ARewardReplacedInMidFlightIsStillCreditedOnce) {
    Get<PopupReward>().GetReward({.chipValue = 10, .chipAfter = 10}, "GIFT", {});
    Advance(1);
    Get<PopupReward>().GetReward({.chipValue = 200, .chipBefore = 10, .chipAfter = 210}, "GIFT", {});
    TapThrough();
    // 10 from the replaced reward plus 200 from its successor.
    EXPECT_EQ(user.chips, 210);
}

TEST_F(Rewards, AClaimMadeAsTheWindowClosesLetsItCloseAndItsRewardOpensItAgain) {
    int hidden = 0;
    Get<PopupReward>().GetReward({}, "GIFT", {}, [&] { ++hidden; });
    TapThrough();
    Get<PopupReward>().Initialize("GETTING REWARDS", "GIFT");
    // The window is still closing here. The new claim must neither hold it open nor run the
    // callback early; after settling it has closed once.
    EXPECT_EQ(hidden, 0);
    Settle();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Get<PopupReward>().IsShowing());

    Get<PopupReward>().GetReward({}, "GIFT", {});
    TapThrough();
    // Unlike a mere claim, a reward that arrives during the closing opens the window again and is
    // credited. Its own callback brings the count to 2.
    Get<PopupReward>().GetReward({.chipValue = 10, .chipAfter = 10}, "GIFT", {}, [&] { ++hidden; });
    TapThrough();
    EXPECT_EQ(user.chips, 10);
    Settle();
    EXPECT_EQ(hidden, 2);
}

TEST(BonusCalendarTest, FollowsTheClock) {
    using Wait = BonusCalendar::Wait;
    // The last claimed step (-1 for none), the age of that claim, the nine expected day states and
    // what the countdown waits for. A day opens 24 hours after the last claim and can still be
    // claimed at exactly 48 hours; one second later the run starts over at day 0. After the last
    // step, 8, the calendar also starts over, but at 24 hours and with no closing time to wait
    // for.
    const struct {
        int lastStep;
        qint64 secondsAgo;
        const char* days;
        Wait wait;
    } cases[] = {
        {-1, 0, "c........", Wait::None},
        {3, 20 * Hour, "pppp.....", Wait::UntilOpen},
        {3, 24 * Hour, "ppppc....", Wait::UntilClose},
        {3, 48 * Hour, "ppppc....", Wait::None},
        {3, 48 * Hour + 1, "c........", Wait::None},
        {8, 23 * Hour, "ppppppppp", Wait::UntilOpen},
        {8, 24 * Hour, "c........", Wait::None},
    };
    // A fixed moment, handed to the calendar, keeps the limits exact to the second.
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    for (const auto& [lastStep, secondsAgo, days, wait] : cases) {
        const BonusCalendar calendar(lastStep, now.addSecs(-secondsAgo), now);
        std::string states;
        for (int idx = 0; idx < 9; ++idx)
            states += "pc."[static_cast<int>(calendar.StateOf(idx))];
        EXPECT_EQ(states, days) << lastStep << " claimed " << secondsAgo << " s ago";
        EXPECT_EQ(calendar.wait, wait) << days;
    }
}

TEST_F(Rewards, ClaimingADayStartsTheCountToTheNext) {
    // One amount only, so later days have none to show.
    App::Config().vipbonus = "7000`";
    user.lastBonusStep = 0;
    // Thirty hours lie between the opening at 24 and the end at 48, so step 1 can be claimed and
    // 48 - 30 = 18 hours remain.
    user.lastBonusStepUtc = core::UtcNow().addSecs(-30 * Hour);
    std::vector<std::pair<int, int>> claims;
    links.GetLoginBonus = [&](int step, int chips, const OnSuccess<RewardData>& onSuccess) {
        claims.emplace_back(step, chips);
        // Answers inside the call with a fresh claim time, which starts a new 24-hour wait.
        onSuccess({.lastBonusStep = step, .lastBonusStepUtc = core::UtcNow()});
    };
    Get<PopupBonus>().Show();
    EXPECT_EQ(TextOf("countDown"), "18:00:00");
    Settle();
    EXPECT_TRUE(Sees("VIP 0")) << "a short VIP ladder reads as zeros";

    TapId("btnClaim");
    // A second tap must not send a second claim.
    TapId("btnClaim");
    EXPECT_THAT(claims, testing::ElementsAre(std::pair(1, 200000)));
    Advance(1);
    EXPECT_EQ(TextOf("infoText1"), "Next bonus in");
    // About a second has passed of the 24 hours. Leaving out the last digit allows for a few more.
    EXPECT_TRUE(TextOf("countDown").startsWith("23:59:5"));
}

TEST_F(Rewards, TheGiftOpensOnTimeAndAFailedVideoSpendsBothButtonsUntilTheNextOpening) {
    // The flag is static, so its old value must come back for the tests that follow.
    const QScopedValueRollback ads(SingletonAds::available, true);
    // The gift opens two hours after the last one. This puts that one 1:59:55 ago and leaves five
    // seconds to count down.
    user.lastBonusHourUtc = core::UtcNow().addSecs(5 - 2 * Hour);
    int claims = 0;
    links.GetFreeChips = [&] { ++claims; };
    Get<PopupGift>().Show();
    Advance(0.1);
    EXPECT_EQ(TextOf("countDown"), "") << "the count starts once the window has opened";
    Settle();
    EXPECT_FALSE(Enabled("btnDailyGift"));
    Advance(6);
    EXPECT_EQ(TextOf("countDown"), "AVAILABLE");

    TapId("btnWatchVideo");
    Settle();
    EXPECT_TRUE(Sees("Unable to open ads"));
    TapText("OK");
    Settle();
    EXPECT_FALSE(Enabled("btnDailyGift"));
    EXPECT_FALSE(Enabled("btnWatchVideo"));
    // Opening the window anew makes the buttons usable again, so the claim below gets through.
    Get<PopupGift>().Hide(false);
    Get<PopupGift>().Show();
    Settle();
    TapId("btnDailyGift");
    Settle();
    EXPECT_EQ(claims, 1);
}

TEST_F(Rewards, OnlyThePremiumBonusCallsBack) {
    int claims = 0;
    // Info comes first, so its round must leave the count at 0 before the bonus raises it to 1.
    for (const auto& [face, button] : {std::pair(PopupPremium::Info, "OK"), {PopupPremium::Bonus, "CLAIM"}}) {
        Get<PopupPremium>().Show(face, [&] { ++claims; });
        Settle();
        TapText(button);
        Settle();
        EXPECT_FALSE(Get<PopupPremium>().IsShowing());
        EXPECT_EQ(claims, face == PopupPremium::Bonus ? 1 : 0);
    }
}
