// How the table bench's player plays Cus: the least that keeps them in every round, and their chips
// moving.

#include "TableSession.h"
#include "games/cus/CusController.h"
#include "protocol/tables/Cus.h"

namespace {

using namespace bench;
using namespace games;

// The hint, or the lowest card to lead, and otherwise a pass.
void PlayCards(TableSession& table) {
    cus::CusController& game = *cus::CusController::Instance;
    if (!table.FindId("buttonPlay"))
        return;
    if (table.AimAt({"buttonPlay"}))
        return;
    if (table.AimAt({"labelButton10"}))
        return;
    if (table.AimAt({"buttonPass"}) || !game.betController->SelectedCards().empty())
        return;
    const auto& fan = game.layout->posTurn->CardList;
    const auto lowest =
        std::ranges::min_element(fan, {}, [](const Ref<Cardrm>& card) { return card->Value().Value(); });
    if (lowest != fan.end())
        table.Aim((*lowest)->Position() + engine::Vec(-0.1, 0));
}

const AddsTablePlay added{{.name = "cus",
                           .game = app::EnumGameType::Cus,
                           .roundEnd = &protocol::cus::NewRound,
                           .glance = PlayCards}};

} // namespace
