#include "devtools/admin/TestMenu.h"

#include "backend/LeaderboardData.h"
#include "shop/rewards/PopupPremium.h"
#include "shop/rewards/PopupReward.h"

namespace devtools {

namespace {

constexpr double RewardWaitSeconds = 1;

// Both credit the local record as the window shows them, so neither runs without a signed-in player.
bool HasPlayer() {
    if (!User::Instance)
        core::LogError() << "User instance is null";
    return bool(User::Instance);
}

} // namespace

void TestMenu::OnFrame() {
    if (SceneManager().ActiveName() != core::EnumName(EnumScene::SceneMenu))
        return;
    using engine::Input::KeyPressed;
    const bool rewardOpen = PopupManager::IsShowing<shop::PopupReward>();
    if (KeyPressed(Qt::Key_P)) {
        if (!rewardOpen)
            Start(ReceivePurchase());
    } else if (KeyPressed(Qt::Key_R)) {
        if (!rewardOpen)
            Start(ReceiveReward());
    } else if (KeyPressed(Qt::Key_A)) {
        PopupManager::Get<shop::PopupPremium>().Show(shop::PopupPremium::Bonus,
                                                     Guard([this] { Start(ReceiveReward()); }));
    } else if (KeyPressed(Qt::Key_S)) {
        PIO::Leaderboards().SetLeaderboardScore(
            2, EnumLeaderGroupId::doubledragons, Guard([](const platform::LeaderboardEntry& entry) {
                core::Log() << "Rank " + QString::number(entry.rank) + " Score " +
                                   QString::number(entry.score);
            }),
            Guard([](const QString& reason, int) { core::LogError() << reason; }));
    }
}

// Shows the reward window waiting, and a second later the made-up reward, which it credits as it lands.
Routine TestMenu::Receive(QString waitTitle, std::function<RewardData()> makeReward, QString title,
                          QString ribbon) {
    if (!HasPlayer())
        co_return;
    PopupManager::Get<shop::PopupReward>().Initialize("Receiving item ...", waitTitle);
    co_await Seconds(RewardWaitSeconds);
    if (HasPlayer())
        PopupManager::Get<shop::PopupReward>().GetReward(makeReward(), title, ribbon);
}

Routine TestMenu::ReceivePurchase() {
    return Receive(
        "PURCHASE",
        [] {
            RewardData reward;
            reward.chipValue = 1'000'000'000;
            reward.chipBefore = User::Instance->chips;
            reward.chipAfter = reward.chipBefore + reward.chipValue;
            reward.vipValue = 3;
            reward.goldValue = 1'000;
            reward.goldAfter = 1'000;
            return reward;
        },
        "PURCHASE COMPLETE", "TRANSACTION ID");
}

Routine TestMenu::ReceiveReward() {
    return Receive(
        "REWARDS",
        [] {
            RewardData reward;
            reward.chipValue = 100'000;
            reward.chipBefore = 10'000;
            reward.chipAfter = 110'000;
            reward.vipValue = 3;
            reward.goldValue = 1'000;
            reward.goldBefore = 10'000;
            reward.goldAfter = 11'000;
            return reward;
        },
        "REWARDS", "CONGRATULATIONS");
}

} // namespace devtools
