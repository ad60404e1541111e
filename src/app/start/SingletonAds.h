#pragma once

// Where rewarded adverts would come from. No advertising service is contacted, so none is ever offered and
// every request fails.

#include "app/util/Generic.h"
#include "core/Signal.h"

namespace app {

struct SingletonAds {
    struct Callbacks {
        OnCallback onAddOpening, onAddFailedToShow, onAdsClosed;
        std::function<void(double value)> onAdsRewarded;
    };

    // Whether the free-chips screens may offer an advert.
    static inline bool available = false;

    static void ShowAds(const Callbacks& callbacks) { core::Call(callbacks.onAddFailedToShow); }
};

} // namespace app
