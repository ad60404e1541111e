#include "shop/rewards/BonusItem.h"

#include "app/util/Util.h"
#include "shop/Pictures.h"

namespace shop {

void BonusItem::SetItem(int idx, int chips, int vipChips, EnumBonusState state) {
    labelDay->SetText(Format("{0} {1}", SingletonLanguange::Get("Generic009"), idx + 1));
    labelChips->SetText(Util::FormatNumber(chips));
    labelVipChips->SetText("VIP " + Util::FormatNumber(vipChips));
    heap->SetSprite(ChipHeap(idx));
    checkImage->SetActive(state == EnumBonusState::passed);
    btnClaim->SetActive(state != EnumBonusState::future);
    btnClaim->SetInteractable(state == EnumBonusState::current);
}

} // namespace shop
