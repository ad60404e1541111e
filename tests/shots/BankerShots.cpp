// The banker tables through a whole round against their real rooms.

#include "games/banker/BankerController.h"
#include "protocol/tables/Banker.h"
#include "support/TableRoomTest.h"

using namespace games;

// PlayUntil waits for a type, which the declarations of Bandar QiuQiu and Bandar Ceme share.
namespace wire = protocol::banker;

namespace {

// Runs each test once for each game type. The type also starts the picture names, so the two games
// don't write over each other's.
struct BankerShots : TableRoomTest, testing::WithParamInterface<EnumGameType> {
    void Take(const QString& phase) { Shot(EnumName(GetParam()).toLower() + "_" + phase); }
    // Dereferences the controller's instance, so it may be called only after EnterRoom.
    static BankerController& Game() { return *BankerController::Instance; }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, BankerShots, testing::Values(EnumGameType::BQiu, EnumGameType::BCeme),
                         [](const auto& info) { return EnumName(info.param).toStdString(); });

TEST_P(BankerShots, round) {
    SignInWith(50'000'000, true);
    EnterRoom(GetParam());
    SitDown();
    Take("1_seated");
    // A wait that runs out ends the test here, since the later steps need the bet buttons.
    ASSERT_TRUE(AdvanceUntil([] { return Game().betController->BetShown(); }, 120));
    Advance(0.5);
    Take("2_bet");
    ShowToast();
    Take("2_toast");
    HideToast();
    TapId("btnBet2");
    ASSERT_TRUE(PlayUntil(wire::LastTileQiu));
    Advance(1.5);
    Take("3_last_card");
    // The wait comes first in the condition, so both games spend up to 10 seconds on it. Bandar
    // Ceme may go on without the ready button, but for Bandar QiuQiu its absence is a failure.
    ASSERT_TRUE(AdvanceUntil([] { return Game().betController->ReadyShown(); }, 10) ||
                GetParam() == EnumGameType::BCeme);
    Advance(1);
    Take("4_ready");
    if (Game().betController->ReadyShown())
        TapId("btnReady");
    ASSERT_TRUE(PlayUntil(wire::OpenQiu));
    Advance(6);
    Take("5_open");
    Advance(5);
    Take("6_paid");
    Advance(8);
    // Shown by a direct call, so the picture doesn't depend on how the real room's round went.
    Game().money->ShowCleanSweep(0);
    Advance(1);
    Take("11_house_sweeps");
}

TEST_P(BankerShots, player_bank) {
    SignInWith(50'000'000, true);
    EnterRoom(GetParam());
    SitDown();
    TapId("switchDealer");
    Settle();
    Take("7_dealer_terms");
    TapId("buttonNextD");
    Settle();
    Take("8_dealer_buy_in");
    TapId("buttonBuy");
    // Read once the player is seated, to compare with the dealer's seat as the rounds go by.
    const int own = PIO::userSitNo;
    ASSERT_TRUE(AdvanceUntil([&] { return Game().money->CurrentDealer() == own; }, 120));
    Advance(2);
    Take("9_player_banks");
    ASSERT_TRUE(PlayUntil(wire::OpenQiu, {}, 60));
    Advance(9);
    Take("10_bank_pays");
}
