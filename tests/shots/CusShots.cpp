// A Cus table against the real room, in each state of a game.

#include "games/cus/CusController.h"
#include "protocol/tables/Cus.h"
#include "support/TableRoomTest.h"

using namespace games;

namespace wire = protocol::cus;

namespace {

struct CusShots : TableRoomTest {
    static cus::CusController& Game() { return *cus::CusController::Instance; }

    // Passes whenever it may, and leads with the hint or the lowest card.
    void Play() {
        // The play button is there only on the own turn, so at other times a call does nothing.
        // This lets PlayUntil call Play over and over.
        if (!FindId("buttonPlay"))
            return;
        if (const QQuickItem* pass = FindId("buttonPass"); pass && pass->isEnabled())
            return TapId("buttonPass");
        // Taps slightly to the left of the card's position. With nothing in posTurn the cards
        // already chosen are left as they are.
        if (!Game().layout->posTurn->Empty())
            Tap(Game().layout->posTurn->TopCard()->Position() + engine::Vec(-0.1, 0));
        Advance(0.4);
        // The button is looked up again because it may have gone or changed while time advanced.
        // If it is disabled, a later call tries again.
        if (const QQuickItem* play = FindId("buttonPlay"); play && play->isEnabled())
            TapId("buttonPlay");
    }
};

} // namespace

TEST_F(CusShots, game) {
    SignInWith(50'000'000);
    EnterRoom(EnumGameType::Cus);
    Shot("cus_0_empty");
    SitDown();
    ASSERT_TRUE(PlayUntil(wire::Blinds));
    Advance(0.4);
    Shot("cus_1_blinds");
    ASSERT_TRUE(PlayUntil(wire::Turn));
    Advance(0.5);
    Shot("cus_2_dealt");
    ASSERT_TRUE(PlayUntil(wire::Move));
    Advance(1);
    Shot("cus_2_play");
    EXPECT_FALSE(TextOf("handRankText").isEmpty());
    ASSERT_TRUE(AdvanceUntil([this] { return FindId("buttonPlay") != nullptr; }, 200));
    // Not both labels need be on offer, so the first is used only if it is found.
    TapId(FindId("labelButton10") ? "labelButton10" : "labelButton1");
    Advance(0.5);
    Shot("cus_3_turn");
    ShowToast();
    Shot("cus_3_toast");
    HideToast();
    // Play answers the own turns during the wait, so the game can reach its opening without anyone
    // at the table, within 600 seconds.
    ASSERT_TRUE(PlayUntil(
        wire::Opened, [this] { Play(); }, 600));
    Advance(4);
    Shot("cus_4_open");
    ASSERT_TRUE(PlayUntil(wire::Won));
    Advance(4.5);
    Shot("cus_5_win");
    ASSERT_TRUE(PlayUntil(wire::Finished));
    Advance(0.5);
    Shot("cus_6_results");
}
