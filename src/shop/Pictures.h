#pragma once

// The pictures of the shop's goods and of the ways to pay for them.

#include "app/model/Enums.h"
#include "app/ui/SpritePooler.h"
#include "shop/store/Offers.h"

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

inline engine::Sprite ChannelLogo(app::EnumShopChannel channel) {
    return app::SpritePooler::GetShopSprite("logo_" + app::EnumName(channel));
}

// By a web-checkout record's payment type; the provider's own logo when that is no number.
inline engine::Sprite PaymentLogo(const QString& paymentType) {
    const std::optional<app::EnumShopChannel> channel = ReadChannel(paymentType);
    return channel ? ChannelLogo(*channel) : "shop/logo_coda";
}

} // namespace shop
