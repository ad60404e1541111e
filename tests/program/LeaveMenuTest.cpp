// The leave-table menu's stand and exit, at every table: what each asks first, whether the stand is sent, and
// where the player ends up.

#include "games/bdadu/BDaduTutorial.h"
#include "platform/device/Settings.h"
#include "program/ShakyTransport.h"
#include "support/GameMoves.h"
#include "support/TableRoomTest.h"

using namespace games;

namespace {

// What a table's menu does for a seated player who is not the banker.
struct MenuRow {
    // Whether the menu offers standing up, whether that asks first and how many stands it sends.
    bool standOffered = true;
    bool standAsks = false;
    int standSends = 1;
    bool exitAsks = false;
    // Sent before the lobby.
    int exitSends = 1;
};

MenuRow RowOf(EnumGameType game) {
    switch (game) {
    // The stand goes through the Gaple table's own, which asks.
    case EnumGameType::Gaple: return {.standAsks = true};
    // The table's own leaving asks while seated, and sends no stand: the closed connection stands the seat.
    case EnumGameType::Texas: return {.exitAsks = true, .exitSends = 0};
    case EnumGameType::BQiu:
    case EnumGameType::BCeme: return {.exitSends = 0};
    case EnumGameType::Baccarat: return {.standOffered = false, .exitSends = 0};
    default: return {};
    }
}

struct LeaveMenu : TableRoomTest, testing::WithParamInterface<support::GameMoves> {
    static constexpr double Funds = 50'000'000;

    LeaveMenu() {
        // Its first showing would cover the table.
        platform::Settings::SetInt(bdadu::BDaduTutorial::Setting, 1);
        network->onSent = [this](const protocol::Message& message) { stands += message.Type() == "stnd"; };
        Restart(network);
    }

    // Seated, with the menu open and nothing sent yet.
    void OpenTheMenuFromASeat() {
        SignInWith(Funds);
        EnterRoom(GetParam().game);
        OpenBuyIn();
        TapId("buttonBuy");
        ASSERT_TRUE(wait([this] { return Table().seats->IsSeat(PIO::userSitNo); }));
        Settle();
        stands = 0;
        PressKey(Qt::Key_Escape);
        Settle();
    }
    // Chooses, answers any question with OK, and lets the leaving bar come in. Whether it was asked.
    bool Choose(const char* key) {
        TapText(SingletonLanguange::Get(key));
        Advance(0.5);
        const std::initializer_list<const char*> questions{"Confirm008", "Confirm023", "Confirm025"};
        const bool asked = std::ranges::any_of(
            questions, [this](const char* question) { return Sees(SingletonLanguange::Get(question)); });
        if (asked) {
            TapText("OK");
            Settle();
        }
        Advance(4);
        return asked;
    }

    std::shared_ptr<ShakyTransport> network = std::make_shared<ShakyTransport>(service.Transport());
    int stands = 0;
};

} // namespace

TEST_P(LeaveMenu, StandingUpDoesWhatTheTableSays) {
    const MenuRow row = RowOf(GetParam().game);
    ASSERT_NO_FATAL_FAILURE(OpenTheMenuFromASeat());
    // A seated player's menu, which offers standing up.
    ASSERT_EQ(Sees(SingletonLanguange::Get("Confirm001")), row.standOffered);
    if (!row.standOffered)
        return;
    EXPECT_EQ(Choose("BERDIRI"), row.standAsks);
    EXPECT_EQ(stands, row.standSends);
    EXPECT_TRUE(PIO::currentRoom);
}

// The lobby follows, and the room no longer seats the player, whether it heard a stand or only the closing.
TEST_P(LeaveMenu, ExitingDoesWhatTheTableSays) {
    const MenuRow row = RowOf(GetParam().game);
    ASSERT_NO_FATAL_FAILURE(OpenTheMenuFromASeat());
    const QString roomId(PIO::currentRoom->roomid);
    EXPECT_EQ(Choose("KELUARKEMENU"), row.exitAsks);
    EXPECT_EQ(stands, row.exitSends);
    EXPECT_TRUE(AwaitScene(EnumScene::SceneMenu));
    Advance(1);
    const auto* room = dynamic_cast<const service::TableRoom*>(service.Context().rooms.Find(roomId));
    EXPECT_TRUE(!room || !room->SeatOf(me));
}

INSTANTIATE_TEST_SUITE_P(Games, LeaveMenu, testing::ValuesIn(support::AllGameMoves()),
                         [](const auto& game) { return EnumName(game.param.game).toStdString(); });
