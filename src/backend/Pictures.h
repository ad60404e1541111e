#pragma once

// Downloads pictures: a Facebook player's portrait, or any other by its address. Nothing is cached.

#include "app/util/Generic.h"
#include "engine/Sprite.h"

namespace backend::Pictures {

using OnSprite = app::OnSuccess<engine::Sprite>;

inline constexpr int portraitSize = 100;

// `substring` drops the "fb" of a connect id. The app's own access token wins over `atoken`.
QString FBProfileUrl(const QString& id, const QString& atoken, bool substring = false, int wd = portraitSize,
                     int hd = portraitSize, bool useToken = true);

// The id is the provider's own, without "fb".
void GetFBSprite(const QString& fbUserId, const QString& atoken, OnSprite onGetSprite,
                 app::OnFailed onFailed = {});
void GetSpriteUrl(const QString& url, OnSprite onGetSprite, app::OnFailed onFailed = {});

} // namespace backend::Pictures
