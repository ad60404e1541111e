#include "service/tables/TableTerms.h"

#include "service/Errors.h"

namespace service {

TableTerms::TableTerms(const Room& room, const TableStyle& style) {
    bool isNumber = false;
    level = room.Data().Get("Level").toInt(&isNumber);
    if (!isNumber || level < 0 || level >= LevelCount)
        throw Refused(protocol::error::InvalidArgument, "There is no such level");

    if (room.Type() == PremiumType) {
        status = TableStatus::Premium;
        currency = Currency::Golds;
    } else if (style.hasVipRooms && level >= FirstVipLevel) {
        status = TableStatus::Vip;
    }
    buyMin = Chips(BuyInBase(level, currency));
    buyMax = buyMin * style.buyMaxFactor;
}

QString TableTerms::StatusName() const {
    return IsPremium() ? "Premium" : NeedsVip() ? "VIP" : "Free";
}

} // namespace service
