#pragma once

// The room's admin and its betting rule: the admin's badge, which follows a turning ring, the admin's button,
// the rule in play and the one that the admin has chosen for the next round.

#include "games/qiuqiu/QiuQiuMessages.h"
#include "games/table/SeatCarousel.h"
#include "games/table/SeatRing.h"
#include "table/objects/scenery/Dealer.h"
#include "table/objects/scenery/TableLogo.h"

namespace games {

namespace qiuqiu {
// Whether the room has an admin and a betting rule.
inline bool HasRules() {
    const EnumRoomStatus status = PIO::RoomStatus();
    return status == EnumRoomStatus::VIP || status == EnumRoomStatus::Premium;
}
} // namespace qiuqiu

class QiuQiuAdmin : public Component {
public:
    using Component::Component;

    void HandleRule(const std::optional<qiuqiu::RuleChange>& change);
    void SetCurrentRule(EnumBetRule newRule, bool setNextRule);
    void NameAdmin(const qiuqiu::RoundAdmin& admin);
    void ForgetAdmin();
    void MoveAdminSign(int sit);

    EnumBetRule CurrentRule() const { return currentRule; }
    EnumBetRule NextRule() const { return nextRule; }
    // The admin's seat, or 0 when the room has none.
    int AdminSit() const { return lastAdminSit; }
    const QString& AdminConnectId() const { return lastAdminConId; }

private:
    Ref<SeatRing> seats = BindSelf();
    Ref<SeatCarousel> ring = BindSelf();
    Ref<Dealer> dealer = BindOptional("dealer");
    Ref<TableLogo> tableLogo = BindOptional("tableLogo");

    EnumBetRule currentRule = EnumBetRule::NoRule;
    EnumBetRule nextRule = EnumBetRule::NoRule;
    int lastAdminSit = 0;
    QString lastAdminConId;
};

} // namespace games
