// How the table bench's player plays High-Low: the least that keeps them in every round, and their chips
// moving.

#include "TableSession.h"
#include "games/highlow/HighLowController.h"
#include "protocol/tables/HighLow.h"

namespace {

using namespace bench;
using namespace games;

// Every offered option in turn.
void PickAnOption(TableSession& table) {
    static int picks = 0;
    HighLowController& game = *HighLowController::Instance;
    if (!game.betController->IsActive())
        return;
    std::vector<int> offered;
    for (int option = 0; option < rules::highLowBetCount; ++option)
        if (game.tableHighLow->Wheel().Item(option).TouchEnabled())
            offered.push_back(option);
    if (!offered.empty())
        table.Aim(game.betController->GetRectObject(offered[std::size_t(picks++) % offered.size()]));
}

const AddsTablePlay added{{.name = "highlow",
                           .game = app::EnumGameType::HighLow,
                           .roundEnd = &protocol::highlow::Reset,
                           .watchers = 16,
                           .glance = PickAnOption}};

} // namespace
