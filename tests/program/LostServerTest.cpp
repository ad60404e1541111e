// The service goes away under a seated player, and comes back with its data.

#include "app/util/Util.h"
#include "support/TableRoomTest.h"
#include "table/objects/seats/GameProfile.h"

using namespace games;

namespace {

struct LostServer : TableRoomTest, testing::WithParamInterface<EnumGameType> {
    static constexpr double Funds = 50'000'000;

    void Choose(const QString& label) {
        ASSERT_TRUE(AwaitText(label));
        Settle();
        TapText(label);
        Settle();
    }

    void LoseTheServerInARound() {
        service.KeepOnDisk();
        SignInWith(Funds);
        EnterRoom(GetParam());
        SitDown();
        ASSERT_TRUE(PlayUntil("res"));
        ASSERT_TRUE(PlayUntil("add"));
        ASSERT_LT(service.Chips(me), Funds);
        // The tiles are in the air.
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

    EXPECT_EQ(PIO::userSitNo, PIO::noSeat);
    EXPECT_FALSE(Table().GetPlayerIds().contains(me));
    EXPECT_FALSE(FindId("buttonStand"));
    EXPECT_EQ(service.Chips(me), Funds);
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(Funds));

    SitDown();
    ASSERT_TRUE(PlayUntil("add"));
    ASSERT_TRUE(PlayUntil("res"));
    ExpectSeatsAgree();
}

TEST_P(LostServer, ReconnectingTooEarlyIsToldAndTheTableCanBeLeft) {
    ASSERT_NO_FATAL_FAILURE(LoseTheServerInARound());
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
    EnterRoom(GetParam());
    service.Stop();
    Choose("RECONNECT");
    Choose("OK");
    OpenBuyIn();
    TapId("buttonBuy");
    Advance(10);
    Choose("Cancel");
    EXPECT_FALSE(PopupManager::Frontmost());
}

INSTANTIATE_TEST_SUITE_P(Games, LostServer, testing::Values(EnumGameType::QiuQiu, EnumGameType::Gaple),
                         [](const auto& game) { return EnumName(game.param).toStdString(); });
