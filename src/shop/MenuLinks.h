#pragma once

// The calls that go up from the shop and the reward popups into the menu and its profile bar. The lobby fills
// the entries when the program is wired; each does nothing away from the menu, as does one left empty.

#include "app/model/RewardData.h"
#include "shop/Shop.h"

namespace table {
class StepperText;
}

namespace shop {

// Where rewards fly to, and the counters that step as they land. Any of them may be absent.
struct RewardTargets {
    Ref<Node> chipImage, goldImage, vipImage;
    table::StepperText* chipValue = nullptr;
    table::StepperText* goldValue = nullptr;
};

// The profile bar's controls at which the tutorial points.
struct TourTargets {
    Ref<Node> btnProfile, profileContainer, btnFreeChips, btnBonus, btnAchievement, btnMessage,
        btnLeaderboard, btnShop, btnSetting;
};

struct MenuLinks {
    static MenuLinks& Get() {
        static MenuLinks links;
        return links;
    }

    // The menu's three claims, which show their own waiting window, reward and failure.
    OnCallback GetFreeChips;
    std::function<void(int step, int chips, OnSuccess<RewardData> onSuccess)> GetLoginBonus;
    std::function<void(double value)> GetRewards;

    // The profile bar.
    OnCallback RefreshProfile;
    OnCallback RefreshInventoryBadge;
    std::function<RewardTargets()> FindRewardTargets;
    std::function<TourTargets()> FindTourTargets;
};

} // namespace shop
