#pragma once

// The free-chips window: a gift every few hours, and a rewarded video. The menu makes both claims.

#include "app/ui/loading/LoadingCircle.h"
#include "app/ui/widgets/CountDown.h"
#include "shop/Shop.h"

namespace shop {

// When the signed-in player's next free chips are due.
QDateTime NextFreeChipsTime();

class PopupGift : public Popup, public Single<PopupGift> {
public:
    static constexpr auto Template = "shop/rewards/PopupGift.qml";
    using Popup::Popup;

    void Show();

private:
    void SetContent();
    void ShowAds();

    Ref<Button> btnDailyGift = Bind("btnDailyGift");
    Ref<Button> btnWatchVideo = Bind("btnWatchVideo");
    Ref<CountDown> countDown = Bind("countDown");
    Ref<LoadingProgress> loadingProgress = Bind("loadingProgress");
};

} // namespace shop
