/*
 * Plays an emoji on the seat for a player; without a seat, or for a guest, a pooled item plays it.
 */
#include "table/objects/seats/PosSit.h"

namespace table {

void PosSit::ShowEmoji(bool isPlayer, EnumEmoji enumEmoji) {
    if (isPlayer && player) {
        player->ShowEmoji(enumEmoji);
    } else if (guest) {
        EmojiItem& item = EmojiItemPooler::Get().GetPooledItem(node);
        item.node.SetPosition(Position());
        item.ShowEmoji(enumEmoji);
    }
}

} // namespace table
