// The menu's two rooms, the reward room and the lobby chat, say things that make no sense.

#include "lobby/MenuTest.h"
#include "program/ShakyTransport.h"
#include "protocol/Rewards.h"
#include "protocol/tables/Common.h"
#include "shop/rewards/PopupReward.h"
#include "support/Nonsense.h"

using namespace lobby;
using namespace protocol::literals;
using protocol::Message;
namespace common = protocol::common;
namespace rewards = protocol::rewards;

namespace {

// Puts a transport between the game and the service. While its forge is set, each real message is
// handed to it and the messages it returns arrive instead, so a test can replace an answer or
// surround it with junk.
struct MalformedMessages : MenuTest {
    MalformedMessages() {
        Settings::SetInt("ugc", 1);
        Restart(network);
        EnterMenu();
    }

    // Asks the room, which gives `answer` instead of its own. What that grants, if anything.
    std::optional<RewardData> Claim(const std::function<void(backend::OnReward, OnFailed)>& request,
                                    const Message& answer) {
        // Both callbacks write to these locals, so the request has to end before this function
        // returns. A failure counts as an outcome but leaves the reward empty.
        std::optional<RewardData> granted;
        int outcomes = 0;
        // The real message is ignored, so the room hears only the given answer.
        network->forge = [answer](const Message&) { return std::vector{answer}; };
        request([&](const RewardData& reward) { granted = reward, ++outcomes; },
                [&](const QString&, int) { ++outcomes; });
        Frames(3);
        network->forge = {};
        // A request left hanging would give 0, and one that both granted and failed would give 2.
        EXPECT_EQ(outcomes, 1);
        return granted;
    }

    std::shared_ptr<ShakyTransport> network = std::make_shared<ShakyTransport>(service.Transport());
};

// Not-a-number fails both comparisons and so is caught too, as is infinity when the limit is the
// largest finite double.
void ExpectPlausible(std::initializer_list<double> numbers, double most) {
    for (const double number : numbers)
        EXPECT_TRUE(number >= 0 && number <= most) << number;
}

} // namespace

// Takes each kind of request through three stages: a well-formed answer must grant, a refusal must
// not, and a corrupted answer may do either but must leave plausible numbers. Afterwards the menu
// is used while junk arrives ahead of the real answers.
TEST_F(MalformedMessages, EachRewardAnswerEndsItsOwnRequestAndGrantsNothingAbsurd) {
    backend::RewardRoom& room = PIO::Rewards();
    const QString date = "03/10/2026 12:00:00";
    const QString achievement = User::Instance->achievementData->achievementObjects.front().id;
    // The three purchases are answered with the same fields and differ only in the message's spec.
    // The amounts agree with each other: 1 before, 5 added, 6 after.
    const auto receipt = [&](const protocol::MessageSpec& spec) {
        return protocol::Build(spec, true, "item"_f = achievement, "chips"_f = 5.0, "chips before"_f = 1.0,
                               "chips after"_f = 6.0, "VIP days"_f = 3, "VIP before"_f = date,
                               "VIP after"_f = date, "golds"_f = 5.0, "golds before"_f = 1.0,
                               "golds after"_f = 6.0);
    };
    // Pairs a well-formed answer with the request it belongs to. The lambdas pass on both
    // callbacks as they come, except the last: the achievement list reports success without a
    // reward, so an empty one is handed to the callback to make it count as granted.
    const std::pair<Message, std::function<void(backend::OnReward, OnFailed)>> requests[] = {
        {protocol::Build<rewards::FreeChips>(true, "chips"_f = 5.0, "balance"_f = 6.0, "claimed"_f = date),
         [&](auto... to) { room.GetFreeChips(to...); }},
        {protocol::Build<rewards::Advert>(true, "chips"_f = 5.0, "balance"_f = 6.0),
         [&](auto... to) { room.GetRewards("RewardAds", 5, to...); }},
        {protocol::Build<rewards::Premium>(true, "golds"_f = 5.0, "golds before"_f = 1.0,
                                           "golds after"_f = 6.0),
         [&](auto... to) { room.GetPremium("cloud", to...); }},
        {protocol::Build<rewards::LoginBonus>(true, "chips"_f = 5.0, "balance"_f = 6.0, "claimed"_f = date,
                                              "step"_f = 0),
         [&](auto... to) { room.GetLoginBonus(0, 5, to...); }},
        {protocol::Build<rewards::ChipsSent>(true, "amount"_f = 5.0, "balance"_f = 1.0,
                                             "receiver's balance"_f = 6.0),
         [&](auto... to) { room.SendChips("fb1", 5, to...); }},
        {receipt(rewards::GooglePurchase), [&](auto... to) { room.PayVaultGooglePurchase("a", to...); }},
        {receipt(rewards::FacebookPurchase),
         [&](auto... to) { room.PayVaultFacebookPurchase("a", "1", to...); }},
        {receipt(rewards::CodaPurchase), [&](auto... to) { room.PayVaultCodaPurchase("a", 5, 3, to...); }},
        {protocol::Build<rewards::AchievementClaimed>(true, "achievement"_f = achievement, "chips"_f = 5.0,
                                                      "chips before"_f = 1.0, "chips after"_f = 6.0,
                                                      "VIP days"_f = 3, "VIP before"_f = date,
                                                      "VIP after"_f = date, "step"_f = 0, "rewarded"_f = 1),
         [&](auto... to) { room.GetAchievementReward(achievement, 0, to...); }},
        {protocol::Build<rewards::Achievements>(true, "achievement"_f = achievement,
                                                "progress"_f = "0~1~2~5~0~0|"),
         [&](auto granted, auto failed) { room.InitAchievement([granted] { granted({}); }, failed); }}};

    // The untouched example has to grant first. If it did not, the refusals that follow would pass
    // without showing anything.
    for (const auto& [example, request] : requests) {
        ASSERT_TRUE(Claim(request, example)) << example;
        // A corruption can also change the leading false, and one that turns it into true is no
        // refusal any more, so it is left out. An answer with no values at all still has to be
        // refused.
        for (const Message& refusal :
             support::Corruptions(Message(example.Type(), false, "No", achievement, 0, 1)))
            if (refusal.Values().empty() || refusal.Values().front() != protocol::Value(true)) {
                EXPECT_FALSE(Claim(request, refusal)) << refusal;
            }
        for (const Message& answer : support::Corruptions(example)) {
            SCOPED_TRACE(answer);
            // A failed claim becomes an empty reward, so the player's own chips and golds are
            // checked after it as well.
            const RewardData got = Claim(request, answer).value_or(RewardData());
            // The service credits what it decides, however large; nothing negative or not finite is taken.
            ExpectPlausible({got.chipValue, got.chipBefore, got.chipAfter, got.goldValue, got.goldBefore,
                             got.goldAfter, got.targetAfter, User::Instance->chips, User::Instance->golds,
                             double(got.vipValue), double(got.lastBonusStep)},
                            std::numeric_limits<double>::max());
        }
    }

    // Those that nobody asked for come before a real answer.
    network->forge = [](const Message& real) {
        // Every real message is now preceded by corrupted logins, a registration without values
        // and a message without a type. The real one goes last, so the game has to get through the
        // junk to reach it.
        std::vector<Message> messages = support::Corruptions(
            protocol::Build<rewards::Login>(true, "new"_f = true, "welcome chips"_f = 5.0));
        messages.insert(messages.end(), {Message(rewards::Registered.Type()), Message(""), real});
        return messages;
    };
    // Moves the date on by a day, 24 times 3600 seconds, before the menu is entered again with the
    // junk already flowing.
    clock.SkipDate(24 * 3600);
    EnterMenu();
    for (const char* popup : {"btnAchievement", "btnBonus"}) {
        Push(popup);
        Push("buttonClose");
    }
    Push("btnFreeChips");
    Push("btnDailyGift");
    CollectReward();
    EXPECT_GT(service.Chips(me), 5e6);
    // The forged logins offer 5 welcome chips. Had the game added those to its own count, it would
    // no longer match the service's.
    EXPECT_EQ(User::Instance->chips, service.Chips(me));
}

TEST_F(MalformedMessages, TheLobbyChatGoesOn) {
    // Each real message brings corrupted forms of a player coming online, chatting and leaving,
    // and of a spam notice. The made-up players after them take their number from the length of
    // the list, which grows with each one: no two in a batch are alike, and none is the 7 used
    // above.
    network->forge = [](const Message& real) {
        std::vector<Message> messages;
        for (const Message& example : {protocol::Build<common::Presence>("online"_f = true, "id"_f = 7,
                                      "name"_f = "Budi", "conId"_f = "fb7", "avatar"_f = 1),
                                       protocol::Build<common::Chat>("name"_f = "Budi", "text"_f = "hi"),
                                       protocol::Build<common::Presence>("online"_f = false, "id"_f = 7,
                                       "name"_f = "Budi", "conId"_f = "fb7", "avatar"_f = 1),
                                       Message(common::Spam.Type(), 0)})
            std::ranges::copy(support::Corruptions(example), std::back_inserter(messages));
        // Somebody new each time, or the junk would not be looked at.
        for (const protocol::Value& avatar : support::Junk())
            messages.push_back(
                Message(common::Presence.Type(), true, 100 + int(messages.size()), "Eko", "fb8", avatar));
        // Last again, so what the chat really receives comes after all the junk.
        messages.push_back(real);
        return messages;
    };
    Push("btnChat");
    Shot("lobby-chat-malformed");
    // Ends the junk before typing, so that the reply to the player's own line arrives alone.
    network->forge = {};
    Type("still here");
    PressKey(Qt::Key_Return);
    Settle();
    // Taking the value with a default makes an empty chat fail the comparison rather than read
    // past the end of the list.
    EXPECT_EQ(TextsOf("messageText").value(0), "still here");
    EXPECT_TRUE(TextsOf("userNameText").contains("Ann"));
}
