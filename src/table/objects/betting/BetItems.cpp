#include "table/objects/betting/BetItems.h"

#include "app/util/Util.h"
#include "core/Clock.h"
#include "table/objects/chips/ChipPooler.h"

namespace table {

void ButtonBetItem::SetValue(double value) {
    SetText(Util::FormatChip(value));
}

void ToggleChipItem::SetToggle(bool isVip, int index, double amount, bool isOn, CustomToggleGroup& group) {
    value = amount;
    image->SetSprite(ChipPooler::GetChipSprite(isVip ? EnumRoomStatus::VIP : EnumRoomStatus::Free, index));
    SetText(Util::FormatChip(amount));
    group.Init(*this);
    if (isOn)
        SetOn(true);
    else
        SetOnSilently(false);
}

void BaccaratScoreItem::SetValue(const std::vector<EnumBaccaratBet>& listWin) {
    time->SetText(core::UtcNow().toLocalTime().toString("HH:mm"));
    QStringList marks;
    for (const EnumBaccaratBet kind : EnumValues<EnumBaccaratBet>())
        if (kind != EnumBaccaratBet::betNone)
            marks << (std::ranges::count(listWin, kind) > 0 ? "X" : "");
    SetProperty("marks", marks);
}

void BaccaratScoreItem::Reset() {
    time->SetText({});
    SetProperty("marks", QStringList());
}

} // namespace table
