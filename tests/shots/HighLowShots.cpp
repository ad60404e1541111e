#include "games/highlow/HighLowScript.h"
#include "protocol/tables/HighLow.h"

using namespace games;
using rules::TileOf;

using protocol::Compose;
namespace wire = protocol::highlow;

namespace {

struct HighLowShots : HighLowScript {
    void Seat(int guests = 3) {
        Open();
        State({1, 2, 3, 5, 6, 7});
        for (int place = 8; place < 8 + guests; ++place)
            Tell(Compose<wire::Entered>(0, place, place, QString("fb%1").arg(place), QString("Guest"), place,
                                        0, 0));
        Sit(ownSit);
        Advance(2);
    }
};

} // namespace

TEST_F(HighLowShots, round) {
    Seat();
    Shot("highlow_1_seated");
    Tell(Compose<wire::Countdown>(true, 4), 1.5);
    Shot("highlow_2_countdown");
    Advance(3);
    Tell(Compose<wire::Shuffle>(), 2.4);
    Blinds({1, 2, 3, 4, 5, 6, 7}, 12'000, 5'000, 295'000, 1.2);
    Shot("highlow_3_blinds");
    Advance(3);
    Turn(1, TileOf(1, 4), "0~1~2~6~7~", "5000~23500~11750~47000~0~47000~11750~15666~", 295'000, 2.5);
    Shot("highlow_4_wheel");
    ShowToast();
    Shot("highlow_4_toast");
    HideToast();
    Bet(1, 2, 11'750, 11'750, 283'250, false, 1.6);
    Tell(Compose<wire::Opened>(1, 1, IdOf(1), 2, 11'750.0, 11'750.0, 283'250.0, 306'750.0, 11'750.0, 47'000.0,
                               35'250.0, true, false, false, TileOf(1, 4), TileOf(1, 2), 8),
         3.2);
    Shot("highlow_5_win");
    Advance(5);
    Turn(ownSit, TileOf(3, 3), "0~1~2~3~5~6~7~", "5000~17625~8812~35250~0~35250~8812~11750~", 295'000, 2);
    Shot("highlow_6_own_turn");
    Sent();
    Tap(Panel().GetRectObject(2));
    Advance(0.3);
    EXPECT_EQ(Sent(), std::vector{Compose<wire::Choose>(2)});
    Bet(ownSit, 2, 8'812, 8'812, 286'188, false, 1.6);
    Tell(Compose<wire::Opened>(ownSit, ownSit, IdOf(ownSit), 2, 8'812.0, 8'812.0, 286'188.0, 290'594.0,
                               4'406.0, 35'250.0, 39'656.0, false, false, true, TileOf(3, 3), TileOf(6, 6),
                               8),
         3.3);
    Shot("highlow_7_insured");
    Advance(5);
    Turn(5, TileOf(0, 6), "0~1~2~5~6~7~", "5000~19828~9914~39656~0~39656~9914~13218~", 295'000, 2);
    Bet(5, 5, 39'656, 39'656, 255'344, false, 1.6);
    Tell(Compose<wire::Opened>(5, 5, IdOf(5), 5, 39'656.0, 39'656.0, 255'344.0, 334'656.0, 39'656.0, 39'656.0,
                               0.0, true, true, false, TileOf(0, 6), TileOf(1, 5), 2),
         3.5);
    Shot("highlow_8_exterminator");
    Advance(6);
    Tell(Compose<wire::SplitSoon>(true, 3), 1);
    Tell(Compose<wire::Split>(ownSit, ownSit, IdOf(ownSit), 320'594.0, 30'000.0, 30'000.0), 2);
    Shot("highlow_9_split");
    Advance(4);
    Tell(Compose<wire::Reset>(true), 2);
    Shot("highlow_10_reset");
}
