#pragma once

// A product of the shop, and the texts that show it. "Free" and "Vip" tell whether the buyer has VIP.

#include "app/model/Enums.h"
#include "app/util/Util.h"

#include <QString>

namespace app {

struct ShopItemData {
    QString ChipBeforePremium() const { return "PREMIUM GOLD CHIPS"; }
    QString ChipAfterPremium() const { return Util::FormatNumber(NetValFree); }
    QString ChipBeforeChipFree() const { return ChipsText(BaseVal); }
    QString ChipBeforeChipVip() const { return ChipsText(BaseVal); }
    QString ChipAfterChipFree() const { return ChipsText(NetValFree); }
    QString ChipAfterChipVip() const { return ChipsText(NetValVip); }
    QString ChipValueVipFree() const { return ChipsText(NetValFree); }
    QString BonusPercentTextFree() const { return Format("+{0}%", PercentBonusFree); }
    QString BonusPercentTextVip() const { return Format("+{0}%", PercentBonusVip); }
    QString VipDayFree() const { return Format("{0} {1} PREMIUM PASS", VipDay, VipDay > 1 ? "DAYS" : "DAY"); }
    QString PricePerMFree() const { return Util::FormatNumber(PriceMFree) + " /M"; }
    QString PricePerMVip() const { return Util::FormatNumber(PriceMVip) + " /M"; }

    int Idx = 0;
    QString Key;
    // The name of an EnumShopChannel.
    QString Channel;
    EnumItemType BaseType = EnumItemType::None;
    QString BaseCur;
    double BasePrice = 0;
    double BaseRateCur = 0;
    // Chips or golds before bonuses.
    double BaseVal = 0;
    QString ItemName;
    double PercentDiscountFree = 0;
    double PercentDiscountVip = 0;
    double PercentBonusFree = 0;
    double PercentBonusVip = 0;
    double NetPriceFree = 0;
    double NetPriceVip = 0;
    double NetValFree = 0;
    double NetValVip = 0;
    int VipDay = 0;
    bool isHot = false;
    int PriceIDR = 0;
    int PriceUSD = 0;
    // The price of a million chips.
    double PriceMFree = 0;
    double PriceMVip = 0;
    // What the store's billing has reported.
    bool IsAvailable = false;
    QString LocalizedPriceString;
    QString IsoCurrencyCode;

private:
    static QString ChipsText(double chips) { return Util::FormatChip(chips) + " CHIPS"; }
};

} // namespace app
