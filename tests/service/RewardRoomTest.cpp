#include "support/Nonsense.h"
#include "support/TestService.h"

namespace service {
namespace {

constexpr qint64 Hour = 3600;

class Rewards : public support::ServiceTest {
protected:
    template <class... Values>
    void ExpectRefused(const QString& type, const Values&... values) {
        const DatabaseObject before = context.accounts.Load(ann.id);
        const Message answer = room->Ask(type, values...);
        EXPECT_FALSE(answer.GetBool(0)) << Message(type, values...);
        EXPECT_FALSE(answer.GetString(1).isEmpty());
        EXPECT_TRUE(context.accounts.Load(ann.id) == before) << Message(type, values...);
    }

    support::TestPlayer& ann = service.SignIn("Ann");
    std::unique_ptr<support::TestSeat> room = ann.JoinRewardRoom();
};

TEST_F(Rewards, WelcomesOnceThenGivesFreeChipsByTheClock) {
    EXPECT_EQ(room->Next("LOGIN"), Message("LOGIN", true, true, 5e6));
    EXPECT_EQ(room->Ask("FREECHIPS"), Message("FREECHIPS", true, 5e6, 5e6, "10/03/2026 12:00:00"));
    clock.SkipDate(2 * Hour - 1);
    ExpectRefused("FREECHIPS");
    clock.SkipDate(1);
    EXPECT_EQ(room->Ask("FREECHIPS"), Message("FREECHIPS", true, 250e3, 5.25e6, "10/03/2026 14:00:00"));
    EXPECT_EQ(ann.JoinRewardRoom()->Next("LOGIN"), Message("LOGIN", true, false, 0.0));
}

TEST_F(Rewards, WalksTheLoginLadderByItsOwnRecords) {
    const auto claim = [&] {
        const Message answer = room->Ask("LOGINBONUS", 8, 999'999'999);
        return std::pair(answer.GetInt(4), answer.GetDouble(1));
    };
    for (int step = 0; step < 9; ++step) {
        EXPECT_EQ(claim(), std::pair(step, (step + 1) * 100e3));
        clock.SkipDate(24 * Hour - 1);
        ExpectRefused("LOGINBONUS", step + 1, 100'000);
        clock.SkipDate(1);
    }
    EXPECT_EQ(claim(), std::pair(0, 100e3));
    clock.SkipDate(48 * Hour);
    service.SetVip(ann.id);
    EXPECT_EQ(claim(), std::pair(1, 2e6));
    clock.SkipDate(48 * Hour + 1);
    EXPECT_EQ(claim(), std::pair(0, 1e6));
}

TEST_F(Rewards, PaysAnAdvertItsOwnAmountAndNotAgainAtOnce) {
    EXPECT_EQ(room->Ask("REWARDS", "RewardAds", 1e12), Message("REWARDS", true, 50e3, 50e3));
    ExpectRefused("REWARDS", "RewardAds", 1.0);
}

TEST_F(Rewards, GivesPremiumGoldsOnceAndOnlyToThoseOffered) {
    ExpectRefused("PREMIUM", "cloud");
    service.SetVip(ann.id);
    EXPECT_EQ(room->Ask("PREMIUM", "cloud"), Message("PREMIUM", true, 5e3, 0.0, 5e3));
    context.accounts.Debit(ann.id, Currency::Golds, 5e3);
    ExpectRefused("PREMIUM", "another");
}

TEST_F(Rewards, SendsChipsWithinTheDailyLimit) {
    const QString bob = service.SignIn("Bob").id;
    service.SetChips(ann.id, 12e6);
    for (const double amount : {-1e6, 0.0, 999'999.0, 1e6 + 0.5, 11e6})
        ExpectRefused("SENDCHIPS", bob, amount);
    for (const QString& receiver : {ann.id, QString("fb1"), QString("AI1001"), QString("' OR 1=1 --")})
        ExpectRefused("SENDCHIPS", receiver, 1e6);

    EXPECT_EQ(room->Ask("SENDCHIPS", bob, 9e6), Message("SENDCHIPS", true, 9e6, 3e6, 9e6));
    ExpectRefused("SENDCHIPS", bob, 2e6);
    clock.SkipDate(12 * Hour);
    // Above the balance: the failed attempt must not use up the new day's limit either.
    ExpectRefused("SENDCHIPS", bob, 4e6);
    EXPECT_EQ(room->Ask("SENDCHIPS", bob, 2e6), Message("SENDCHIPS", true, 2e6, 1e6, 11e6));
}

TEST_F(Rewards, KeepsTheWelcomeForAPlayerWhoWasSentChipsFirst) {
    context.accounts.Credit(ann.id, Currency::Chips, 1e6);
    EXPECT_EQ(room->Ask("FREECHIPS").GetDouble(2), 6e6);
}

TEST_F(Rewards, PaysACompletedAchievementStepOnce) {
    const Message prepared = room->Ask("ACVINIT");
    ASSERT_EQ(prepared.Count(), 1 + 2 * 17);
    EXPECT_EQ(prepared.GetString(1), "00rank0");
    EXPECT_EQ(prepared.GetString(2), "0~0~3~100000~0~0~|1~0~25~300000~0~0~|2~0~100~1000000~1~0~|");
    ExpectRefused("ACVREWARD", achievement::SixDevil, 0);

    EXPECT_NE(context.achievements.Advance(ann.id, achievement::SixDevil), nullptr);
    EXPECT_EQ(context.achievements.Advance(ann.id, achievement::SixDevil), nullptr);
    EXPECT_EQ(room->Ask("ACVREWARD", achievement::SixDevil, 0),
              Message("ACVREWARD", true, achievement::SixDevil, 10e6, 0.0, 10e6, 3, "01/01/0001 00:00:00",
                      "13/03/2026 12:00:00", 0, 1));
    room->Ask("ACVINIT");
    for (const int step : {-1, 0, 1, 2})
        ExpectRefused("ACVREWARD", achievement::SixDevil, step);
    ExpectRefused("ACVREWARD", "Exp", 0);
    EXPECT_EQ(room->Ask("ACVREWARD", achievement::SixDevil, 0).GetInt(4), 1);
}

TEST_F(Rewards, CreditsAPaidOrderOnceByItsOwnAmounts) {
    const Order order{"order-1", ann.id, Store::Coda, "pack", {2e6, 10, 7}};
    ExpectRefused("CODAPURCHASE", "pack", 2e6, 7);
    EXPECT_TRUE(context.orders.Enter(order));
    ExpectRefused("GOOGLEPURCHASE", "pack");
    ExpectRefused("FBPURCHASE", "pack", "order-1");
    EXPECT_FALSE(service.SignIn("Bob").JoinRewardRoom()->Ask("CODAPURCHASE", "pack", 2e6, 7).GetBool(0));

    service.SetVip(ann.id, 1);
    EXPECT_EQ(room->Ask("CODAPURCHASE", "pack", 9e15, 9999),
              Message("CODAPURCHASE", true, "pack", 2e6, 0.0, 2e6, 7, "11/03/2026 12:00:00",
                      "18/03/2026 12:00:00", 10.0, 0.0, 10.0));
    EXPECT_FALSE(context.orders.Enter(order));
    ExpectRefused("CODAPURCHASE", "pack", 2e6, 7);
}

TEST_F(Rewards, ListsAFacebookOrderInTheVaultUntilItIsClaimed) {
    const auto vault = [&] {
        return ann
            .Await<std::vector<platform::VaultItem>>([&](auto done) { ann.client->GetVault().Refresh(done); })
            .value;
    };
    context.orders.Enter({"first", ann.id, Store::Facebook, "pack", {1e6}});
    context.orders.Enter({"second", ann.id, Store::Facebook, "pack", {1e6}});
    ASSERT_EQ(vault().size(), 2u);
    EXPECT_EQ(vault()[1].properties.GetString("Channel"), "FBC");
    EXPECT_TRUE(room->Ask("FBPURCHASE", "pack", "second").GetBool(0));
    ASSERT_EQ(vault().size(), 1u);
    EXPECT_EQ(vault()[0].id, "first");
}

TEST_F(Rewards, AnswersAMalformedOrUnknownRequestAndGoesOn) {
    const QString bob = service.SignIn("Bob").id;
    ExpectRefused("SENDCHIPS", 5);
    ExpectRefused("SENDCHIPS", bob, std::nan(""));
    ExpectRefused("ACVREWARD");
    ExpectRefused("JACKPOT");
    // A request that does not fit its declaration is refused whole, though its handler would read no value.
    ExpectRefused("FREECHIPS", 1);
    ExpectRefused("TESTREGISTER", "ann", "ann@example.org", "extra");
    EXPECT_TRUE(room->Ask("FREECHIPS").GetBool(0));
    room->Ask("LOGINBONUS");
    room->Ask("REWARDS", "RewardAds");

    const double chips = service.Chips(ann.id);
    core::Random random(1);
    for (const char* type :
         {"FREECHIPS", "LOGINBONUS", "REWARDS", "PREMIUM", "ACVINIT", "ACVREWARD", "SENDCHIPS",
          "GOOGLEPURCHASE", "FBPURCHASE", "CODAPURCHASE", "TESTREGISTER", "LOGIN"}) {
        for (int attempt = 0; attempt < 150; ++attempt) {
            room->connection->Send(
                support::Nonsense(type, random, {bob, "RewardAds", achievement::Twin, ""}));
            room->Next(type);
        }
    }
    EXPECT_EQ(service.Chips(ann.id) + service.Chips(bob), chips);
    EXPECT_EQ(service.Golds(ann.id), 0);
    EXPECT_FALSE(context.accounts.IsVip(ann.id));
}

} // namespace
} // namespace service
