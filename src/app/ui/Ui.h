#pragma once

// What nearly every screen of the app needs: the engine, sound, texts and the callback types.

#include "app/audio/Audio.h"
#include "app/localization/SingletonLanguange.h"
#include "app/util/Generic.h"
#include "engine/Api.h"

namespace app {

using namespace engine;
using core::Call;

// Places in the frontmost sorting layer, `Default`. Reward flights pass over popups but not over the overlay,
// and a dialog can always be answered.
inline constexpr int PopupOrder = 500;
inline constexpr int OverlayOrder = 30000;
inline constexpr int NoticeOrder = 31000;

// The text of `key` when there is a key, and otherwise the ready text as it was given.
inline QString KeyOrText(const QString& key, const QString& text) {
    return key.isEmpty() ? text : SingletonLanguange::Get(key);
}

} // namespace app
