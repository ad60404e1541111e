#pragma once

// The shared pictures and text gradients that are chosen by a number or a value.

#include "engine/Sprite.h"

namespace app::SpritePooler {

inline constexpr auto orangeToRed = "orangeToRed";
inline constexpr auto yellowToGreen = "yellowToGreen";
inline constexpr auto goldToBlue = "goldToBlue";
inline constexpr auto blueToGold = "blueToGold";
inline constexpr auto yellowToOrange = "yellowToOrange";

// Each gives no sprite for a name or number that has none.
engine::Sprite GetShopSprite(const QString& name);
engine::Sprite GetCardRmSprite(const QString& name);
// 0 to 9 are the level badges.
engine::Sprite GetAchievementSprite(int index);
// By an achievement id, which begins with its two-digit number.
engine::Sprite GetAchievementSprite(const QString& name);
engine::Sprite GetSpecialDomino(int index);
engine::Sprite GetSpecialPremium(int index);

} // namespace app::SpritePooler
