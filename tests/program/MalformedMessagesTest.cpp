// The menu's two rooms, the reward room and the lobby chat, say things that make no sense.

#include "lobby/MenuTest.h"
#include "program/ShakyTransport.h"
#include "protocol/tables/Common.h"
#include "shop/rewards/PopupReward.h"
#include "support/Nonsense.h"

using namespace lobby;
using protocol::Compose;
using protocol::Message;
namespace common = protocol::common;

namespace {

struct MalformedMessages : MenuTest {
    MalformedMessages() {
        Settings::SetInt("ugc", 1);
        Restart(network);
        EnterMenu();
    }

    // Asks the room, which gives `answer` instead of its own. What that grants, if anything.
    std::optional<RewardData> Claim(const std::function<void(backend::OnReward, OnFailed)>& request,
                                    const Message& answer) {
        std::optional<RewardData> granted;
        int outcomes = 0;
        network->forge = [answer](const Message&) { return std::vector{answer}; };
        request([&](const RewardData& reward) { granted = reward, ++outcomes; },
                [&](const QString&, int) { ++outcomes; });
        Frames(3);
        network->forge = {};
        EXPECT_EQ(outcomes, 1);
        return granted;
    }

    std::shared_ptr<ShakyTransport> network = std::make_shared<ShakyTransport>(service.Transport());
};

void ExpectPlausible(std::initializer_list<double> numbers, double most) {
    for (const double number : numbers)
        EXPECT_TRUE(number >= 0 && number <= most) << number;
}

} // namespace

TEST_F(MalformedMessages, EachRewardAnswerEndsItsOwnRequestAndGrantsNothingAbsurd) {
    backend::RewardRoom& room = PIO::Rewards();
    const QString date = "03/10/2026 12:00:00";
    const QString achievement = User::Instance->achievementData->achievementObjects.front().id;
    const auto item = [&](const QString& type) {
        return Message(type, true, achievement, 5.0, 1.0, 6.0, 3, date, date);
    };
    const std::pair<Message, std::function<void(backend::OnReward, OnFailed)>> requests[] = {
        {Message("FREECHIPS", true, 5.0, 6.0, date), [&](auto... to) { room.GetFreeChips(to...); }},
        {Message("REWARDS", true, 5.0, 6.0), [&](auto... to) { room.GetRewards("RewardAds", 5, to...); }},
        {Message("PREMIUM", true, 5.0, 1.0, 6.0), [&](auto... to) { room.GetPremium("cloud", to...); }},
        {Message("LOGINBONUS", true, 5.0, 6.0, date, 0),
         [&](auto... to) { room.GetLoginBonus(0, 5, to...); }},
        {Message("SENDCHIPS", true, 5.0, 1.0, 6.0), [&](auto... to) { room.SendChips("fb1", 5, to...); }},
        {item("GOOGLEPURCHASE").Add(5.0, 1.0, 6.0),
         [&](auto... to) { room.PayVaultGooglePurchase("a", to...); }},
        {item("FBPURCHASE").Add(5.0, 1.0, 6.0),
         [&](auto... to) { room.PayVaultFacebookPurchase("a", "1", to...); }},
        {item("CODAPURCHASE").Add(5.0, 1.0, 6.0),
         [&](auto... to) { room.PayVaultCodaPurchase("a", 5, 3, to...); }},
        {item("ACVREWARD").Add(0, 1), [&](auto... to) { room.GetAchievementReward(achievement, 0, to...); }},
        {Message("ACVINIT", true, achievement, "0~1~2~5~0~0|"),
         [&](auto granted, auto failed) { room.InitAchievement([granted] { granted({}); }, failed); }}};

    for (const auto& [example, request] : requests) {
        ASSERT_TRUE(Claim(request, example)) << example;
        for (const Message& refusal :
             support::Corruptions(Message(example.Type(), false, "No", achievement, 0, 1)))
            if (refusal.Values().empty() || refusal.Values().front() != protocol::Value(true)) {
                EXPECT_FALSE(Claim(request, refusal)) << refusal;
            }
        for (const Message& answer : support::Corruptions(example)) {
            SCOPED_TRACE(answer);
            const RewardData got = Claim(request, answer).value_or(RewardData());
            ExpectPlausible({got.chipValue, got.chipBefore, got.chipAfter, got.goldValue, got.goldBefore,
                             got.goldAfter, got.targetAfter, User::Instance->chips, User::Instance->golds},
                            1e7);
            ExpectPlausible({double(got.vipValue)}, 99);
            ExpectPlausible({double(got.lastBonusStep)}, 8);
        }
    }

    // Those that nobody asked for come before a real answer.
    network->forge = [](const Message& real) {
        std::vector<Message> messages = support::Corruptions(Message("LOGIN", true, true, 5.0));
        messages.insert(messages.end(), {Message("TESTREGISTER"), Message(""), real});
        return messages;
    };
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
    EXPECT_EQ(User::Instance->chips, service.Chips(me));
}

TEST_F(MalformedMessages, TheLobbyChatGoesOn) {
    network->forge = [](const Message& real) {
        std::vector<Message> messages;
        for (const Message& example :
             {Compose<common::Presence>(true, 7, "Budi", "fb7", 1), Compose<common::Chat>("Budi", "hi"),
              Compose<common::Presence>(false, 7, "Budi", "fb7", 1), Message(common::Spam.Type(), 0)})
            std::ranges::copy(support::Corruptions(example), std::back_inserter(messages));
        // Somebody new each time, or the junk would not be looked at.
        for (const protocol::Value& avatar : support::Junk())
            messages.push_back(
                Message(common::Presence.Type(), true, 100 + int(messages.size()), "Eko", "fb8", avatar));
        messages.push_back(real);
        return messages;
    };
    Push("btnChat");
    Shot("lobby-chat-malformed");
    network->forge = {};
    Type("still here");
    PressKey(Qt::Key_Return);
    Settle();
    EXPECT_EQ(TextsOf("messageText").value(0), "still here");
    EXPECT_TRUE(TextsOf("userNameText").contains("Ann"));
}
