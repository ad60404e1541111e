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

// A made-up reward of these amounts, counted up from what the player holds, as a real one is.
RewardData Credited(double chips, double golds, int vipDays) {
    RewardData reward;
    reward.chipValue = chips;
    reward.chipBefore = User::Instance->chips;
    reward.chipAfter = reward.chipBefore + chips;
    reward.vipValue = vipDays;
    reward.goldValue = golds;
    reward.goldBefore = User::Instance->golds;
    reward.goldAfter = reward.goldBefore + golds;
    return reward;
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
        "PURCHASE", [] { return Credited(1'000'000'000, 1'000, 3); }, "PURCHASE COMPLETE", "TRANSACTION ID");
}

Routine TestMenu::ReceiveReward() {
    return Receive(
        "REWARDS", [] { return Credited(100'000, 1'000, 3); }, "REWARDS", "CONGRATULATIONS");
}

} // namespace devtools
