#include "app/model/Levels.h"
#include "app/util/DateUtil.h"
#include "games/qiuqiu/QiuQiuScript.h"
#include "games/table/PanelPopups.h"
#include "games/table/SitGate.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/QiuQiu.h"
#include "table/objects/scenery/Carriers.h"
#include "table/objects/scenery/Drone.h"
#include "table/popups/PopupBuyIn.h"
#include "table/popups/PopupCombo.h"

using namespace games;
using testing::ElementsAre;

using protocol::Compose;
namespace common = protocol::common;
namespace wire = protocol::qiuqiu;

namespace {

struct Frame : QiuQiuScript {
    bool SeesText(const QString& key) { return Sees(SingletonLanguange::Get(key)); }
    static void SetLevel(int level) { User::Instance->exp = Levels::ExpMinByCurrentLevel(level) + 1; }
};

} // namespace

TEST_F(Frame, AFreeSeatLeadsToWhatThePlayerNeedsNext) {
    using enum EnumRoomStatus;
    struct Case {
        EnumRoomStatus status;
        int roomLevel, userLevel;
        bool vip, funded;
        const char* shown;
    };
    for (const Case& c : {Case{Free, 0, 0, false, true, "buttonBuy"},
                          {Free, 0, 0, false, false, "imageChip"},
                          {VIP, 5, 0, false, true, "imageVip"},
                          {Premium, 0, 0, true, false, "imageGold"},
                          {Premium, 0, 3, true, true, "buttonBuy"},
                          {Free, 2, 3, false, true, "buttonMiddle"}}) {
        Open(c.status, c.roomLevel);
        SetLevel(c.userLevel);
        User::Instance->vipDate = core::UtcNow().addDays(c.vip ? 1 : -1);
        User::Instance->chips = User::Instance->golds = c.funded ? 1e6 : 1;
        Tap(Seat(1));
        Settle();
        EXPECT_TRUE(FindId(c.shown)) << c.shown;
    }
    TapId("buttonMiddle");
    Advance(0.6);
    EXPECT_TRUE(FindId("buttonBuy") && platform::Settings::HasKey(IgnoreLevelSetting));
}

TEST_F(Frame, TheGateTurnsAwayTheSeatedAndAtSomeTablesBeginners) {
    Open(EnumRoomStatus::Free, 5);
    Join(2);
    Tap(Seat(1));
    EXPECT_FALSE(FindId("buttonBuy"));
    PIO::userSitNo = 8;
    RunSitGate({.scene = EnumScene::SceneBaccarat, .game = EnumGameType::Baccarat, .levelGate = true}, 1);
    EXPECT_TRUE(Sees(SingletonLanguange::Get("Confirm029", "Advance")));
}

TEST_F(Frame, RefusalsAndForcedLeavesShowTheirText) {
    Open();
    for (const auto& [message, key] : {std::pair{Compose<common::SeatTaken>(), "Alert005"},
                                       {Compose<common::WrongAmount>(false), "Alert023"}}) {
        PopupManager::Get<PopupBuyIn>().ShowBuy(1);
        Tell(message, 0.5);
        EXPECT_TRUE(SeesText(key) && !FindId("buttonBuy")) << key;
    }
    Tell(Compose<common::Suspended>(false, "Bob", "Monday"));
    EXPECT_TRUE(Sees("Failed, Bob already suspended until Monday"));
    Tell(Compose<common::RoomFull>());
    EXPECT_TRUE(SeesText("Alert012"));
    EXPECT_FALSE(table.connection->connected || PIO::currentRoom);
}

TEST_F(Frame, TheServerTimeIsEchoedAndOnlyTheSeatedSendEmoji) {
    Open();
    Game().SendEmoji(EnumEmoji::e_poo);
    Tell(Compose<wire::Time>(12.5, 1500, 3, "Bob"));
    Join(2);
    Game().SendEmoji(EnumEmoji::e_lol);
    EXPECT_THAT(table.connection->TakeSent(),
                ElementsAre(Compose<wire::EchoTime>(12.5), Compose<common::SendEmoji>(14)));
}

TEST_F(Frame, AchievementsOfOneSeatFollowEachOtherAndEndWithTheNewLevel) {
    Open();
    Join(2);
    const double exp = Levels::ExpMaxByCurrentLevel(0) + 1;
    Tell(Compose<common::Achievements>(2, 9, "gp1", "01", "First", exp, 12, 9, "x", "01", "Nowhere", exp));
    Tell(Compose<common::Achievements>(2, 9, "gp1", "02", "Second", exp), 1);
    EXPECT_TRUE(Sees("First") && !Sees("Second"));
    Advance(5);
    EXPECT_TRUE(Sees("Second") && !SeesText("Alert024"));
    Advance(4.5);
    EXPECT_TRUE(SeesText("Alert024"));
}

TEST_F(Frame, OnlyAnEventThatStillRunsIsFlownIn) {
    Open();
    Tell(Compose<common::Event>(true, "Over", DateUtil::Print(core::UtcNow().addSecs(-1))));
    EXPECT_FALSE(Drone::Get().IsActive());
    Tell(Compose<common::Event>(true, "Happy hour", DateUtil::Print(core::UtcNow().addSecs(600))));
    Tell(Compose<common::Drone>("Dropped"), 11);
    EXPECT_TRUE(Sees("Happy hour") && !Sees("Dropped"));
}

TEST_F(Frame, ChatAndFriendRequestsReachTheirPlaces) {
    Open();
    Tell(Compose<common::Chat>("Bob", "<i>hello</i>"), 1);
    EXPECT_TRUE(Sees("<i>hello</i>"));
    Tell(Compose<common::Friend>(true, 0, "a", "b", 1, 5, "B~x~1~pending~1~", "A~x~1~pending~0~"), 2.9);
    EXPECT_LT((EnvelopeSign::Get().Position() - Seat(5).Position()).length(), 0.1);
    EXPECT_TRUE(User::Instance->friends.empty());

    User::Instance->friends.emplace_back("fb7", "Bob~x~1~accepted~1~");
    Tell(Compose<wire::Time>(1.0, 1500));
    Tell(Compose<common::Presence>(true, 4, "Bob", "fb7", 3));
    EXPECT_EQ(User::Instance->friends.front().roomId, "104");
}

TEST_F(Frame, TheWebPanelOpensAndClosesTheListOfArrangements) {
    PIO::isWeb = true;
    PanelBetWeb& panel = Instantiate<PanelBetWeb>(Root());
    panel.Show();
    ShowHideCombo(panel, false, {});
    for (const bool open : {true, false}) {
        TapId("buttonCardMode");
        EXPECT_EQ(PopupManager::IsShowing<PopupCombo>(), open);
    }
}
