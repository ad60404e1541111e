/*
 * Plays a QiuQiu room by building its messages and passing them to the table through Tell, which
 * waits after each one. Open has to come first, because it enters the room and loads the scene
 * that receives the rest. Join, Blinds, Deal and Turn keep no record of stacks or bets between
 * calls, so the caller supplies amounts that fit together.
 */
#include "devtools/scripts/QiuQiuScript.h"

#include "protocol/tables/QiuQiu.h"

namespace devtools {

using protocol::AddRecord;
using protocol::AddTail;
using protocol::Begin;
using protocol::Build;
using namespace protocol::literals;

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
    // Premium is the one status with a scene of its own.
    OpenScene(status == app::EnumRoomStatus::Premium ? "SceneQiuQiuPremium" : "SceneQiuQiu",
              TableRoom(status, level));
}

void QiuQiuScript::Join(int sit, double inHand, const QString& name) {
    Tell(Build<protocol::qiuqiu::Joined>("seat"_f = sit, "conId"_f = IdOf(sit), "name"_f = name,
                                         "last name"_f = "", "stack"_f = inHand, "computer"_f = false,
                                         "VIP"_f = sit % 2, "level"_f = sit, "in the round"_f = false,
                                         "avatar"_f = sit == ownSit ? 12 : 9 * sit));
}

// `inHand` is sent as it is, without taking the blind off. The defaults already allow for it:
// 9,900 left and a blind of 100 make up the 10,000 that Join gives.
void QiuQiuScript::Blinds(const std::vector<int>& sits, double inHand, double blind) {
    Message blinds = Begin<protocol::qiuqiu::Blinds>();
    for (const int sit : sits)
        AddRecord<protocol::qiuqiu::Blinds>(blinds, "seat"_f = sit, "conId"_f = IdOf(sit), "stack"_f = inHand,
                                            "blind"_f = blind);
    Tell(blinds, 0.6);
}

void QiuQiuScript::Deal(const std::vector<int>& sits, const std::vector<int>& ownFaces) {
    Message deal = Begin<protocol::qiuqiu::Deal>();
    // Faces are the outer loop, so the records go round the seats once for each tile. The own seat
    // gets the face and the others get -1.
    for (const int face : ownFaces)
        for (const int sit : sits)
            AddRecord<protocol::qiuqiu::Deal>(deal, "place in the hand"_f = 0, "conId"_f = IdOf(sit),
                                              "seat"_f = sit, "tile"_f = sit == ownSit ? face : -1,
                                              "state"_f = 0);
    // Each record holds five values, hence the division by 5, which must change if a field is
    // added. Three faces for four seats make 12 records: 12 * 0.2 + 2.4 = 4.8 seconds.
    Tell(deal, 0.2 * deal.Count() / 5 + 2.4);
}

void QiuQiuScript::Turn(int sit, double toCall, double inHand, double minRaise) {
    Tell(Build<protocol::qiuqiu::Turn>("seat"_f = sit, "conId"_f = IdOf(sit), "stack"_f = inHand,
                                       "bet"_f = 0.0, "to call"_f = toCall, "smallest raise"_f = minRaise,
                                       "pot"_f = 0.0, "check"_f = toCall == 0, "call"_f = toCall > 0,
                                       "raise"_f = true, "all-in"_f = true, "time"_f = 15000.f));
}

} // namespace devtools
