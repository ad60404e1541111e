/*
 * Fills a history row with the local time of the call and one mark per bet kind in enum order,
 * empty where that bet lost.
 */
#include "games/baccarat/BaccaratScoreItem.h"

#include "core/Clock.h"

namespace games {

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

} // namespace games
