#pragma once

// The pictures of the shop's goods.

#include "app/ui/SpritePooler.h"

#include <algorithm>

namespace shop {

inline constexpr auto VipSprite = "shop/vip_pass";

// Heaps that grow with the index; the largest serves for any beyond it.
inline engine::Sprite ChipHeap(int index) {
    constexpr int largest = 11;
    return app::SpritePooler::GetShopSprite("shop" + QString::number(std::clamp(index, 0, largest)));
}

inline engine::Sprite GoldHeap(int index) {
    constexpr int largest = 5;
    return app::SpritePooler::GetShopSprite("shop_gold" + QString::number(std::clamp(index, 0, largest)));
}

} // namespace shop
