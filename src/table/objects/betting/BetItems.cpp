/*
 * Dresses a chip toggle with its face and amount and puts it into its group.
 */
#include "table/objects/betting/BetItems.h"

#include "app/util/Util.h"
#include "table/objects/chips/ChipPooler.h"

namespace table {

void ToggleChipItem::SetToggle(bool isVip, int index, double amount, bool isOn, CustomToggleGroup& group) {
    value = amount;
    image->SetSprite(ChipPooler::GetChipSprite(isVip ? EnumRoomStatus::VIP : EnumRoomStatus::Free, index));
    SetText(Util::FormatChip(amount));
    group.Init(*this);
    // Only the chip that starts chosen announces its state; the others are switched off silently.
    if (isOn)
        SetOn(true);
    else
        SetOnSilently(false);
}

} // namespace table
