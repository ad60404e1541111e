/*
 * Only the VIP status has its own cloth sprite; the rail's sprite path is built from the status
 * name.
 */
#include "games/table/Felt.h"

namespace games {

void Felt::Dress(EnumRoomStatus status, const QColor& color) {
    tablePlain->SetSprite(status == EnumRoomStatus::VIP ? "table/vip_base" : "table/free_base");
    tablePlain->SetColor(color);
    tableBorder->SetSprite("table/" + EnumName(status).toLower() + "_border");
}

} // namespace games
