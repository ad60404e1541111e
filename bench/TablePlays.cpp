// How the bench's player plays each game: the least that keeps them in every round, and their chips moving.

#include "TableSession.h"
#include "games/baccarat/BaccaratController.h"
#include "games/banker/BankerController.h"
#include "games/bdadu/BDaduController.h"
#include "games/cus/CusController.h"
#include "games/gaple/GapleController.h"
#include "games/highlow/HighLowController.h"
#include "games/holdem/TexasController.h"
#include "games/qiuqiu/QiuQiuController.h"

namespace bench {
namespace {

using namespace games;
using app::EnumGameType;

// The places that people without a seat are given, where a table has them.
constexpr int DiceWatchers = 39;
constexpr int BoardWatchers = 16;

// A new area each round, while the board takes bets and the player has none on it yet.
void BetOnTheDice(TableSession& table) {
    static int round = 0;
    const bdadu::BDaduController& game = *bdadu::BDaduController::Instance;
    if (game.board->Area(rules::DiceBet::Big)->TouchEnabled() && game.betController->Bets().empty())
        table.Aim(game.board->Area(1 + round++ % rules::DiceBet::Last)->node);
}

void BetOnTheBoard(TableSession& table) {
    static int bets = 0;
    const BaccaratController& game = *BaccaratController::Instance;
    if (game.betController->IsBetting() && bets++ % 3 == 0)
        table.Aim(game.tableBaccarat->Area(EnumBaccaratBet(1 + bets % 12))->tap->node);
}

// Every offered option in turn.
void PickAnOption(TableSession& table) {
    static int picks = 0;
    HighLowController& game = *HighLowController::Instance;
    if (!game.betController->IsActive())
        return;
    std::vector<int> offered;
    for (int option = 0; option < rules::highLowBetCount; ++option)
        if (game.betController->GetRectObject(option).IsActive() &&
            table.FindId("rect" + QString::number(option))->isEnabled())
            offered.push_back(option);
    if (!offered.empty())
        table.Aim(game.betController->GetRectObject(offered[std::size_t(picks++) % offered.size()]));
}

// The first tile that may be laid, at the end on offer.
void LayATile(TableSession& table) {
    GapleTiles& tiles = *GapleController::Instance->tiles;
    if (const GapleChainRow& chain = *tiles.chain; chain.selectTop->IsActive())
        return table.Aim(chain.selectTop->node);
    for (const Card* card : tiles.hands->posTurn->CardList)
        if (card->TouchEnabled())
            return table.Aim(card->node);
}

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

// The smallest bet, and the hand as it lies.
void BetAgainstTheBank(TableSession& table) {
    const BankerController& game = *BankerController::Instance;
    if (game.betController->BetShown())
        table.AimAt({"btnBet1", "btnCheck"});
    else if (game.betController->ReadyShown())
        table.AimAt({"btnReady"});
}

void CallDown(TableSession& table) {
    if (PIO::userHasTurn)
        table.AimAt({"buttonReady", "buttonCheck", "buttonCall", "buttonAllIn"});
}

void CheckOrCall(TableSession& table) {
    table.AimAt({"buttonCheck", "buttonCall", "buttonAllIn"});
}

} // namespace

const std::vector<TablePlay>& TablePlays() {
    static const std::vector<TablePlay> plays{
        {.name = "qiuqiu", .game = EnumGameType::QiuQiu, .glance = CallDown},
        {.name = "gaple", .game = EnumGameType::Gaple, .glance = LayATile},
        {.name = "texas", .game = EnumGameType::Texas, .roundEnd = "cnt", .glance = CheckOrCall},
        {.name = "baccarat",
         .game = EnumGameType::Baccarat,
         .watchers = BoardWatchers,
         .betAreas = 12,
         .glance = BetOnTheBoard},
        {.name = "highlow", .game = EnumGameType::HighLow, .watchers = BoardWatchers, .glance = PickAnOption},
        {.name = "bqiu", .game = EnumGameType::BQiu, .glance = BetAgainstTheBank},
        {.name = "bceme", .game = EnumGameType::BCeme, .glance = BetAgainstTheBank},
        {.name = "bdadu",
         .game = EnumGameType::BDadu,
         .watchers = DiceWatchers,
         .betAreas = rules::DiceBet::Last,
         .glance = BetOnTheDice},
        {.name = "cus", .game = EnumGameType::Cus, .glance = PlayCards},
    };
    return plays;
}

} // namespace bench
