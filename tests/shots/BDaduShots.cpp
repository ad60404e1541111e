/*
 * Plays scripted dice rounds on the table's screen and takes pictures at chosen moments. The
 * room's messages are built by hand and given to Tell, whose second number is the time the screen
 * then gets to play them. Taps make the player's half of a bet, and a Bet message is the answer.
 * Faces, stakes and payouts are written out separately, so a change to one has to be carried
 * through to the others.
 */
#include "games/bdadu/BDaduScript.h"
#include "protocol/tables/BDadu.h"

using namespace protocol::literals;

using namespace games::bdadu;
using namespace rules::DiceBet;

namespace wire = protocol::bdadu;

namespace {

struct BDaduShots : BDaduScript {
    // A round to the roll: the own bet and a few of others.
    void BetAndRoll(std::array<int, 3> faces) {
        Tell(protocol::Build<wire::Reset>("new round"_f = true), 2);
        Tell(protocol::Build<wire::Betting>("seconds"_f = 15, 0.0, 0.0), 0.5);
        TapArea(Big);
        Tell(protocol::Build<wire::Bet>(true, "id"_f = ownSit, "conId"_f = IdOf(ownSit), "place"_f = ownSit,
                                        "kind"_f = Big, "stake"_f = 2 * Unit, "chips here"_f = 48 * Unit),
             0.3);
        // Follows the roll, so that it wins whatever the faces: a first face of 2 gives Single1 +
        // 1, the bet on two.
        Bet(1, Single1 + faces[0] - 1, Unit, 39 * Unit);
        Bet(5, Small, 4 * Unit, 36 * Unit);
        // Counts on from the total of 4: faces 2, 5, 6 make 13, so Number4 + 9. Three ones would
        // make 3 and land before Number4, so they can't be passed in.
        Bet(8, Number4 + faces[0] + faces[1] + faces[2] - 4, 2 * Unit, 38 * Unit);
        Bet(10, Triple, Unit, 39 * Unit);
        Advance(1.5);
        Shot("bdadu_1_bets");
        ShowToast();
        Shot("bdadu_1_toast");
        HideToast();
        Tell(protocol::Build<wire::Roll>(true, "face"_f = faces[0], "face"_f = faces[1], "face"_f = faces[2],
                                         "variant"_f = 0, "variant"_f = 2, "variant"_f = 4),
             0.3);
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
    // 2 + 5 + 6 is 13 without a triple, so Small loses its 4 units and Triple its 1, which makes
    // the 5 taken.
    Tell(protocol::Build<wire::Lose>("taken"_f = 5 * Unit, "kind"_f = Small, "kind"_f = Triple), 1.2);
    Shot("bdadu_4_taken");
    // What is returned includes the stake: the 2 units on Big come back as 4, and the 48 left
    // after the bet become 52.
    Tell(protocol::Build<wire::Win>(
             true, "paid"_f = 2 * Unit, "place"_f = ownSit, "id"_f = 1, "conId"_f = IdOf(ownSit),
             "kind"_f = Big, "stake"_f = 2 * Unit, "returned"_f = 4 * Unit, "chips here"_f = 52 * Unit,
             "place"_f = 1, "id"_f = 1, "conId"_f = IdOf(1), "kind"_f = Single1 + 1, "stake"_f = Unit,
             "returned"_f = 2 * Unit, "chips here"_f = 41 * Unit, "place"_f = 8, "id"_f = 8,
             "conId"_f = IdOf(8), "kind"_f = Number4 + 9, "stake"_f = 2 * Unit, "returned"_f = 14 * Unit,
             "chips here"_f = 50 * Unit),
         4);
    Shot("bdadu_5_paid");
}

TEST_F(BDaduShots, triple) {
    Open(app::EnumRoomStatus::VIP, 6);
    Init(39);
    BetAndRoll({5, 5, 5});
    // With the 0.3 seconds inside BetAndRoll this is 2.5 seconds after the roll.
    Advance(2.2);
    Shot("bdadu_6_triple");
    Advance(3);
    Shot("bdadu_7_banner");
}

// A round that won and lost: each line says which.
TEST_F(BDaduShots, mixedBanner) {
    Open();
    Init();
    // Dice 1, 2, 2 total 5, so Small and Double2 win while Triple3 loses.
    std::vector<BDaduData> bets{
        {EnumBDaduBet::Small, 100}, {EnumBDaduBet::Triple3, 1000}, {EnumBDaduBet::Double2, 300}};
    Game().WinBanner().Show({{1, 2, 2}}, bets);
    Advance(1);
    Shot("bdadu_15_banner_mixed");
}

TEST_F(BDaduShots, tutorial) {
    Open();
    Init();
    Game().Tutorial().Show();
    Advance(0.5);
    Shot("bdadu_8_tutorial");
    Game().Tutorial().GoToState(5);
    Advance(0.6);
    Shot("bdadu_9_tutorial_number");
}

// Watching from a place of the crowd, and a round that the own bet loses.
TEST_F(BDaduShots, spectator) {
    ownSit = 9;
    Open();
    Init(20);
    Tell(protocol::Build<wire::Reset>("new round"_f = true), 2);
    Tell(protocol::Build<wire::Betting>("seconds"_f = 15, 0.0, 0.0), 0.5);
    // The tap, the answer and the loss must all name this same area.
    TapArea(Pair12 + 4);
    Tell(protocol::Build<wire::Bet>(true, "id"_f = ownSit, "conId"_f = IdOf(ownSit), "place"_f = ownSit,
                                    "kind"_f = Pair12 + 4, "stake"_f = Unit, "chips here"_f = 49 * Unit),
         1.5);
    Shot("bdadu_10_spectator");
    Tell(protocol::Build<wire::Roll>(true, "face"_f = 3, "face"_f = 3, "face"_f = 4, "variant"_f = 1,
                                     "variant"_f = 3, "variant"_f = 0),
         2.1);
    Tell(protocol::Build<wire::Lose>("taken"_f = Unit, "kind"_f = Pair12 + 4), 1);
    Shot("bdadu_11_lose");
}

// The limit of one bet a round, a refused bet, and the cash-out.
TEST_F(BDaduShots, refusals) {
    Open();
    Init();
    Tell(protocol::Build<wire::Reset>("new round"_f = true), 2);
    Tell(protocol::Build<wire::Betting>("seconds"_f = 15, 0.0, 0.0), 0.5);
    TapArea(Big);
    Advance(0.6);
    TapArea(Small);
    Advance(0.4);
    Shot("bdadu_12_limit");
    // A refusal is the flag alone, without the fields of an accepted bet.
    Tell(protocol::Build<wire::Bet>(false), 1);
    Shot("bdadu_13_refused");
    PopupManager::EPopupDialog().Hide(false);
    Tell(protocol::Build<wire::Reset>("new round"_f = true), 2.5);
    TapId("btnMin");
    Advance(0.6);
    Shot("bdadu_14_cash_out");
}
