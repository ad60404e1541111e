// The service goes away under a seated player, and comes back with its data.

#include "app/util/Util.h"
#include "games/bdadu/BDaduTutorial.h"
#include "platform/device/Settings.h"
#include "support/GameMoves.h"
#include "support/TableRoomTest.h"
#include "table/objects/seats/GameProfile.h"

using namespace games;

namespace {

// Runs every test once for each game, with that game's moves. The player signs in with exactly
// Funds, so a stake given back in full shows as that same number.
struct LostServer : TableRoomTest, testing::WithParamInterface<support::GameMoves> {
    static constexpr double Funds = 50'000'000;

    // Its first showing would cover the table.
    LostServer() { platform::Settings::SetInt(bdadu::BDaduTutorial::Setting, 1); }

    // The first settling lets the label come to rest before the tap. A failed wait ends only this
    // helper, not the test that called it.
    void Choose(const QString& label) {
        ASSERT_TRUE(AwaitText(label));
        Settle();
        TapText(label);
        Settle();
    }

    // At the tables where everyone has a place to watch from, the own place is one before the player sits.
    void TakeSeat() {
        OpenBuyIn();
        TapId("buttonBuy");
        ASSERT_TRUE(wait([this] { return Table().seats->IsSeat(PIO::userSitNo); }));
        Settle();
    }

    // Leaves the player seated in a dealt round with the stake paid and the service stopped. Its
    // assertions end only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void LoseTheServerInARound() {
        ASSERT_TRUE(GetParam().begins) << "no beginning of a round";
        // Comes before anything is stored, so that the chips outlive the stop.
        service.KeepOnDisk();
        SignInWith(Funds);
        EnterRoom(GetParam().game);
        TakeSeat();
        ASSERT_TRUE(PlayUntil(*GetParam().begins));
        ASSERT_TRUE(PlayUntil(*GetParam().dealt));
        // Shows that the stake has left the account; otherwise finding Funds there later would
        // prove no refund.
        ASSERT_LT(service.Chips(me), Funds);
        // The deal is in the air.
        Advance(0.5);
        service.Stop();
    }
};

} // namespace

TEST_P(LostServer, ReconnectingGivesATableToPlayOnAndTheStakeBack) {
    ASSERT_NO_FATAL_FAILURE(LoseTheServerInARound());
    Advance(10);
    service.Start();
    Choose("RECONNECT");
    ASSERT_TRUE(AdvanceUntil(TableConnected));
    Listen();
    Advance(1);

    // The player comes back as a watcher, with no seat held, and the stake is back both in the
    // service's account and in the profile on the table.
    EXPECT_FALSE(Table().seats->IsSeat(PIO::userSitNo)) << PIO::userSitNo;
    EXPECT_FALSE(Table().GetPlayerIds().contains(me));
    EXPECT_FALSE(FindId("buttonStand"));
    EXPECT_EQ(service.Chips(me), Funds);
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(Funds));

    TakeSeat();
    // The deal is awaited before the beginning, the reverse of the first round, so play has to go
    // on past a deal.
    ASSERT_TRUE(PlayUntil(*GetParam().dealt));
    ASSERT_TRUE(PlayUntil(*GetParam().begins));
    ExpectSeatsAgree();
}

TEST_P(LostServer, ReconnectingTooEarlyIsToldAndTheTableCanBeLeft) {
    ASSERT_NO_FATAL_FAILURE(LoseTheServerInARound());
    // The service is still stopped, so this attempt fails and its message has to be dismissed.
    Choose("RECONNECT");
    EXPECT_TRUE(AwaitText(SingletonLanguange::Get("Generic001")));
    Choose("OK");
    service.Start();
    PressKey(Qt::Key_Escape);
    Choose(SingletonLanguange::Get("KELUARKEMENU"));
    ASSERT_TRUE(AwaitScene(EnumScene::SceneMenu));
    Advance(2);
    EXPECT_EQ(TextOf("chipValue"), Util::FormatNumber(Funds));
}

TEST_P(LostServer, ABuyInThatWasNeverAnsweredCanBeLeft) {
    SignInWith(Funds);
    EnterRoom(GetParam().game);
    // Stopped before the buy-in, so the purchase below gets no answer. The failed reconnection is
    // dismissed first, which leaves the table open for the buy-in.
    service.Stop();
    Choose("RECONNECT");
    Choose("OK");
    OpenBuyIn();
    TapId("buttonBuy");
    Advance(10);
    Choose("Cancel");
    EXPECT_FALSE(PopupManager::Frontmost());
}

// Every game whose tests give its moves.
INSTANTIATE_TEST_SUITE_P(Games, LostServer, testing::ValuesIn(support::AllGameMoves()),
                         [](const auto& game) { return EnumName(game.param.game).toStdString(); });
