/*
 * Takes pictures of the reward, bonus and notice popups of the shop in each language. TakePopup
 * covers popups that need one call to show, while the reward popup is led through its stages by
 * hand because each stage waits for a tap. Bonus popups read their state from the shared user, so
 * its fields are set between pictures.
 */
#include "shop/ShopUiTest.h"
#include "shop/notices/PopupInfo.h"
#include "shop/notices/PopupNetwork.h"
#include "shop/notices/PopupPromo.h"
#include "shop/notices/PopupReview.h"
#include "shop/notices/PopupUGC.h"
#include "shop/notices/PopupUsername.h"
#include "shop/rewards/PopupBonus.h"
#include "shop/rewards/PopupGift.h"
#include "shop/rewards/PopupPremium.h"
#include "shop/rewards/PopupReward.h"
#include "shop/sheets/ReviewSheet.h"

using namespace shop;

namespace {

struct RewardShots : ShopUiTest, testing::WithParamInterface<EnumLanguange> {
    RewardShots() { SingletonLanguange::InitLanguage(GetParam()); }

    // Waits a fixed time instead of settling, so a caller can pick a moment within an animation
    // through after.
    void Take(const QString& name, double after = 0.6) {
        Advance(after);
        Shot(name + "_" + EnumName(GetParam()));
    }

    // Hides the popup and settles after the picture, so the next one starts on a clear screen. The
    // arguments must suit the Show of T.
    template <class T, class... Args>
    void TakePopup(const QString& name, Args... args) {
        Get<T>().Show(args...);
        Take(name);
        Get<T>().Hide();
        Settle();
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, RewardShots, testing::ValuesIn(EnumValues<EnumLanguange>()));

TEST_P(RewardShots, reward) {
    PopupReward& popup = Get<PopupReward>();
    popup.Initialize("Processing purchase ...", "SHOP");
    Take("reward_waiting");
    // The sums have to agree: 3.4e12 before plus 1.25e12 gives 4.65e12 after. With chips, golds
    // and VIP all set, the popup has three stages to go through, one tap on modalButton between
    // them.
    popup.GetReward({.chipValue = 1.25e12,
                     .chipBefore = 3.4e12,
                     .chipAfter = 4.65e12,
                     .vipValue = 7,
                     .goldValue = 2500,
                     .goldAfter = 2500},
                    "PURCHASE COMPLETED", "ZV.3391-0274-5518-60412");
    Take("reward_chips", 0.9);
    Advance(3);
    TapId("modalButton");
    Take("reward_golds", 3.2);
    TapId("modalButton");
    Take("reward_vip", 1.8);
}

TEST_P(RewardShots, bonuses) {
    // The last step lies 30 hours back, more than one day and less than two.
    user.lastBonusStep = 3;
    user.lastBonusStepUtc = core::UtcNow().addSecs(-30 * 3600);
    TakePopup<PopupBonus>("bonus");
    TakePopup<PopupGift>("gift_waiting");
    // Set between the two pictures of the same popup: the first is taken while the hourly bonus is
    // still waiting, the second once its last time is 30 hours old.
    user.lastBonusHourUtc = user.lastBonusStepUtc;
    TakePopup<PopupGift>("gift_ready");
    TakePopup<PopupPremium>("premium_bonus", PopupPremium::Bonus);
    TakePopup<PopupPremium>("premium_info", PopupPremium::Info);
}

TEST_P(RewardShots, notices) {
    TakePopup<PopupUsername>("username", OnCallback());
    TakePopup<PopupReview>("review", nullptr);
    TakePopup<ReviewSheet>("review_sheet");
    TakePopup<PopupInfo>("info", true);
    TakePopup<PopupPromo>("promo");
    TakePopup<PopupNetwork>("network");
    TakePopup<PopupUGC>("chat_rules", OnCallback());
}
