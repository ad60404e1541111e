#pragma once

// One day of the login bonus calendar.

#include "shop/Shop.h"
#include "shop/rewards/BonusCalendar.h"

namespace shop {

class BonusItem : public Component {
public:
    static constexpr auto Template = "shop/rewards/BonusItem.qml";
    using Component::Component;

    void SetItem(int idx, int chips, int vipChips, EnumBonusState state);

    Ref<Button> btnClaim = Bind("btnClaim");

private:
    Ref<Label> labelDay = Bind("labelDay");
    Ref<Label> labelChips = Bind("labelChips");
    Ref<Label> labelVipChips = Bind("labelVipChips");
    Ref<Image> heap = Bind("heap");
    Ref<Node> checkImage = Bind("checkImage");
};

} // namespace shop
