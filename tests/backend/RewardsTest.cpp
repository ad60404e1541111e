/*
 * Runs reward requests against the service in the test and checks which caller hears what, what
 * the player's record becomes and whether the reward room stays open. Requests share one
 * connection and are answered through callbacks that write into heard, which Heard collects after
 * letting time pass. Some tests put a scripted room in place of the real one to send malformed
 * answers or break the connection. The last two tests skip the room and give messages straight to
 * ApplyRewardAnswer.
 */
#include "backend/BackendTest.h"

#include "backend/RewardAnswers.h"
#include "backend/RewardRoom.h"
#include "protocol/Rewards.h"

using namespace app;
using namespace backend;
using namespace protocol::literals;
using protocol::Message;
namespace wire = protocol::rewards;

namespace {

// Answers each request with the test's messages, and may then throw the player out.
class ScriptedRoom : public service::Room {
public:
    using service::Room::Room;

    // Static because the service creates the room itself, and a test has no object to set up. The
    // values outlive a test, so Script sets both.
    static inline std::vector<Message> script;
    static inline bool kicks = false;

private:
    void OnJoined(service::Member&) override {}
    void OnMessage(service::Member& member, const Message&) override {
        // The first message from the client draws the whole script at once and leaves it empty, so
        // later requests get nothing from here.
        for (const Message& message : std::exchange(script, {}))
            member.Send(message);
        if (kicks)
            Kick(member);
    }
};

struct Rewards : BackendTest {
    void Script(std::vector<Message> messages, bool kicks) {
        // Has to come before the test's first reward request, so that the scripted room is the one
        // joined.
        service.Context().rooms.Register<ScriptedRoom>("iorwd");
        ScriptedRoom::script = std::move(messages);
        ScriptedRoom::kicks = kicks;
    }

    // Filled while the fixture is constructed, after the base has started the app, so each test
    // begins signed in.
    const QString me = SignIn();
};

TEST_F(Rewards, AClaimIsCreditedOnceAndClosesTheRoom) {
    RewardData reward;
    PIO::Rewards().GetFreeChips([&](const RewardData& granted) { reward = granted; }, Failed());
    // Time passes inside Heard, so reward is filled only after this line. Hearing nothing means
    // that the failure callback did not run.
    EXPECT_EQ(Heard(), "");
    EXPECT_GT(reward.chipValue, 0);
    EXPECT_EQ(reward.chipAfter, service.Chips(me));
    EXPECT_EQ(User::Instance->bonusChips, reward.chipValue) << "as announced on joining";
    EXPECT_EQ(User::Instance->chips, 0) << "for the caller to apply";
    EXPECT_LT(User::Instance->lastBonusHourUtc.secsTo(core::UtcNow()), 2);
    EXPECT_FALSE(PIO::Rewards().Connected());

    PIO::Rewards().GetFreeChips(Ok(), Failed());
    // The refusal comes with the service's reason, and the balance checked next shows that nothing
    // was credited a second time.
    EXPECT_EQ(Heard(), "failed Your free chips are not ready yet");
    EXPECT_EQ(service.Chips(me), reward.chipAfter);
}

TEST_F(Rewards, RequestsSideBySideOrFromACallbackAreAllAnswered) {
    PIO::Rewards().InitAchievement(Ok(), Failed());
    // The login bonus is requested from inside another answer's callback, when the room has
    // already been asked to close.
    PIO::Rewards().GetFreeChips(
        [this](const RewardData&) { PIO::Rewards().GetLoginBonus(0, 1, Ok(), Failed()); }, Failed());
    // Called while two requests are waiting. The room may close only after those and the one added
    // by the callback are answered, which gives two "ok" and a closed connection.
    PIO::Rewards().DisconnectReward();
    EXPECT_EQ(Heard(), "ok, ok");
    EXPECT_EQ(User::Instance->lastBonusStep, 0);
    EXPECT_FALSE(PIO::Rewards().Connected());
}

TEST_F(Rewards, SendingChipsUpdatesTheBalanceAndLeavesTheRoomOpen) {
    const QString bob = service.SignIn("Bob").id;
    service.SetChips(me, 9e6);
    PIO::Rewards().SendChips(bob, 2e6, Ok(), Failed());
    EXPECT_EQ(Heard(), "ok");
    // 9 million less the 2 million sent. Here the player's balance is updated directly, unlike a
    // free chips claim, which leaves it to the caller.
    EXPECT_EQ(User::Instance->chips, 7e6);
    EXPECT_TRUE(PIO::Rewards().Connected());
}

TEST_F(Rewards, AfterADisconnectQueuedAnswersArriveAndTheRestFail) {
    // One answer is sent and the player is then thrown out. The advert answer was already on its
    // way and must still arrive; the free chips request has none and fails.
    Script({protocol::Build<wire::Advert>(true, "chips"_f = 5.0, "balance"_f = 10.0)}, true);
    PIO::Rewards().GetRewards("RewardAds", 5, Ok(), Failed());
    PIO::Rewards().GetFreeChips(Ok(), Failed());
    EXPECT_EQ(Heard(), "ok, failed Unable to connect to service");
}

TEST_F(Rewards, AMalformedAnswerFailsItsCallerAlone) {
    // The type is that of a free chips answer, but text stands where the amount belongs. The
    // caller fails without a reason, and the good message after it still reaches its own caller.
    Script({Message(wire::FreeChips.Type(), true, "lots"),
            protocol::Build<wire::Advert>(true, "chips"_f = 5.0, "balance"_f = 10.0)},
           false);
    PIO::Rewards().GetFreeChips(Ok(), Failed());
    PIO::Rewards().GetRewards("RewardAds", 5, Ok(), Failed());
    EXPECT_EQ(Heard(), "failed, ok");
}

TEST_F(Rewards, AnUnreachableRoomFailsEveryRequest) {
    service.Stop();
    PIO::Rewards().GetLoginBonus(0, 1, Ok(), Failed());
    PIO::Rewards().GetFreeChips(Ok(), Failed());
    // The end of the second reason is left open; what counts is that both callers hear a failure.
    EXPECT_TRUE(Heard().startsWith("failed Unable to connect to service, failed "));
}

TEST_F(Rewards, AQueuedAnswerNeverReachesTheNextPlayer) {
    PIO::Rewards().GetFreeChips(Ok(), Failed());
    // Lets the service do its work without giving the client time to handle the answer, which
    // Heard would do. The credited chips prove that an answer is waiting when the player signs
    // out.
    clock.Advance(0);
    ASSERT_GT(service.Chips(me), 0) << "answered, and not yet handled";
    PIO::LogOut();
    SignIn("Bob");
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(User::Instance->bonusChips, 0);
}

TEST_F(Rewards, AnswersUpdateThePlayer) {
    User& user = *User::Instance;
    // The time is written with dots here and must still be read as 10:20:30 UTC.
    ApplyRewardAnswer(protocol::Build<wire::FreeChips>(true, "chips"_f = 1.0, "balance"_f = 2.0,
                                                       "claimed"_f = "05/03/2026 10.20.30"),
                      user);
    EXPECT_EQ(user.lastBonusHourUtc, QDateTime({2026, 3, 5}, {10, 20, 30}, Qt::UTC));

    // Two achievements arrive in one message as repeated pairs. The one called "unknown" is passed
    // over, so the count becomes 1.
    ApplyRewardAnswer(protocol::Build<wire::Achievements>(true, "achievement"_f = "unknown",
                                                          "progress"_f = "", "achievement"_f = "00rank0",
                                                          "progress"_f = "0~3~3~500~0~0~|"),
                      user);
    EXPECT_EQ(user.achievementData->GetAchivementCount(), 1);
    // A refused claim returns its reason and still updates the record: the step is now marked as
    // rewarded, so the count falls back to 0.
    EXPECT_EQ(ApplyRewardAnswer(protocol::Build<wire::AchievementClaimed>(false, "reason"_f = "Claimed",
                                                                          "achievement"_f = "00rank0",
                                                                          "step"_f = 0, "rewarded"_f = 1),
                                user)
                  .reason,
              "Claimed");
    EXPECT_EQ(user.achievementData->GetAchivementCount(), 0);

    const RewardData bought =
        *ApplyRewardAnswer(protocol::Build<wire::FacebookPurchase>(
                               true, "item"_f = "pack", "chips"_f = 1.0, "chips before"_f = 2.0,
                               "chips after"_f = 3.0, "VIP days"_f = 4, "VIP before"_f = "a",
                               "VIP after"_f = "b", "golds"_f = 5.0, "golds before"_f = 6.0,
                               "golds after"_f = 11.0),
                           user)
             .granted;
    EXPECT_EQ(std::tie(bought.itemId, bought.chipAfter, bought.vipValue, bought.vipAfter, bought.goldAfter),
              std::tuple("pack", 3.0, 4, "b", 11.0));
}

// What the service credits is taken however large it is, and a login that tells no welcome chips still tells
// whether the player is new.
TEST_F(Rewards, AnswersAreTakenAsTheServiceCreditsThem) {
    User& user = *User::Instance;
    // Both fields get values that differ from what the answer could leave by default, so a change
    // and the lack of one can be told apart.
    user.newUser = true;
    user.bonusChips = 7;
    // Built by hand to hold just the success flag and the new player flag, without any chips.
    ApplyRewardAnswer(Message(wire::Login.Type(), true, false), user);
    EXPECT_FALSE(user.newUser);
    EXPECT_EQ(user.bonusChips, 7);

    const RewardData bonus = *ApplyRewardAnswer(protocol::Build<wire::LoginBonus>(
                                                    true, "chips"_f = 5e18, "balance"_f = 6e18,
                                                    "claimed"_f = "05/03/2026 10:20:30", "step"_f = 12),
                                                user)
                                  .granted;
    EXPECT_EQ(std::tie(bonus.chipValue, user.lastBonusStep), std::tuple(5e18, 12));

    // 40,000 days is more than a signed 16-bit number can hold, and must arrive unshortened.
    const RewardData bought =
        *ApplyRewardAnswer(protocol::Build<wire::CodaPurchase>(true, "item"_f = "pass", "chips"_f = 0.0,
                                                               "chips before"_f = 2.0, "chips after"_f = 2.0,
                                                               "VIP days"_f = 40'000, "VIP before"_f = "a",
                                                               "VIP after"_f = "b", "golds"_f = 0.0,
                                                               "golds before"_f = 6.0, "golds after"_f = 6.0),
                           user)
             .granted;
    EXPECT_EQ(bought.vipValue, 40'000);
}

} // namespace
