// How the table bench's player plays QiuQiu: the least that keeps them in every round, and their chips
// moving.

#include "TableSession.h"
#include "games/qiuqiu/QiuQiuController.h"
#include "protocol/tables/QiuQiu.h"

namespace {

using namespace bench;
using namespace games;

void CallDown(TableSession& table) {
    if (PIO::userHasTurn)
        table.AimAt({"buttonReady", "buttonCheck", "buttonCall", "buttonAllIn"});
}

const AddsTablePlay added{{.name = "qiuqiu",
                           .game = app::EnumGameType::QiuQiu,
                           .roundEnd = &protocol::qiuqiu::NewRound,
                           .glance = CallDown}};

} // namespace
