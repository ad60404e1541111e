/*
 * Plays the frame that tables share through a QiuQiu table: a test opens a room, sets up the user,
 * then taps controls or feeds in room messages and checks what the scene shows or the connection
 * sent. The user, the PIO values and the popups are shared state reached through statics, so what
 * one step leaves behind is still there for the next. Seconds given to Advance, or as the last
 * argument of Tell, let popups and flights reach the moment that is checked.
 */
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

using namespace protocol::literals;

using namespace games;
using testing::ElementsAre;

namespace common = protocol::common;
namespace wire = protocol::qiuqiu;

namespace {

struct Frame : QiuQiuScript {
    // Goes by the key, so the checks hold whatever wording the language gives it.
    bool SeesText(const QString& key) { return Sees(SingletonLanguange::Get(key)); }
    // One point above the level's minimum, so the user is inside the level and not on its
    // boundary.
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
    // The second VIP case fails on both status and level, and the VIP picture is what must show.
    // Too little money shows chips in a Free room and gold in a Premium one. Level 3 in a room of
    // level 2 brings up a dialog instead of the buy-in; that case has to stay last, because the
    // steps after the loop answer its dialog.
    for (const Case& c : {Case{Free, 0, 0, false, true, "buttonBuy"},
                          {Free, 0, 0, false, false, "imageChip"},
                          {VIP, 5, 0, false, true, "imageVip"},
                          {Premium, 0, 0, true, false, "imageGold"},
                          {Premium, 0, 3, true, true, "buttonBuy"},
                          {Free, 2, 3, false, true, "buttonMiddle"}}) {
        Open(c.status, c.roomLevel);
        SetLevel(c.userLevel);
        User::Instance->vipDate = core::UtcNow().addDays(c.vip ? 1 : -1);
        // Both balances get the same amount, so a case need not say which one its room takes; 1 is
        // too little for either.
        User::Instance->chips = User::Instance->golds = c.funded ? 1e6 : 1;
        Tap(Seat(1));
        Settle();
        EXPECT_TRUE(FindId(c.shown)) << c.shown;
    }
    // Answers the dialog left open by the last case: the player goes on to the buy-in, and the
    // choice is kept in the settings.
    TapId("buttonMiddle");
    Advance(0.6);
    EXPECT_TRUE(FindId("buttonBuy") && platform::Settings::HasKey(IgnoreLevelSetting));
}

TEST_F(Frame, TheGateTurnsAwayTheSeatedAndAtSomeTablesBeginners) {
    Open(EnumRoomStatus::Free, 5);
    // The player already sits at 2, so tapping the free seat 1 must not open a second buy-in.
    Join(2);
    Tap(Seat(1));
    EXPECT_FALSE(FindId("buttonBuy"));
    PIO::userSitNo = 8;
    // Runs the gate directly with another game's options, since the level check depends on
    // levelGate and not on the table that is open.
    RunSitGate({.scene = EnumScene::SceneBaccarat, .game = EnumGameType::Baccarat, .levelGate = true}, 1);
    EXPECT_TRUE(Sees(SingletonLanguange::Get("Confirm029", "Advance")));
}

TEST_F(Frame, RefusalsAndForcedLeavesShowTheirText) {
    Open();
    for (const auto& [message, key] :
         {std::pair{protocol::Build<common::SeatTaken>(), "Alert005"},
          {protocol::Build<common::WrongAmount>("allowed"_f = false), "Alert023"}}) {
        // Each refusal closes the buy-in, so it is opened anew for every message.
        PopupManager::Get<PopupBuyIn>().ShowBuy(1);
        Tell(message, 0.5);
        EXPECT_TRUE(SeesText(key) && !FindId("buttonBuy")) << key;
    }
    // The dialog still shows Alert023 from the last refusal; left open, it would fail the check
    // that an allowed amount brings no such text.
    PopupManager::EPopupDialog().Hide();
    PopupManager::Get<PopupBuyIn>().ShowBuy(1);
    Advance(0.5);
    Tell(protocol::Build<common::WrongAmount>("allowed"_f = true), 0.5);
    EXPECT_TRUE(FindId("buttonBuy") && !SeesText("Alert023")) << "an amount allowed changes nothing";
    Tell(protocol::Build<common::Suspended>("done"_f = false, "name"_f = "Bob", "end"_f = "Monday"));
    EXPECT_TRUE(Sees("Failed, Bob already suspended until Monday"));
    Tell(protocol::Build<common::RoomFull>());
    EXPECT_TRUE(SeesText("Alert012"));
    // Being false as a whole demands both: the connection is dropped and the current room is
    // cleared.
    EXPECT_FALSE(table.connection->connected || PIO::currentRoom);
}

TEST_F(Frame, TheServerTimeIsEchoedAndOnlyTheSeatedSendEmoji) {
    Open();
    // Nobody is seated yet, so this must send nothing; otherwise it would come first in the list
    // checked below.
    Game().SendEmoji(EnumEmoji::e_poo);
    Tell(protocol::Build<wire::Time>("time"_f = 12.5, "version"_f = 1500, "id"_f = 3, "name"_f = "Bob"));
    Join(2);
    Game().SendEmoji(EnumEmoji::e_lol);
    // The list is exact and in order: 12.5 goes back without the version, id or name it came with,
    // then e_lol goes out as 14.
    EXPECT_THAT(table.connection->TakeSent(),
                ElementsAre(protocol::Build<wire::EchoTime>("time"_f = 12.5),
                            protocol::Build<common::SendEmoji>("emoji"_f = 14)));
}

TEST_F(Frame, AchievementsOfOneSeatFollowEachOtherAndEndWithTheNewLevel) {
    Open();
    Join(2);
    // One point past the top of level 0, so the achievements also carry the player into a new
    // level.
    const double exp = Levels::ExpMaxByCurrentLevel(0) + 1;
    // Two records in one message; the second names seat 12, which has no place at this table and
    // must not disturb the first.
    Tell(protocol::Build<common::Achievements>(
        "seat"_f = 2, "id"_f = 9, "conId"_f = "gp1", "achievement"_f = "01", "title"_f = "First",
        "total experience"_f = exp, "seat"_f = 12, "id"_f = 9, "conId"_f = "x", "achievement"_f = "01",
        "title"_f = "Nowhere", "total experience"_f = exp));
    Tell(protocol::Build<common::Achievements>("seat"_f = 2, "id"_f = 9, "conId"_f = "gp1",
                                               "achievement"_f = "02", "title"_f = "Second",
                                               "total experience"_f = exp),
         1);
    // The second achievement came while the first was still showing, so it has to wait its turn.
    EXPECT_TRUE(Sees("First") && !Sees("Second"));
    Advance(5);
    EXPECT_TRUE(Sees("Second") && !SeesText("Alert024"));
    // The new level's text comes only after both achievements, not between them.
    Advance(4.5);
    EXPECT_TRUE(SeesText("Alert024"));
}

TEST_F(Frame, OnlyAnEventThatStillRunsIsFlownIn) {
    Open();
    // Ended one second ago, so the drone must stay idle.
    Tell(protocol::Build<common::Event>(true, "name"_f = "Over",
                                        "end"_f = DateUtil::Print(core::UtcNow().addSecs(-1))));
    EXPECT_FALSE(Drone::Get().IsActive());
    Tell(protocol::Build<common::Event>(true, "name"_f = "Happy hour",
                                        "end"_f = DateUtil::Print(core::UtcNow().addSecs(600))));
    // Arrives while the event is being flown: 11 seconds later the event's text is still up and
    // this one has not appeared.
    Tell(protocol::Build<common::Drone>("text"_f = "Dropped"), 11);
    EXPECT_TRUE(Sees("Happy hour") && !Sees("Dropped"));
}

TEST_F(Frame, ChatAndFriendRequestsReachTheirPlaces) {
    Open();
    // The tags must be seen as typed, not turned into formatting.
    Tell(protocol::Build<common::Chat>("name"_f = "Bob", "text"_f = "<i>hello</i>"), 1);
    EXPECT_TRUE(Sees("<i>hello</i>"));
    Tell(protocol::Build<common::Friend>(true, "status"_f = 0, "sender"_f = "a", "receiver"_f = "b",
                                         "sender's seat"_f = 1, "receiver's seat"_f = 5,
                                         "receiver's entry"_f = "B~x~1~pending~1~",
                                         "sender's entry"_f = "A~x~1~pending~0~"),
         2.9);
    // After 2.9 seconds the envelope has flown from seat 1 to within 0.1 of the receiver's seat 5.
    EXPECT_LT((EnvelopeSign::Get().Position() - Seat(5).Position()).length(), 0.1);
    EXPECT_TRUE(User::Instance->friends.empty());

    User::Instance->friends.emplace_back("fb7", "Bob~x~1~accepted~1~");
    Tell(protocol::Build<wire::Time>("time"_f = 1.0, "version"_f = 1500));
    Tell(protocol::Build<common::Presence>("online"_f = true, "id"_f = 4, "name"_f = "Bob", "conId"_f = "fb7",
                                           "avatar"_f = 3));
    // The friend is found by the connection id fb7, and the presence's id 4 becomes the room id
    // "104".
    EXPECT_EQ(User::Instance->friends.front().roomId, "104");
}

TEST_F(Frame, TheWebPanelOpensAndClosesTheListOfArrangements) {
    PIO::isWeb = true;
    PanelBetWeb& panel = Instantiate<PanelBetWeb>(Root());
    panel.Show();
    ShowHideCombo(panel, false, {});
    // One button does both: the first tap must open the list and the second close it, so the
    // loop's value is the state expected after each tap.
    for (const bool open : {true, false}) {
        TapId("buttonCardMode");
        EXPECT_EQ(PopupManager::IsShowing<PopupCombo>(), open);
    }
}
