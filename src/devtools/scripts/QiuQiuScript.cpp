#include "devtools/scripts/QiuQiuScript.h"

namespace devtools {

app::Room QiuQiuScript::TableRoom(app::EnumRoomStatus status, int level) {
    return {.roomid = "104",
            .game = "QiuQiu",
            .status = core::EnumName(status),
            .region = "Macau",
            .level = level,
            .max = 7,
            .buyIns = {{app::EnumGameType::QiuQiu, 10'000}},
            .buyqiuqiup = 100};
}

void QiuQiuScript::Open(app::EnumRoomStatus status, int level) {
    OpenScene(status == app::EnumRoomStatus::Premium ? "SceneQiuQiuPremium" : "SceneQiuQiu",
              TableRoom(status, level));
}

void QiuQiuScript::Join(int sit, double inHand, const QString& name) {
    Tell(Message("joi", sit, IdOf(sit), name, "", inHand, false, sit % 2, sit, false,
                 sit == ownSit ? 12 : 9 * sit));
}

void QiuQiuScript::Blinds(const std::vector<int>& sits, double inHand, double blind) {
    Message blinds("bli");
    for (const int sit : sits)
        blinds.Add(sit, IdOf(sit), inHand, blind);
    Tell(blinds, 0.6);
}

void QiuQiuScript::Deal(const std::vector<int>& sits, const std::vector<int>& ownFaces) {
    Message deal("add");
    for (const int face : ownFaces)
        for (const int sit : sits)
            deal.Add(0, IdOf(sit), sit, sit == ownSit ? face : -1, 0);
    Tell(deal, 0.2 * deal.Count() / 5 + 2.4);
}

void QiuQiuScript::Turn(int sit, double toCall, double inHand, double minRaise) {
    Tell(Message("bet", sit, IdOf(sit), inHand, 0.0, toCall, minRaise, 0.0, toCall == 0, toCall > 0, true,
                 true, 15000.f));
}

} // namespace devtools
