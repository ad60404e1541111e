#include "games/baccarat/BaccaratScript.h"
#include "protocol/tables/Baccarat.h"

using app::EnumBaccaratBet;
using rules::TileOf;

using protocol::Compose;
namespace wire = protocol::baccarat;

namespace {

struct BaccaratShots : BaccaratScript {};

} // namespace

TEST_F(BaccaratShots, round) {
    Open();
    Init({1, 2, 3, 4, 5, 6, 7}, 12);
    Shot("baccarat_0_seated");
    Tell(Compose<wire::Countdown>(5), 2);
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
    Message open =
        Compose<wire::Open>(true, TileOf(3, 6), TileOf(1, 3), TileOf(0, 0), TileOf(0, 0) + 1, 9, 5, 1);
    for (const EnumBaccaratBet area : {EnumBaccaratBet::betPlayer, EnumBaccaratBet::betPlayer9})
        open.Add(int(area));
    Tell(open, 4.6);
    Shot("baccarat_4_opening");
    Advance(4.2);
    Message lose = Compose<wire::Lose>(0, 100'030'000.0, 30'000.0);
    for (const int area : {6, 1, 2, 3, 4, 8, 9, 10, 11, 12})
        lose.Add(area);
    Tell(lose, 1.6);
    Shot("baccarat_5_collected");
    Tell(Compose<wire::Win>(true, 0, 99'450'000.0, 580'000.0, 3, 3, IdOf(3), 5, 40'000.0, 80'000.0, 540'000.0,
                            5, 5, IdOf(5), 7, 60'000.0, 600'000.0, 1'040'000.0),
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
    Message open = Compose<wire::Open>(true, TileOf(0, 6), TileOf(2, 4), TileOf(1, 5), TileOf(3, 3), 2, 2, 0);
    for (const EnumBaccaratBet area : {EnumBaccaratBet::betDraw, EnumBaccaratBet::betSix})
        open.Add(int(area));
    Tell(open, 5.2);
    Shot("baccarat_9_jackpot");
}
