#pragma once

// The QiuQiu room's part, for a table that has no room.

#include "devtools/scripts/TableScript.h"
#include "games/qiuqiu/QiuQiuController.h"

namespace devtools {

class QiuQiuScript : public TableScript<games::QiuQiuController> {
public:
    explicit QiuQiuScript(Wait wait) : TableScript(std::move(wait)) { ownSit = 2; }

    static app::Room TableRoom(app::EnumRoomStatus status = app::EnumRoomStatus::Free, int level = 0);
    void Open(app::EnumRoomStatus status = app::EnumRoomStatus::Free, int level = 0);
    void Join(int sit, double inHand = 10'000, const QString& name = "Budi");
    void Blinds(const std::vector<int>& sits, double inHand = 9'900, double blind = 100);
    // One tile to each seat for each of the player's faces.
    void Deal(const std::vector<int>& sits, const std::vector<int>& ownFaces);
    void Turn(int sit, double toCall, double inHand = 9'900, double minRaise = 500);
};

} // namespace devtools
