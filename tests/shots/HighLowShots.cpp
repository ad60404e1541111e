/*
 * Scripts a game in which a player bets that a second tile will make a winning pair, from the
 * seating to the split of the pot. Three turns show a win, an insured loss and a win of the whole
 * pot. Each result sets the pot from which the next turn's options are worked out, so a changed
 * sum has to be followed to the end. The own turn also checks what the screen sends back.
 */
#include "games/highlow/HighLowScript.h"
#include "protocol/tables/HighLow.h"

using namespace protocol::literals;

using namespace games;
using rules::TileOf;

namespace wire = protocol::highlow;

namespace {

struct HighLowShots : HighLowScript {
    void Seat(int guests = 3) {
        Open();
        State({1, 2, 3, 5, 6, 7});
        // Watchers take the places from 8 up, past the seven seats: 3 guests fill 8 to 10, and 37
        // fill 8 to 44.
        for (int place = 8; place < 8 + guests; ++place)
            Tell(protocol::Build<wire::Entered>("place left"_f = 0, "place"_f = place, "id"_f = place,
                                                "conId"_f = QString("fb%1").arg(place),
                                                "name"_f = QString("Guest"), "avatar"_f = place, 0, 0));
        Sit(ownSit);
        Advance(2);
    }
};

} // namespace

TEST_F(HighLowShots, round) {
    Seat();
    Shot("highlow_1_seated");
    Tell(protocol::Build<wire::Countdown>(true, "seconds"_f = 4), 1.5);
    Shot("highlow_2_countdown");
    Advance(3);
    Tell(protocol::Build<wire::Shuffle>(), 2.4);
    Blinds({1, 2, 3, 4, 5, 6, 7}, 12'000, 5'000, 295'000, 1.2);
    Shot("highlow_3_blinds");
    Advance(3);
    // The first list names the options on offer and the second gives a value for each option from
    // 0 to 7. With 47,000 in the pot, option 1 is a half, option 2 a quarter and option 7 a third,
    // rounded down to 15,666.
    Turn(1, TileOf(1, 4), "0~1~2~6~7~", "5000~23500~11750~47000~0~47000~11750~15666~", 295'000, 2.5);
    Shot("highlow_4_wheel");
    ShowToast();
    Shot("highlow_4_toast");
    HideToast();
    Bet(1, 2, 11'750, 11'750, 283'250, false, 1.6);
    // The stake comes back with as much again from the pot: 283,250 + 23,500 = 306,750, and the
    // pot falls to 35,250.
    Tell(protocol::Build<wire::Opened>(
             "seat"_f = 1, "id"_f = 1, "conId"_f = IdOf(1), "option"_f = 2, "value"_f = 11'750.0,
             "stake"_f = 11'750.0, "stack before"_f = 283'250.0, "stack after"_f = 306'750.0,
             "amount"_f = 11'750.0, "pot before"_f = 47'000.0, "pot after"_f = 35'250.0, "won"_f = true,
             "exterminator"_f = false, "insurance"_f = false, "tile"_f = TileOf(1, 4),
             "tile"_f = TileOf(1, 2), "pair value"_f = 8),
         3.2);
    Shot("highlow_5_win");
    Advance(5);
    Turn(ownSit, TileOf(3, 3), "0~1~2~3~5~6~7~", "5000~17625~8812~35250~0~35250~8812~11750~", 295'000, 2);
    Shot("highlow_6_own_turn");
    // Empties the list of sent messages, so that the check below sees only what the tap caused.
    Sent();
    Tap(Panel().GetRectObject(2));
    Advance(0.25);
    Shot("highlow_6_own_choice");
    // The choice is expected within 0.6 seconds of the tap; the picture above is taken before that
    // time is up.
    Advance(0.35);
    EXPECT_EQ(Sent(), std::vector{protocol::Build<wire::Choose>("option"_f = 2)});
    Bet(ownSit, 2, 8'812, 8'812, 286'188, false, 1.6);
    // Insurance returns half the lost stake of 8,812, so 4,406 go to the player and 4,406 to the
    // pot, which rises to 39,656.
    Tell(protocol::Build<wire::Opened>(
             "seat"_f = ownSit, "id"_f = ownSit, "conId"_f = IdOf(ownSit), "option"_f = 2,
             "value"_f = 8'812.0, "stake"_f = 8'812.0, "stack before"_f = 286'188.0,
             "stack after"_f = 290'594.0, "amount"_f = 4'406.0, "pot before"_f = 35'250.0,
             "pot after"_f = 39'656.0, "won"_f = false, "exterminator"_f = false, "insurance"_f = true,
             "tile"_f = TileOf(3, 3), "tile"_f = TileOf(6, 6), "pair value"_f = 8),
         3.3);
    Shot("highlow_7_insured");
    Advance(5);
    Turn(5, TileOf(0, 6), "0~1~2~5~6~7~", "5000~19828~9914~39656~0~39656~9914~13218~", 295'000, 2);
    Bet(5, 5, 39'656, 39'656, 255'344, false, 1.6);
    // A stake as large as the pot wins all of it: 255,344 + 2 * 39,656 = 334,656, and the pot is
    // left at 0.
    Tell(protocol::Build<wire::Opened>("seat"_f = 5, "id"_f = 5, "conId"_f = IdOf(5), "option"_f = 5,
                                       "value"_f = 39'656.0, "stake"_f = 39'656.0,
                                       "stack before"_f = 255'344.0, "stack after"_f = 334'656.0,
                                       "amount"_f = 39'656.0, "pot before"_f = 39'656.0, "pot after"_f = 0.0,
                                       "won"_f = true, "exterminator"_f = true, "insurance"_f = false,
                                       "tile"_f = TileOf(0, 6), "tile"_f = TileOf(1, 5), "pair value"_f = 2),
         3.5);
    Shot("highlow_8_exterminator");
    Advance(6);
    Tell(protocol::Build<wire::SplitSoon>(true, "seconds"_f = 3), 1);
    // The share is added to the own stack: 290,594 + 30,000 = 320,594.
    Tell(protocol::Build<wire::Split>("seat"_f = ownSit, "id"_f = ownSit, "conId"_f = IdOf(ownSit),
                                      "stack"_f = 320'594.0, "share"_f = 30'000.0,
                                      "house's share"_f = 30'000.0),
         2);
    Shot("highlow_9_split");
    Advance(4);
    Tell(protocol::Build<wire::Reset>("game over"_f = true), 2);
    Shot("highlow_10_reset");
}

// A full room: every watcher place that the room gives.
TEST_F(HighLowShots, watchers) {
    Seat(37);
    Shot("highlow_11_watchers");
}
