/*
 * Plays the reward room from Ann's seat: each test sends requests, compares whole answers and
 * moves the clock to reach the time limits. Requests often carry false amounts, because the room
 * must pay by its own records and not by what the client says. ExpectRefused compares the stored
 * account before and after, so a refusal that still changes something fails the test.
 */
#include "support/Nonsense.h"
#include "support/TestService.h"

namespace service {
namespace {

namespace wire = protocol::rewards;
using namespace protocol::literals;
using protocol::Build;
using support::Granted;

constexpr qint64 Hour = 3600;

class Rewards : public support::ServiceTest {
protected:
    // The request is refused with a reason, and the account stays as it was.
    void ExpectRefused(const protocol::MessageSpec& request, const Message& sent) {
        // Must be loaded before the request goes out, or there is nothing unchanged to compare
        // with.
        const DatabaseObject before = context.accounts.Load(ann.id);
        room->connection->Send(sent);
        const support::Heard answer = room->Next(support::TestSeat::AnswerTo(request));
        EXPECT_FALSE(Granted(answer)) << sent;
        EXPECT_FALSE(answer.String("reason").isEmpty());
        EXPECT_TRUE(context.accounts.Load(ann.id) == before) << sent;
    }
    // Builds a request that fits Spec. The overload above takes a finished message, so that a test
    // can also send one that does not fit.
    template <const protocol::MessageSpec& Spec, class... Values>
    void ExpectRefused(const Values&... values) {
        ExpectRefused(Spec, protocol::Build<Spec>(values...));
    }

    support::TestPlayer& ann = service.SignIn("Ann");
    // Joins before each test body runs, so the login message is already on its way. It needs ann,
    // so it must be declared after her.
    std::unique_ptr<support::TestSeat> room = ann.JoinRewardRoom();
};

TEST_F(Rewards, WelcomesOnceThenGivesFreeChipsByTheClock) {
    EXPECT_EQ(room->Next(wire::Login), Build<wire::Login>(true, "new"_f = true, "welcome chips"_f = 5e6));
    // Login only announces the welcome chips; the first claim pays them, which is why the balance
    // is 5e6 and not 10e6.
    EXPECT_EQ(room->Claim<wire::ClaimFreeChips>(),
              Build<wire::FreeChips>(true, "chips"_f = 5e6, "balance"_f = 5e6,
                                     "claimed"_f = "10/03/2026 12:00:00"));
    // The wait is two hours to the second. The refused claim one second early does not start it
    // again.
    clock.SkipDate(2 * Hour - 1);
    ExpectRefused<wire::ClaimFreeChips>();
    clock.SkipDate(1);
    EXPECT_EQ(room->Claim<wire::ClaimFreeChips>(),
              Build<wire::FreeChips>(true, "chips"_f = 250e3, "balance"_f = 5.25e6,
                                     "claimed"_f = "10/03/2026 14:00:00"));
    EXPECT_EQ(ann.JoinRewardRoom()->Next(wire::Login),
              Build<wire::Login>(true, "new"_f = false, "welcome chips"_f = 0.0));
}

TEST_F(Rewards, WalksTheLoginLadderByItsOwnRecords) {
    const auto claim = [&] {
        // The step and chips sent here are wrong on purpose; the answer must show the step and
        // amount that the server worked out.
        const support::Heard answer =
            room->Claim<wire::ClaimLoginBonus>("step"_f = 8, "chips"_f = 999'999'999);
        return std::pair(answer.Int("step"), answer.Double("chips"));
    };
    // Steps 0 to 8 pay 100,000 to 900,000, and each opens exactly 24 hours after the last claim.
    // The ninth claim ends the ladder, so the next one starts again at step 0.
    for (int step = 0; step < 9; ++step) {
        EXPECT_EQ(claim(), std::pair(step, (step + 1) * 100e3));
        clock.SkipDate(24 * Hour - 1);
        ExpectRefused<wire::ClaimLoginBonus>("step"_f = step + 1, "chips"_f = 100'000);
        clock.SkipDate(1);
    }
    EXPECT_EQ(claim(), std::pair(0, 100e3));
    // A claim exactly 48 hours after the last still moves up to step 1, and a VIP gets ten times
    // its 200,000. One second later than that, the ladder falls back to step 0, here 10 * 100,000.
    clock.SkipDate(48 * Hour);
    service.SetVip(ann.id);
    EXPECT_EQ(claim(), std::pair(1, 2e6));
    clock.SkipDate(48 * Hour + 1);
    EXPECT_EQ(claim(), std::pair(0, 1e6));
}

TEST_F(Rewards, PaysAnAdvertItsOwnAmountAndNotAgainAtOnce) {
    // The request asks for 1e12, but the advert pays its fixed 50,000.
    EXPECT_EQ(room->Claim<wire::ClaimAdvert>("reward"_f = "RewardAds", "chips"_f = 1e12),
              Build<wire::Advert>(true, "chips"_f = 50e3, "balance"_f = 50e3));
    ExpectRefused<wire::ClaimAdvert>("reward"_f = "RewardAds", "chips"_f = 1.0);
}

TEST_F(Rewards, GivesPremiumGoldsOnceAndOnlyToThoseOffered) {
    ExpectRefused<wire::ClaimPremium>("cloud id"_f = "cloud");
    service.SetVip(ann.id);
    EXPECT_EQ(room->Claim<wire::ClaimPremium>("cloud id"_f = "cloud"),
              Build<wire::Premium>(true, "golds"_f = 5e3, "golds before"_f = 0.0, "golds after"_f = 5e3));
    // Empties the golds again and then sends another cloud id, so the refusal can rest on neither
    // the balance nor the id, only on the earlier claim.
    context.accounts.Debit(ann.id, Currency::Golds, 5e3);
    ExpectRefused<wire::ClaimPremium>("cloud id"_f = "another");
}

TEST_F(Rewards, SendsChipsWithinTheDailyLimit) {
    const QString bob = service.SignIn("Bob").id;
    const auto sent = [](double amount, double balance, double received) {
        return Build<wire::ChipsSent>(true, "amount"_f = amount, "balance"_f = balance,
                                      "receiver's balance"_f = received);
    };
    service.SetChips(ann.id, 12e6);
    // Covers a negative amount, zero, just under the least amount of one million, a fraction, and
    // 11e6, which the balance of 12e6 would cover but the daily limit does not.
    for (const double amount : {-1e6, 0.0, 999'999.0, 1e6 + 0.5, 11e6})
        ExpectRefused<wire::SendChips>("receiver"_f = bob, "amount"_f = amount);
    for (const QString& receiver : {ann.id, QString("fb1"), QString("AI1001"), QString("' OR 1=1 --")})
        ExpectRefused<wire::SendChips>("receiver"_f = receiver, "amount"_f = 1e6);

    EXPECT_EQ(room->Claim<wire::SendChips>("receiver"_f = bob, "amount"_f = 9e6), sent(9e6, 3e6, 9e6));
    // The balance of 3e6 is enough, but 9e6 + 2e6 goes over the limit for one day.
    ExpectRefused<wire::SendChips>("receiver"_f = bob, "amount"_f = 2e6);
    // The test starts at noon, so twelve hours reach midnight and a new day's limit.
    clock.SkipDate(12 * Hour);
    // Above the balance: the failed attempt must not use up the new day's limit either.
    ExpectRefused<wire::SendChips>("receiver"_f = bob, "amount"_f = 4e6);
    EXPECT_EQ(room->Claim<wire::SendChips>("receiver"_f = bob, "amount"_f = 2e6), sent(2e6, 1e6, 11e6));
}

TEST_F(Rewards, KeepsTheWelcomeForAPlayerWhoWasSentChipsFirst) {
    context.accounts.Credit(ann.id, Currency::Chips, 1e6);
    // The whole welcome of 5e6 comes on top of the 1e6 already there; a balance above zero does
    // not count as a welcome already paid.
    EXPECT_EQ(room->Claim<wire::ClaimFreeChips>().Double("balance"), 6e6);
}

TEST_F(Rewards, PaysACompletedAchievementStepOnce) {
    const support::Heard prepared = room->Claim<wire::AskAchievements>();
    ASSERT_EQ(prepared.Records(), 17);
    EXPECT_EQ(prepared.Record(0).String("achievement"), "00rank0");
    EXPECT_EQ(prepared.Record(0).String("progress"),
              "0~0~3~100000~0~0~|1~0~25~300000~0~0~|2~0~100~1000000~1~0~|");
    ExpectRefused<wire::ClaimAchievement>("achievement"_f = achievement::SixDevil, "step"_f = 0);

    // Advance returns something only when it completes a step. The second call gives nullptr
    // because this achievement has no further step to complete.
    EXPECT_NE(context.achievements.Advance(ann.id, achievement::SixDevil), nullptr);
    EXPECT_EQ(context.achievements.Advance(ann.id, achievement::SixDevil), nullptr);
    // Ann was no VIP, so the earliest date stands for "before" and the 3 days count from now: 10
    // March at noon becomes 13 March at noon.
    EXPECT_EQ(room->Claim<wire::ClaimAchievement>("achievement"_f = achievement::SixDevil, "step"_f = 0),
              Build<wire::AchievementClaimed>(
                  true, "achievement"_f = achievement::SixDevil, "chips"_f = 10e6, "chips before"_f = 0.0,
                  "chips after"_f = 10e6, "VIP days"_f = 3, "VIP before"_f = "01/01/0001 00:00:00",
                  "VIP after"_f = "13/03/2026 12:00:00", "step"_f = 0, "rewarded"_f = 1));
    room->Claim<wire::AskAchievements>();
    // Step 0 is refused because it has been paid; the others are not steps she has completed.
    for (const int step : {-1, 0, 1, 2})
        ExpectRefused<wire::ClaimAchievement>("achievement"_f = achievement::SixDevil, "step"_f = step);
    ExpectRefused<wire::ClaimAchievement>("achievement"_f = "Exp", "step"_f = 0);
    // This is the same claim that was just refused, and even the refusal reports the step as
    // rewarded.
    EXPECT_EQ(room->Claim<wire::ClaimAchievement>("achievement"_f = achievement::SixDevil, "step"_f = 0)
                  .Int("rewarded"),
              1);
}

TEST_F(Rewards, CreditsAPaidOrderOnceByItsOwnAmounts) {
    const Order order{"order-1", ann.id, Store::Coda, "pack", {2e6, 10, 7}};
    // No order has been entered yet, so naming the right item and amounts earns nothing.
    ExpectRefused<wire::ClaimCodaPurchase>("item"_f = "pack", "chips"_f = 2e6, "VIP days"_f = 7);
    EXPECT_TRUE(context.orders.Enter(order));
    // Ann's order can be claimed neither through another store's request nor by another player,
    // even one who states its exact amounts.
    ExpectRefused<wire::ClaimGooglePurchase>("item"_f = "pack");
    ExpectRefused<wire::ClaimFacebookPurchase>("item"_f = "pack", "order"_f = "order-1");
    EXPECT_FALSE(Granted(service.SignIn("Bob").JoinRewardRoom()->Claim<wire::ClaimCodaPurchase>(
        "item"_f = "pack", "chips"_f = 2e6, "VIP days"_f = 7)));

    // One day of VIP is left until 11 March, and the 7 days of the order are added to its end,
    // giving 18 March. The 9e15 chips and 9999 days in the request have no effect.
    service.SetVip(ann.id, 1);
    EXPECT_EQ(room->Claim<wire::ClaimCodaPurchase>("item"_f = "pack", "chips"_f = 9e15, "VIP days"_f = 9999),
              Build<wire::CodaPurchase>(true, "item"_f = "pack", "chips"_f = 2e6, "chips before"_f = 0.0,
                                        "chips after"_f = 2e6, "VIP days"_f = 7,
                                        "VIP before"_f = "11/03/2026 12:00:00",
                                        "VIP after"_f = "18/03/2026 12:00:00", "golds"_f = 10.0,
                                        "golds before"_f = 0.0, "golds after"_f = 10.0));
    // Entering an order id again returns false, so a repeated report of the same payment does not
    // make it claimable twice.
    EXPECT_FALSE(context.orders.Enter(order));
    ExpectRefused<wire::ClaimCodaPurchase>("item"_f = "pack", "chips"_f = 2e6, "VIP days"_f = 7);
}

TEST_F(Rewards, ListsAFacebookOrderInTheVaultUntilItIsClaimed) {
    const auto vault = [&] {
        return ann
            .Await<std::vector<platform::VaultItem>>([&](auto done) { ann.client->GetVault().Refresh(done); })
            .value;
    };
    // The two orders differ only in their id, so claiming "second" shows that the order field
    // decides which one leaves the vault.
    context.orders.Enter({"first", ann.id, Store::Facebook, "pack", {1e6}});
    context.orders.Enter({"second", ann.id, Store::Facebook, "pack", {1e6}});
    ASSERT_EQ(vault().size(), 2u);
    EXPECT_EQ(vault()[1].properties.GetString("Channel"), "FBC");
    EXPECT_TRUE(Granted(room->Claim<wire::ClaimFacebookPurchase>("item"_f = "pack", "order"_f = "second")));
    ASSERT_EQ(vault().size(), 1u);
    EXPECT_EQ(vault()[0].id, "first");
}

TEST_F(Rewards, AnswersAMalformedOrUnknownRequestAndGoesOn) {
    const QString bob = service.SignIn("Bob").id;
    // A number in place of the receiver with the amount missing, then an amount that is not a
    // number, then no values at all.
    ExpectRefused(wire::SendChips, Message(wire::SendChips.Type(), 5));
    ExpectRefused(wire::SendChips, Message(wire::SendChips.Type(), bob, std::nan("")));
    ExpectRefused(wire::ClaimAchievement, Message(wire::ClaimAchievement.Type()));
    // A request that does not fit its declaration is refused whole, though its handler would read no value.
    ExpectRefused(wire::ClaimFreeChips, Message(wire::ClaimFreeChips.Type(), 1));
    ExpectRefused(wire::Register, Message(wire::Register.Type(), "ann", "ann@example.org", "extra"));
    // A type that the room does not know has no declaration, and its refusal only repeats the type.
    room->connection->Send(Message("JACKPOT"));
    EXPECT_EQ(room->Next("JACKPOT"), Message("JACKPOT", false, "Unknown request"));
    // Shows that the room still serves after the refusals. The claims from here also use up the
    // timed rewards, so none of the random requests below can be paid one.
    EXPECT_TRUE(Granted(room->Claim<wire::ClaimFreeChips>()));
    room->Claim<wire::ClaimLoginBonus>();
    room->Claim<wire::ClaimAdvert>("reward"_f = "RewardAds");

    // Every answer fits its declaration, whatever the request held; "LOGIN" is no request at all.
    const double chips = service.Chips(ann.id);
    // A fixed seed sends the same requests in every run, so a failure can be repeated.
    core::Random random(1);
    for (const protocol::MessageSpec* answer : wire::All) {
        if (answer->direction != protocol::ToTable)
            continue;
        // A request and its answer share a type, so the answer's type serves to build the request.
        // Real values such as Bob's id are mixed in to get some requests past the first checks.
        // Waiting for each answer also catches a request that was left without one.
        for (int attempt = 0; attempt < 150; ++attempt) {
            room->connection->Send(
                support::Nonsense(answer->Type(), random, {bob, "RewardAds", achievement::Twin, ""}));
            room->Next(*answer);
        }
    }
    // A random request may be a valid transfer to Bob, who had no chips when the total was taken,
    // so only the sum of both accounts must stay the same.
    EXPECT_EQ(service.Chips(ann.id) + service.Chips(bob), chips);
    EXPECT_EQ(service.Golds(ann.id), 0);
    EXPECT_FALSE(context.accounts.IsVip(ann.id));
}

} // namespace
} // namespace service
