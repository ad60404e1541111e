/*
 * Fills one tile from a level and a room that may be null; badge, name and colour depend on the
 * level alone, so they show either way.
 */
#include "lobby/rooms/LevelItem.h"

#include "app/model/Levels.h"
#include "app/util/ColorUtil.h"

namespace lobby {

void LevelItem::SetItem(int level, const Room* room) {
    levelBadge->SetSprite(level);
    levelText->SetText(Levels::LevelToString(level).toUpper());
    buyText->SetText(room ? Util::FormatChip(room->BuyMin()) : "-");
    SetProperty("chipColor", ColorUtil::GetChipGradient1(level));
    SetProperty("isVip", room && room->IsVipRoom());
    SetProperty("isOwn", level == PlayerLevel());
    SetInteractable(room != nullptr);
}

} // namespace lobby
