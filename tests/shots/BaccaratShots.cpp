/*
 * Drives a baccarat table played with domino tiles through scripted rounds and takes pictures on
 * the way. A round goes from the seats and the dealt tiles to the bets, then to the opening, the
 * collected stakes and the winnings. Messages of varying length are started with Begin, filled by
 * AddRecord and told only once complete. The sums are fixed by hand and carry over from one
 * message to the next.
 */
#include "games/baccarat/BaccaratScript.h"
#include "protocol/tables/Baccarat.h"

using namespace protocol::literals;

using app::EnumBaccaratBet;
using rules::TileOf;

namespace wire = protocol::baccarat;

namespace {

struct BaccaratShots : BaccaratScript {};

} // namespace

TEST_F(BaccaratShots, round) {
    Open();
    Init({1, 2, 3, 4, 5, 6, 7}, 12);
    Shot("baccarat_0_seated");
    // Two seconds here and three below use up the countdown of 5 before the round is dealt.
    Tell(protocol::Build<wire::Countdown>("seconds"_f = 5), 2);
    Shot("baccarat_1_countdown");
    Advance(3);
    Round({TileOf(3, 6), TileOf(1, 3)});
    Turn();
    Shot("baccarat_2_betting");
    PlaceOwnBet(EnumBaccaratBet::betPlayer, 2);
    Bet(1, EnumBaccaratBet::betBanker, 20'000, 480'000);
    Bet(9, EnumBaccaratBet::betDraw, 10'000, 90'000);
    Bet(5, EnumBaccaratBet::betPlayer9, 60'000, 440'000);
    Advance(1.5);
    Shot("baccarat_3_bets");
    ShowToast();
    Shot("baccarat_3_toast");
    HideToast();
    // The room opens once the betting time is over.
    Advance(10.2);
    // A side counts the last digit of its pips. The player has 9 + 0 = 9, and the banker 4 + 1 =
    // 5, so the player wins and the area for a nine wins too.
    Message open = protocol::Begin<wire::Open>(
        true, "player's first"_f = TileOf(3, 6), "banker's first"_f = TileOf(1, 3),
        "player's second"_f = TileOf(0, 0), "banker's second"_f = TileOf(0, 0) + 1, "player's value"_f = 9,
        "banker's value"_f = 5, "winner"_f = 1);
    for (const EnumBaccaratBet area : {EnumBaccaratBet::betPlayer, EnumBaccaratBet::betPlayer9})
        protocol::AddRecord<wire::Open>(open, "area"_f = int(area));
    Tell(open, 4.6);
    Shot("baccarat_4_opening");
    Advance(4.2);
    // The stakes of 20,000 and 10,000 on the banker and the draw make the 30,000 taken.
    Message lose =
        protocol::Begin<wire::Lose>("dealer's place"_f = 0, "bank"_f = 100'030'000.0, "taken"_f = 30'000.0);
    // These are the areas from 1 to 12 without 5 and 7, which the Win message pays.
    for (const int area : {6, 1, 2, 3, 4, 8, 9, 10, 11, 12})
        protocol::AddRecord<wire::Lose>(lose, "area"_f = area);
    Tell(lose, 1.6);
    Shot("baccarat_5_collected");
    // The bank pays the winnings without the stakes: 40,000 + 540,000 = 580,000, which takes it
    // from 100,030,000 to 99,450,000.
    Tell(protocol::Build<wire::Win>(
             true, "dealer's place"_f = 0, "bank"_f = 99'450'000.0, "paid"_f = 580'000.0, "place"_f = 3,
             "id"_f = 3, "conId"_f = IdOf(3), "area"_f = 5, "stake"_f = 40'000.0, "returned"_f = 80'000.0,
             "chips here"_f = 540'000.0, "place"_f = 5, "id"_f = 5, "conId"_f = IdOf(5), "area"_f = 7,
             "stake"_f = 60'000.0, "returned"_f = 600'000.0, "chips here"_f = 1'040'000.0),
         2.3);
    Shot("baccarat_10_house_pays");
    Advance(5.2);
    Shot("baccarat_6_paid");
    Game().panelScore->Show();
    Advance(1);
    Shot("baccarat_7_history");
}

// Four six-pip tiles: a draw, and the jackpot of the six, from a watcher's place.
TEST_F(BaccaratShots, jackpot) {
    Open(app::EnumRoomStatus::VIP);
    Init({1, 2, 5, 6}, 16);
    Round({TileOf(0, 6), TileOf(2, 4)});
    Turn();
    PlaceOwnBet(EnumBaccaratBet::betSix, 5);
    Shot("baccarat_8_watching");
    Advance(11.6);
    // Each side has 6 + 6 = 12 pips, which counts as 2, hence the draw.
    Message open = protocol::Begin<wire::Open>(
        true, "player's first"_f = TileOf(0, 6), "banker's first"_f = TileOf(2, 4),
        "player's second"_f = TileOf(1, 5), "banker's second"_f = TileOf(3, 3), "player's value"_f = 2,
        "banker's value"_f = 2, "winner"_f = 0);
    for (const EnumBaccaratBet area : {EnumBaccaratBet::betDraw, EnumBaccaratBet::betSix})
        protocol::AddRecord<wire::Open>(open, "area"_f = int(area));
    Tell(open, 5.2);
    Shot("baccarat_9_jackpot");
}
