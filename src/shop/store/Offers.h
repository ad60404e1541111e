#pragma once

// Which products each payment channel offers the signed-in player, and at what price.

#include "app/model/ShopItemData.h"

#include <optional>

namespace shop {

bool BuyerIsVip();
// Whether the channel is paid on the provider's checkout page.
bool IsWebCheckout(app::EnumShopChannel channel);
// Whether the player's level allows the web checkout.
bool WebCheckoutOn();
bool IsValidItem(const app::ShopItemData& item, app::EnumShopChannel channel);
// The channel of a web-checkout record's payment type; none when it is empty, or no number, which is logged.
std::optional<app::EnumShopChannel> ReadChannel(const QString& paymentType);

// What the web checkout charges this player, and what it gives.
double NetPrice(const app::ShopItemData& item);
double NetValue(const app::ShopItemData& item);

// Each is empty for a channel or currency that has no such text. Only the web checkout's price has decimals.
QString PriceText(const app::ShopItemData& item, app::EnumShopChannel channel, int decimals);
QString PerMillionText(const app::ShopItemData& item, app::EnumShopChannel channel, bool forVip);

} // namespace shop
