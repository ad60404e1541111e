#include "shop/rewards/PopupGift.h"

#include "app/config/App.h"
#include "app/model/User.h"
#include "app/start/SingletonAds.h"
#include "backend/PIO.h"
#include "shop/MenuLinks.h"

namespace shop {

QDateTime NextFreeChipsTime() {
    return User::Instance->lastBonusHourUtc + std::chrono::hours(App::Config().bonushour);
}

void PopupGift::Show() {
    if (IsShowing())
        return;
    OnClick(btnDailyGift, [this] { Hide(MenuLinks::Get().GetFreeChips); });
    OnClick(btnWatchVideo, [this] { ShowAds(); });
    btnDailyGift->SetInteractable(false);
    // The count to the next gift starts once the window has opened.
    Open(Guard([this] { SetContent(); }));
}

void PopupGift::SetContent() {
    btnWatchVideo->SetInteractable(!backend::PIO::isWeb && SingletonAds::available);
    if (!User::Instance)
        return;
    countDown->StartCountDown(NextFreeChipsTime(),
                              {.onTimerStop = Guard([this] { btnDailyGift->SetInteractable(true); }),
                               .donetext = "AVAILABLE",
                               .showTimes = true});
}

void PopupGift::ShowAds() {
    loadingProgress->Show("loading video ads");
    btnDailyGift->SetInteractable(false);
    btnWatchVideo->SetInteractable(false);
    SingletonAds::ShowAds({
        .onAddOpening = Guard([this] { loadingProgress->Hide(); }),
        // Both buttons stay spent: the gift comes back when a count-down still running ends, or at the next
        // opening.
        .onAddFailedToShow = Guard([this] {
            loadingProgress->Hide();
            Inform("Unable to open ads");
        }),
        .onAdsClosed = Guard([this] {
            loadingProgress->Hide();
            Hide(false);
        }),
        .onAdsRewarded = Guard([this](double value) {
            loadingProgress->Hide();
            Hide([value] { Call(MenuLinks::Get().GetRewards, value); });
        }),
    });
}

} // namespace shop
