/*
 * Decides which products a payment channel offers and how their prices read. The rules split the
 * channels into GPY, FBC and the web checkout, which is everything else except DEV. User and
 * configuration are read again on each call, so an answer may change when the player's level or
 * VIP state does.
 */
#include "shop/store/Offers.h"

#include "app/config/App.h"
#include "app/model/User.h"
#include "backend/PIO.h"
#include "core/Log.h"
#include "platform/device/Device.h"

namespace shop {

using namespace app;
using enum EnumShopChannel;

namespace {

constexpr int Cents = 100;

// The `Channel` of the products that the channel sells.
QString ProductChannel(EnumShopChannel channel) {
    // Several channels share one set of products: OVO looks for items marked WLT and IDM for those
    // marked with the name of BNK, while TLK uses its own name.
    switch (channel) {
    case ALF:
    case IDM: return EnumName(BNK);
    case GOP:
    case OVO:
    case SHP:
    case DNA: return "WLT";
    default: return EnumName(channel);
    }
}

} // namespace

bool BuyerIsVip() {
    return User::Instance && User::Instance->IsVip();
}

bool IsWebCheckout(EnumShopChannel channel) {
    return channel != DEV && channel != GPY && channel != FBC;
}

bool WebCheckoutOn() {
    const AppConfig& config = App::Config();
    // The level has to be above the limit: with a limit of 5, level 5 is refused and level 6
    // passes. Without a user the answer is no.
    return User::Instance &&
           User::Instance->Level() > (backend::PIO::isWeb ? config.fbcodalevel : config.gpcodalevel);
}

bool IsValidItem(const ShopItemData& item, EnumShopChannel channel) {
    if (item.Channel != ProductChannel(channel))
        return false;
    if (channel == GPY)
        return item.IsAvailable;
    if (channel == FBC)
        return !platform::Device::IsAndroid() && App::Config().fbshopenable;
    // DEV fails here, as it is no web checkout either, so it offers no products.
    return IsWebCheckout(channel) && WebCheckoutOn();
}

std::optional<EnumShopChannel> ReadChannel(const QString& paymentType) {
    bool read = false;
    const int channel = paymentType.toInt(&read);
    // Zero is a valid number too, so success is judged by the flag and not by the value.
    if (read)
        return EnumShopChannel(channel);
    if (!paymentType.isEmpty())
        core::LogError() << "Unreadable payment type" << paymentType;
    return std::nullopt;
}

double NetPrice(const ShopItemData& item) {
    return BuyerIsVip() ? item.NetPriceVip : item.NetPriceFree;
}

double NetValue(const ShopItemData& item) {
    return BuyerIsVip() ? item.NetValVip : item.NetValFree;
}

QString PriceText(const ShopItemData& item, EnumShopChannel channel, int decimals) {
    if (IsWebCheckout(channel))
        return item.BaseCur + Util::FormatNumber(NetPrice(item), decimals);
    if (channel == GPY)
        return item.LocalizedPriceString;
    // Facebook prices are divided by Cents before formatting, so a PriceUSD of 500 is formatted as
    // 5.
    if (channel == FBC && item.BaseCur == "IDR")
        return "IDR" + Util::FormatNumber(item.PriceIDR / Cents);
    if (channel == FBC && item.BaseCur == "USD")
        return "$" + Util::FormatNumber(item.PriceUSD / Cents);
    return {};
}

QString PerMillionText(const ShopItemData& item, EnumShopChannel channel, bool forVip) {
    const QString amount = forVip ? item.PricePerMVip() : item.PricePerMFree();
    if (IsWebCheckout(channel) || (channel == FBC && item.BaseCur == "IDR"))
        return item.BaseCur + " " + amount;
    // Uses the store's currency code instead of BaseCur, in keeping with the localized price that
    // PriceText returns for GPY.
    if (channel == GPY)
        return item.IsoCurrencyCode + " " + amount;
    return channel == FBC && item.BaseCur == "USD" ? "$" + amount : QString();
}

} // namespace shop
