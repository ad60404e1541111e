#pragma once

// The pictures of the domino tiles.

#include "engine/Sprite.h"
#include "rules/Tiles.h"

namespace table::CardPooler {

inline constexpr auto CardBack = "tiles/back";

// The back for an index that is no tile.
inline engine::Sprite GetCardSprite(int faceIdx) {
    return rules::IsTile(faceIdx) ? QString::asprintf("tiles/%02d", faceIdx) : CardBack;
}

// The gilded face of a double, and the plain face of any other tile.
inline engine::Sprite GetBalakSprite(int faceIdx) {
    if (!rules::CardUtil::IsBalakCard(faceIdx))
        return GetCardSprite(faceIdx);
    return "tiles/balak" + QString::number(rules::CardUtil::topValue[faceIdx]);
}

} // namespace table::CardPooler
