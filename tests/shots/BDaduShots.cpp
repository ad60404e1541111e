#include "games/bdadu/BDaduScript.h"
#include "protocol/tables/BDadu.h"

using namespace games::bdadu;
using namespace rules::DiceBet;

using protocol::Compose;
namespace wire = protocol::bdadu;

namespace {

struct BDaduShots : BDaduScript {
    // A round to the roll: the own bet and a few of others.
    void BetAndRoll(std::array<int, 3> faces) {
        Tell(Compose<wire::Reset>(true), 2);
        Tell(Compose<wire::Betting>(15, 0.0, 0.0), 0.5);
        TapArea(Big);
        Tell(Compose<wire::Bet>(true, ownSit, IdOf(ownSit), ownSit, Big, 2 * Unit, 48 * Unit), 0.3);
        Bet(1, Single1 + faces[0] - 1, Unit, 39 * Unit);
        Bet(5, Small, 4 * Unit, 36 * Unit);
        Bet(8, Number4 + faces[0] + faces[1] + faces[2] - 4, 2 * Unit, 38 * Unit);
        Bet(10, Triple, Unit, 39 * Unit);
        Advance(1.5);
        Shot("bdadu_1_bets");
        ShowToast();
        Shot("bdadu_1_toast");
        HideToast();
        Tell(Compose<wire::Roll>(true, faces[0], faces[1], faces[2], 0, 2, 4), 0.3);
    }
};

} // namespace

TEST_F(BDaduShots, round) {
    Open();
    Init();
    Shot("bdadu_0_table");
    BetAndRoll({2, 5, 6});
    Shot("bdadu_2_tumble");
    Advance(1.4);
    Shot("bdadu_3_settled");
    Advance(0.8);
    Tell(Compose<wire::Lose>(5 * Unit, Small, Triple), 1.2);
    Shot("bdadu_4_taken");
    Tell(Compose<wire::Win>(true, 2 * Unit, ownSit, 1, IdOf(ownSit), Big, 2 * Unit, 4 * Unit, 52 * Unit, 1, 1,
                            IdOf(1), Single1 + 1, Unit, 2 * Unit, 41 * Unit, 8, 8, IdOf(8), Number4 + 9,
                            2 * Unit, 14 * Unit, 50 * Unit),
         4);
    Shot("bdadu_5_paid");
}

TEST_F(BDaduShots, triple) {
    Open(app::EnumRoomStatus::VIP, 6);
    Init(39);
    BetAndRoll({5, 5, 5});
    Advance(2.2);
    Shot("bdadu_6_triple");
    Advance(3);
    Shot("bdadu_7_banner");
}

// A round that won and lost: each line says which.
TEST_F(BDaduShots, mixedBanner) {
    Open();
    Init();
    std::vector<BDaduData> bets{
        {EnumBDaduBet::Small, 100}, {EnumBDaduBet::Triple3, 1000}, {EnumBDaduBet::Double2, 300}};
    Game().winBanner->Show({{1, 2, 2}}, bets);
    Advance(1);
    Shot("bdadu_15_banner_mixed");
}

TEST_F(BDaduShots, tutorial) {
    Open();
    Init();
    Game().tutorial->Show();
    Advance(0.5);
    Shot("bdadu_8_tutorial");
    Game().tutorial->GoToState(5);
    Advance(0.6);
    Shot("bdadu_9_tutorial_number");
}

// Watching from a place of the crowd, and a round that the own bet loses.
TEST_F(BDaduShots, spectator) {
    ownSit = 9;
    Open();
    Init(20);
    Tell(Compose<wire::Reset>(true), 2);
    Tell(Compose<wire::Betting>(15, 0.0, 0.0), 0.5);
    TapArea(Pair12 + 4);
    Tell(Compose<wire::Bet>(true, ownSit, IdOf(ownSit), ownSit, Pair12 + 4, Unit, 49 * Unit), 1.5);
    Shot("bdadu_10_spectator");
    Tell(Compose<wire::Roll>(true, 3, 3, 4, 1, 3, 0), 2.1);
    Tell(Compose<wire::Lose>(Unit, Pair12 + 4), 1);
    Shot("bdadu_11_lose");
}

// The limit of one bet a round, a refused bet, and the cash-out.
TEST_F(BDaduShots, refusals) {
    Open();
    Init();
    Tell(Compose<wire::Reset>(true), 2);
    Tell(Compose<wire::Betting>(15, 0.0, 0.0), 0.5);
    TapArea(Big);
    Advance(0.6);
    TapArea(Small);
    Advance(0.4);
    Shot("bdadu_12_limit");
    Tell(Compose<wire::Bet>(false), 1);
    Shot("bdadu_13_refused");
    PopupManager::EPopupDialog().Hide(false);
    Tell(Compose<wire::Reset>(true), 2.5);
    TapId("btnMin");
    Advance(0.6);
    Shot("bdadu_14_cash_out");
}
