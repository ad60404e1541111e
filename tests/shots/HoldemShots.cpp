#include "games/holdem/HoldemScript.h"
#include "protocol/tables/Holdem.h"

using namespace games;

using protocol::Compose;
namespace wire = protocol::holdem;

namespace {

struct HoldemShots : HoldemScript {
    void SeatAll(double inHand) {
        for (int sit = 1; sit <= holdem::HighestSeat; ++sit)
            Join(sit, inHand, names[std::size_t(sit - 1)]);
        Advance(3);
    }

    const std::array<QString, 9> names{"Budi", "Wayan", "Mei Lin", "Putri", "Sari",
                                       "Agus", "Dewi",  "Ketut",   "Rina"};
};

} // namespace

TEST_F(HoldemShots, hand) {
    Open();
    SeatAll(100'000);
    Tell(Compose<wire::NewHand>(true), 2.6);
    Deal({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1'000, 99'000, "Ah Kd");
    Advance(1);
    Shot("holdem_1_dealt");
    Tell(Compose<wire::Raised>(6, 0, IdOf(6), 89'000.0, 10'000.0), 0.7);
    Tell(Compose<wire::Called>(7, 0, IdOf(7), 89'000.0, 10'000.0), 0.7);
    Tell(Compose<wire::Folded>(8, 0, IdOf(8)), 0.5);
    Tell(Compose<wire::WentAllIn>(9, 0, IdOf(9), 99'000.0), 0.7);
    Turn(5, 99'000, 98'000, 10'000);
    Shot("holdem_2_turn");
    Tell(Compose<wire::Folded>(1, 0, IdOf(1)), 0.3);
    Tell(Compose<wire::Folded>(2, 0, IdOf(2)), 0.3);
    Tell(Compose<wire::Checked>(3, 0, IdOf(3)), 0.3);
    Tell(Compose<wire::Pot>(0, 6'000.0, 300'000.0, 306'000.0), 1.5);
    DealBoard("Ac 7d 2s");
    Shot("holdem_3_flop");
    ShowToast();
    Shot("holdem_3_toast");
    HideToast();
    Tell(Compose<wire::Pot>(1, 0.0), 0.5);
    DealBoard("Kh");
    Tell(Compose<wire::Raised>(9, 0, IdOf(9), 79'000.0, 20'000.0), 0.7);
    Tell(Compose<wire::Called>(5, 0, IdOf(5), 79'000.0, 20'000.0), 0.7);
    Tell(Compose<wire::Pot>(2, 40'000.0, 40'000.0), 1.5);
    Shot("holdem_3_turn");
    DealBoard("Ks");
    Tell(Compose<wire::Open>(
             QString::fromStdString(rules::CardUtilRm::EncodeCard(rules::CardsOf("Ac 7d 2s Kh Ks"))), 5, 5,
             IdOf(5), "4,14~|1,13~|", 9, 9, IdOf(9), "7,7~|3,7~|"),
         2.6);
    Shot("holdem_4_open");
    Tell(Compose<wire::Spread>(0), 1.6);
    Tell(Compose<wire::Win>(0, 0, 6'000.0, 5, 105'000.0, false), 1);
    Shot("holdem_5_win");
    Advance(2);
    Tell(Compose<wire::Finish>(), 1);
    Shot("holdem_6_finish");
}

// Three all-ins of different sizes make side pots: two equal straights share the main one, the larger of them
// takes the next, and the largest stack gets back what nobody matched.
TEST_F(HoldemShots, sidePots) {
    Open(EnumRoomStatus::VIP, 5);
    for (const int sit : {3, 5, 7})
        Join(sit, 50'000 * sit, names[std::size_t(sit - 1)]);
    Advance(3);
    Tell(Compose<wire::NewHand>(true), 2.6);
    Deal({3, 5, 7}, 1'000, 0, "Kd 9d");
    Tell(Compose<wire::WentAllIn>(3, 0, IdOf(3), 149'000.0), 0.7);
    Tell(Compose<wire::WentAllIn>(5, 0, IdOf(5), 249'000.0), 0.7);
    Tell(Compose<wire::WentAllIn>(7, 0, IdOf(7), 349'000.0), 0.7);
    Tell(Compose<wire::Pot>(0, 450'000.0, 200'000.0, 100'000.0, 750'000.0), 2);
    for (const char* street : {"Qs Jd Tc", "4c", "2h"})
        DealBoard(street);
    Tell(Compose<wire::Open>(QString("7,12~|1,11~|3,10~|3,4~|4,2~|"), 3, 3, IdOf(3), QString("7,13~|4,9~|"),
                             5, 5, IdOf(5), QString("1,13~|1,9~|"), 7, 7, IdOf(7), QString("1,12~|4,12~|")),
         2.6);
    Tell(Compose<wire::Spread>(0), 1.6);
    Shot("holdem_side_1_spread");
    Tell(Compose<wire::Split>(0, 0, 225'000.0, 3, 225'000.0, 0, 0, 225'000.0, 5, 225'000.0), 2.6);
    Shot("holdem_side_2_split");
    Tell(Compose<wire::Win>(0, 1, 200'000.0, 5, 425'000.0, false), 2.6);
    Tell(Compose<wire::Win>(0, 2, 100'000.0, 7, 100'000.0, true), 3.6);
    Tell(Compose<wire::Finish>(), 1);
    Shot("holdem_side_3_end");
}

TEST_F(HoldemShots, between) {
    Open();
    Join(5, 100'000, "Sari");
    Join(8, 100'000, "Ketut");
    Advance(3);
    Tell(Compose<wire::Waiting>(), 2);
    Shot("holdem_waiting");
    Join(2, 100'000, "Wayan");
    Tell(Compose<wire::Countdown>(true, 5), 1.5);
    Shot("holdem_countdown");
    Tell(Compose<wire::NewHand>(true), 2.6);
    Deal({2, 5, 8}, 1'000, 99'000, "Qs Qh");
    Advance(1);
    PIO::userCallAny = true;
    Turn(8, 99'000, 0, 1'000);
    Shot("holdem_ahead");
    Tell(Compose<wire::Checked>(8, 0, IdOf(8)), 0.5);
    TapId("buttonStand");
    Advance(0.5);
    Shot("holdem_stand");
}
