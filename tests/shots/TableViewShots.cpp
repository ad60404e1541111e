/*
 * Plays one scripted Hold'em hand on the developer tools' table view and photographs its stages,
 * from seated players to the win. HoldemViewDeal supplies players and cards, and the test calls
 * GameController directly in the order a room would cause. The steps build on one another within
 * one scene, so each must have played out before the next begins.
 */
#include "devtools/scripts/HoldemViewDeal.h"
#include "devtools/tableview/GameController.h"
#include "support/UiTest.h"

using devtools::HoldemViewDeal;
using devtools::tableview::GameController;

namespace {

struct TableViewShots : UiTest {
    TableViewShots() {
        // Game type and scene registration precede the load; the two frames let the scene start
        // before View() is used.
        backend::PIO::LastGameType = app::EnumGameType::Texas;
        engine::SceneManager().Register<GameController>("SceneHoldem");
        engine::SceneManager().Load("SceneHoldem");
        Frames(2);
    }
    static GameController& View() { return *GameController::Instance; }
    // Waits for running deals to end, failing the test after 20 seconds without stopping it.
    void Idle() {
        EXPECT_TRUE(AdvanceUntil([] { return View().DealInProgress() == 0; }, 20));
    }
    HoldemViewDeal deal;
};

} // namespace

TEST_F(TableViewShots, tableview) {
    for (int sit = 1; sit <= HoldemViewDeal::SeatCount; ++sit)
        View().seats->Seat(sit).AddPlayer(HoldemViewDeal::VipPlayer(sit));
    Shot("tableview_1_seated");
    deal.Reset();
    View().CardReset(true);
    Idle();
    std::vector<games::ChipData> blinds;
    // Stacks start at 100,000: the blind of 50 leaves 99,950, and the later bet of 100 leaves
    // 99,850.
    for (int sit = 1; sit <= HoldemViewDeal::SeatCount; ++sit)
        blinds.push_back({.sitNo = sit, .inHand = 99'950, .endValue = 50});
    View().DrawBlind(blinds, 2);
    View().Start(View().holdem->DrawCard0(deal.DealRound(0), true));
    Idle();
    View().StartTimer(3, 10'000);
    View().SetSpotLight(180, true);
    Advance(2);
    Shot("tableview_2_first_deal");
    View().Start(View().holdem->RestorePlayerTurnHoldem(4, {}));
    // Gives the turn coroutine time to run before the next cards are drawn.
    Advance(1.1);
    View().Start(View().holdem->DrawCard1(deal.DealRound(1), true));
    Idle();
    for (int sit = 1; sit <= HoldemViewDeal::SeatCount; ++sit)
        View().DrawChip(sit, 100, 99'850, 3);
    Advance(1);
    Shot("tableview_3_arranged");
    View().RoundChip(0, 1050);
    Advance(2);
    Shot("tableview_3b_pot");
    View().StopTimer(-1);
    View().Start(View().holdem->RestorePlayerTurnHoldem(4, {}));
    Advance(1.1);
    View().Start(View().holdem->OpenCoroutineHoldem(deal.OpenedHands(), {}));
    Advance(6);
    Shot("tableview_4_open");
    View().RoundSplit(0, {1000, 2000, 3000}, 5);
    Advance(2);
    View().tiles->SetWinnerCardAlpha({5}, 0.5);
    View().SetStat(5, games::EnumStat::NONE);
    View().Win(0, 0, 5, 1000, 101'000, games::EnumStat::WIN, 10);
    Advance(1.6);
    Shot("tableview_5_win");
}
