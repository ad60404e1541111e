#pragma once

// The QiuQiu room's part, for a table that has no room.

#include "games/qiuqiu/QiuQiuController.h"
#include "games/table/TableScript.h"
#include "platform/device/Settings.h"

struct QiuQiuScript : TableScript<games::QiuQiuController> {
    QiuQiuScript() { ownSit = 2; }

    void Open(app::EnumRoomStatus status = app::EnumRoomStatus::Free, int level = 0) {
        OpenScene(status == app::EnumRoomStatus::Premium ? "SceneQiuQiuPremium" : "SceneQiuQiu",
                  {.roomid = "104",
                   .game = "QiuQiu",
                   .status = core::EnumName(status),
                   .region = "Macau",
                   .level = level,
                   .max = 7,
                   .buyqiuqiu = 10'000,
                   .buyqiuqiup = 100});
    }

    void Join(int sit, double inHand = 10'000, const QString& name = "Budi") {
        Tell(Message("joi", sit, IdOf(sit), name, "", inHand, false, sit % 2, sit, false,
                     sit == ownSit ? 12 : 9 * sit));
    }
    void Blinds(const std::vector<int>& sits, double inHand = 9'900, double blind = 100) {
        Message blinds("bli");
        for (const int sit : sits)
            blinds.Add(sit, IdOf(sit), inHand, blind);
        Tell(blinds, 0.6);
    }
    // One tile to each seat for each of the player's faces.
    void Deal(const std::vector<int>& sits, const std::vector<int>& ownFaces) {
        Message deal("add");
        for (const int face : ownFaces)
            for (const int sit : sits)
                deal.Add(0, IdOf(sit), sit, sit == ownSit ? face : -1, 0);
        Tell(deal, 0.2 * deal.Count() / 5 + 2.4);
    }
    void Turn(int sit, double toCall, double inHand = 9'900, double minRaise = 500) {
        Tell(Message("bet", sit, IdOf(sit), inHand, 0.0, toCall, minRaise, 0.0, toCall == 0, toCall > 0, true,
                     true, 15000.f));
    }
};
