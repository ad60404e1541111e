/*
 * Scripts poker hands for a table of up to nine seats and takes pictures of the deal, the betting,
 * the board, the showdown and the payout. One test plays a full hand, one builds side pots, one
 * covers the time between hands and one draws a table from a state message. Cards given to Deal
 * and DealBoard are written as text, such as Ah, while the Open message needs the room's own
 * encoding, so the same card appears in two forms. Stacks and pots are worked out by hand and must
 * agree from message to message.
 */
#include "games/holdem/HoldemScript.h"
#include "protocol/tables/Holdem.h"

using namespace protocol::literals;

using namespace games;

namespace wire = protocol::holdem;

namespace {

struct HoldemShots : HoldemScript {
    void SeatAll(double inHand) {
        // Seats count from 1 and names from 0, so the array needs a name for each seat up to
        // HighestSeat.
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
    Tell(protocol::Build<wire::NewHand>("new hand"_f = true), 2.6);
    // An ante of 1,000 leaves 99,000 of the 100,000 brought to the table, and the stacks in the
    // messages below start from there.
    Deal({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1'000, 99'000, "Ah Kd");
    Advance(1);
    Shot("holdem_1_dealt");
    Tell(protocol::Build<wire::Raised>("seat"_f = 6, 0, "conId"_f = IdOf(6), "stack"_f = 89'000.0,
                                       "amount"_f = 10'000.0),
         0.7);
    Tell(protocol::Build<wire::Called>("seat"_f = 7, 0, "conId"_f = IdOf(7), "stack"_f = 89'000.0,
                                       "amount"_f = 10'000.0),
         0.7);
    Tell(protocol::Build<wire::Folded>("seat"_f = 8, 0, "conId"_f = IdOf(8)), 0.5);
    Tell(protocol::Build<wire::WentAllIn>("seat"_f = 9, 0, "conId"_f = IdOf(9), "amount"_f = 99'000.0), 0.7);
    Turn(5, 99'000, 98'000, 10'000);
    Shot("holdem_2_turn");
    Tell(protocol::Build<wire::Folded>("seat"_f = 1, 0, "conId"_f = IdOf(1)), 0.3);
    Tell(protocol::Build<wire::Folded>("seat"_f = 2, 0, "conId"_f = IdOf(2)), 0.3);
    Tell(protocol::Build<wire::Checked>("seat"_f = 3, 0, "conId"_f = IdOf(3)), 0.3);
    // The amounts of the separate pots come first and their total last: 6,000 + 300,000 = 306,000.
    Tell(protocol::Build<wire::Pot>("pot"_f = 0, "amount"_f = 6'000.0, "amount"_f = 300'000.0,
                                    "amount"_f = 306'000.0),
         1.5);
    DealBoard("Ac 7d 2s");
    Shot("holdem_3_flop");
    ShowToast();
    Shot("holdem_3_toast");
    HideToast();
    // Nobody bet on the flop, so a single amount of 0 closes the round.
    Tell(protocol::Build<wire::Pot>("pot"_f = 1, "amount"_f = 0.0), 0.5);
    DealBoard("Kh");
    Tell(protocol::Build<wire::Raised>("seat"_f = 9, 0, "conId"_f = IdOf(9), "stack"_f = 79'000.0,
                                       "amount"_f = 20'000.0),
         0.7);
    Tell(protocol::Build<wire::Called>("seat"_f = 5, 0, "conId"_f = IdOf(5), "stack"_f = 79'000.0,
                                       "amount"_f = 20'000.0),
         0.7);
    Tell(protocol::Build<wire::Pot>("pot"_f = 2, "amount"_f = 40'000.0, "amount"_f = 40'000.0), 1.5);
    Shot("holdem_3_turn");
    DealBoard("Ks");
    // A card is a suit number and a rank, closed by ~|. The own Ah Kd is 4,14 and 1,13, so 4 is
    // hearts, 1 is diamonds and the ace is 14. With two kings and an ace on the board it makes
    // kings full of aces, which beats the sevens full of seat 9.
    Tell(protocol::Build<wire::Open>(
             "board"_f =
                 QString::fromStdString(rules::CardUtilRm::EncodeCard(rules::CardsOf("Ac 7d 2s Kh Ks"))),
             "seat"_f = 5, "id"_f = 5, "conId"_f = IdOf(5), "cards"_f = "4,14~|1,13~|", "seat"_f = 9,
             "id"_f = 9, "conId"_f = IdOf(9), "cards"_f = "7,7~|3,7~|"),
         2.6);
    Shot("holdem_4_open");
    Tell(protocol::Build<wire::Spread>("pot"_f = 0), 1.6);
    Tell(protocol::Build<wire::Win>("pot"_f = 0, "side pot"_f = 0, "amount"_f = 6'000.0, "seat"_f = 5,
                                    "stack"_f = 105'000.0, "returned"_f = false),
         1);
    Shot("holdem_5_win");
    Advance(2);
    Tell(protocol::Build<wire::Finish>(), 1);
    Shot("holdem_6_finish");
}

// Three all-ins of different sizes make side pots: two equal straights share the main one, the larger of them
// takes the next, and the largest stack gets back what nobody matched.
TEST_F(HoldemShots, sidePots) {
    Open(EnumRoomStatus::VIP, 5);
    // The stacks grow with the seat number, to 150,000, 250,000 and 350,000, so each all-in is of
    // another size.
    for (const int sit : {3, 5, 7})
        Join(sit, 50'000 * sit, names[std::size_t(sit - 1)]);
    Advance(3);
    Tell(protocol::Build<wire::NewHand>("new hand"_f = true), 2.6);
    Deal({3, 5, 7}, 1'000, 0, "Kd 9d");
    // Each all-in is the stack less the ante of 1,000, such as 150,000 - 1,000 = 149,000.
    Tell(protocol::Build<wire::WentAllIn>("seat"_f = 3, 0, "conId"_f = IdOf(3), "amount"_f = 149'000.0), 0.7);
    Tell(protocol::Build<wire::WentAllIn>("seat"_f = 5, 0, "conId"_f = IdOf(5), "amount"_f = 249'000.0), 0.7);
    Tell(protocol::Build<wire::WentAllIn>("seat"_f = 7, 0, "conId"_f = IdOf(7), "amount"_f = 349'000.0), 0.7);
    // All three seats match 150,000, which makes 450,000. Two match the next 100,000, which makes
    // 200,000. The last 100,000 belongs to seat 7 alone, and the total is 750,000.
    Tell(protocol::Build<wire::Pot>("pot"_f = 0, "amount"_f = 450'000.0, "amount"_f = 200'000.0,
                                    "amount"_f = 100'000.0, "amount"_f = 750'000.0),
         2);
    for (const char* street : {"Qs Jd Tc", "4c", "2h"})
        DealBoard(street);
    // Seats 3 and 5 both hold a king and a nine, which make the same straight with the queen, jack
    // and ten. Seat 7 has only three queens.
    Tell(protocol::Build<wire::Open>("board"_f = QString("7,12~|1,11~|3,10~|3,4~|4,2~|"), "seat"_f = 3,
                                     "id"_f = 3, "conId"_f = IdOf(3), "cards"_f = QString("7,13~|4,9~|"),
                                     "seat"_f = 5, "id"_f = 5, "conId"_f = IdOf(5),
                                     "cards"_f = QString("1,13~|1,9~|"), "seat"_f = 7, "id"_f = 7,
                                     "conId"_f = IdOf(7), "cards"_f = QString("1,12~|4,12~|")),
         2.6);
    Tell(protocol::Build<wire::Spread>("pot"_f = 0), 1.6);
    Shot("holdem_side_1_spread");
    // Half of 450,000 is 225,000 for each seat; the side pot below then brings seat 5 to 425,000.
    Tell(protocol::Build<wire::Split>("pot"_f = 0, "side pot"_f = 0, "amount"_f = 225'000.0, "seat"_f = 3,
                                      "stack"_f = 225'000.0, "pot"_f = 0, "side pot"_f = 0,
                                      "amount"_f = 225'000.0, "seat"_f = 5, "stack"_f = 225'000.0),
         2.6);
    Shot("holdem_side_2_split");
    Tell(protocol::Build<wire::Win>("pot"_f = 0, "side pot"_f = 1, "amount"_f = 200'000.0, "seat"_f = 5,
                                    "stack"_f = 425'000.0, "returned"_f = false),
         2.6);
    // Marked as returned, since no other seat had a part in this pot.
    Tell(protocol::Build<wire::Win>("pot"_f = 0, "side pot"_f = 2, "amount"_f = 100'000.0, "seat"_f = 7,
                                    "stack"_f = 100'000.0, "returned"_f = true),
         3.6);
    Tell(protocol::Build<wire::Finish>(), 1);
    Shot("holdem_side_3_end");
}

TEST_F(HoldemShots, between) {
    Open();
    Join(5, 100'000, "Sari");
    Join(8, 100'000, "Ketut");
    Advance(3);
    // Two players are left waiting; the countdown is told only after a third has joined.
    Tell(protocol::Build<wire::Waiting>(), 2);
    Shot("holdem_waiting");
    Join(2, 100'000, "Wayan");
    Tell(protocol::Build<wire::Countdown>(true, "seconds"_f = 5), 1.5);
    Shot("holdem_countdown");
    Tell(protocol::Build<wire::NewHand>("new hand"_f = true), 2.6);
    Deal({2, 5, 8}, 1'000, 99'000, "Qs Qh");
    Advance(1);
    // The flag is set directly, without a tap, before the turn goes to seat 8, so the picture
    // shows a choice made ahead of the own turn.
    PIO::userCallAny = true;
    Turn(8, 99'000, 0, 1'000);
    Shot("holdem_ahead");
    Tell(protocol::Build<wire::Checked>("seat"_f = 8, 0, "conId"_f = IdOf(8)), 0.5);
    TapId("buttonStand");
    Advance(0.5);
    Shot("holdem_stand");
}

// A table drawn from the room's state in the middle of a hand: the button by the seat dealt first.
TEST_F(HoldemShots, joined) {
    Open();
    using wire::State;
    Message state = protocol::Begin<State>(
        "version"_f = 1500, "dealer picture"_f = 2, "own id"_f = 10, "balance"_f = 500'000.0,
        "board"_f = QString::fromStdString(rules::CardUtilRm::EncodeCard(rules::CardsOf("Qd Jd 2d 9s"))),
        "pot"_f = 12'000.0, "pot"_f = 0.0, "pot"_f = 0.0);
    // The order of the records matters: seat 3 comes first and the rest follow round the table,
    // past 9 to 1 and 2. Sorting them would move the button. Seat 5 stays free, and the own id of
    // 10 is none of those seated.
    for (const int sit : {3, 4, 6, 7, 8, 9, 1, 2})
        protocol::AddRecord<State>(state, "seat"_f = sit, "id"_f = sit, "avatar"_f = sit,
                                   "conId"_f = IdOf(sit), "name"_f = names[std::size_t(sit - 1)],
                                   "VIP"_f = false, "level"_f = 2, "stack"_f = 97'000.0, "bet"_f = 0.0,
                                   "cards"_f = 2);
    Tell(state, 3);
    Shot("holdem_joined");
}
