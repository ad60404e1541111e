/*
 * Opens the prompts that ask a seated or leaving player for a decision, and checks the messages
 * left in `connection` or the callbacks that ran. The refill tests depend on the player's seat,
 * funds and the time since Show; the others are about which tap or which Show counts when several
 * come in a row.
 */
#include "protocol/tables/Banker.h"
#include "protocol/tables/Common.h"
#include "support/TablePopupTest.h"
#include "table/popups/PopupAdmin.h"
#include "table/popups/PopupBuyShop.h"
#include "table/popups/PopupCus.h"
#include "table/popups/PopupExitRoom.h"
#include "table/popups/PopupRebuy.h"
#include "table/popups/PopupStand.h"

using namespace protocol::literals;

using namespace table;
using protocol::Message;
namespace common = protocol::common;
using testing::ElementsAre;
using Prompts = TablePopupTest;

TEST_F(Prompts, RebuySendsTheSeatAndTheChoice) {
    PIO::userSitNo = 4;
    user.chips = 4000;
    for (const bool maximum : {false, true}) {
        Get<PopupRebuy>().Show(PIO::currentRoom, 9);
        Settle();
        // Show was given no stand callback, so no stand button is offered.
        EXPECT_FALSE(FindId("btnStand"));
        TapText(maximum ? "$4K" : "$1K");
        Settle();
        // Each round expects exactly one message, so TakeSent must leave nothing behind for the
        // next.
        EXPECT_EQ(connection->TakeSent(),
                  Messages{protocol::Build<common::Rebuy>("seat"_f = 4, "largest buy-in"_f = maximum)});
        EXPECT_FALSE(Get<PopupRebuy>().IsShowing());
    }
}

TEST_F(Prompts, RebuyInAPremiumRoomTestsGolds) {
    EnterRoom(EnumGameType::QiuQiu, 10, "Premium");
    // In this room 39 golds pay for the smaller refill and not for the larger one.
    user.golds = 39;
    Get<PopupRebuy>().Show(PIO::currentRoom, 9);
    EXPECT_TRUE(Usable("btnBuyMin"));
    EXPECT_FALSE(Usable("btnBuyMax"));
}

TEST_F(Prompts, RebuyStandsUpAtMostOnce) {
    struct Case {
        bool autoStand;
        QString lastMomentTap;
        int stands;
    };
    // The cases are the countdown running out with and without automatic standing, a refill that
    // forestalls it, and a tap on the stand button just before it, which must count once and not
    // twice.
    for (const Case& c :
         std::vector<Case>{{true, {}, 1}, {false, {}, 0}, {true, "btnBuyMin", 0}, {true, "btnStand", 1}}) {
        int stands = 0;
        Get<PopupRebuy>().Show(
            PIO::currentRoom, 3, [&] { ++stands; }, c.autoStand);
        // The stand button joins the refills once the window has opened.
        EXPECT_FALSE(FindId("btnStand"));
        Advance(0.25);
        EXPECT_TRUE(FindId("btnStand"));
        // The steps add up to 3.1 for a countdown of 3, and the window still takes a tap. One more
        // second brings it to 4.1, when the window must be gone in all four cases.
        Advance(2.85);
        EXPECT_EQ(stands, 0);
        if (!c.lastMomentTap.isEmpty())
            TapId(c.lastMomentTap);
        Advance(1);
        EXPECT_EQ(stands, c.stands) << c.lastMomentTap.toStdString();
        EXPECT_FALSE(Get<PopupRebuy>().IsShowing());
    }
}

TEST_F(Prompts, TheStandBarLocksUntilTheAnswer) {
    int replays = 0;
    PopupStand& bar = Get<PopupStand>();
    bar.Show([&] { ++replays; });
    Tap(bar);
    // The bar is locked by the first tap, so this one does not run the callback. A refusal unlocks
    // it for another try, and a success hides it.
    Tap(bar);
    EXPECT_EQ(replays, 1);
    bar.HandleAnswer(false);
    Tap(bar);
    EXPECT_EQ(replays, 2);
    bar.HandleAnswer(true);
    EXPECT_FALSE(bar.IsActive());
}

TEST_F(Prompts, TheShopPromptKeepsItsFirstCallerAndIgnoresLevels) {
    QStringList led;
    PopupBuyShop& prompt = Get<PopupBuyShop>();
    // An item of type Level opens nothing, and its callback is dropped: "level" never appears in
    // the list.
    prompt.Show(EnumItemType::Level, [&] { led << "level"; });
    EXPECT_FALSE(prompt.IsShowing());
    prompt.Show(EnumItemType::Chip, [&] { led << "chip"; });
    Settle();
    Choose("buttonClose");

    prompt.Show(EnumItemType::Gold, [&] { led << "gold"; });
    // The gold prompt is still up, so this call changes neither its picture nor its callback. The
    // chip prompt was closed without buying, which leaves "gold" as the single entry.
    prompt.Show(EnumItemType::Vip, [&] { led << "vip"; });
    Settle();
    EXPECT_TRUE(FindId("imageGold") && !FindId("imageChip") && Sees("BUY CHIPS"));
    Choose("btnBuyShop");
    EXPECT_THAT(led, ElementsAre("gold"));
}

TEST_F(Prompts, TheExitMenuTakesTheFirstOfTwoTaps) {
    std::vector<ExitChoice> choices;
    Get<PopupExitRoom>().Show([&](ExitChoice choice) { choices.push_back(choice); }, "Leave?", "", "", "");
    Settle();
    TapId("btnStand");
    // No time passes between the two taps, so the second arrives before the window has gone and
    // must be ignored.
    TapId("btnExit");
    Settle();
    EXPECT_THAT(choices, ElementsAre(ExitChoice::Stand));
}

TEST_F(Prompts, TheAdminFormSendsANamedEventAndStartsEmpty) {
    Get<PopupAdmin>().Show();
    Type("double exp");
    // Index 1 stands for 2 hours, the list starting at 1.
    FindId("dropHour")->setProperty("currentIndex", 1);
    TapId("btnSubmit");
    Get<PopupAdmin>().Show();
    // The form opens empty, and submitting it so sends nothing. The third round also shows that
    // the hours went back to the first entry, as "GIFT" goes out with 1.
    TapId("btnSubmit");
    Get<PopupAdmin>().Show();
    Type("gift");
    TapId("btnSubmit");
    EXPECT_THAT(connection->sent,
                ElementsAre(protocol::Build<common::StartEvent>("name"_f = "DOUBLE EXP", "hours"_f = 2),
                            protocol::Build<common::StartEvent>("name"_f = "GIFT", "hours"_f = 1)));
    EXPECT_FALSE(Get<PopupAdmin>().IsActive());
}

TEST_F(Prompts, TheCusNoticeClosesOnlyOnceOpen) {
    Get<PopupCus>().Show();
    Advance(0.1);
    // At 0.1 the notice is still opening and the tap is ignored; the same tap later closes it.
    Choose("btnOK");
    EXPECT_TRUE(Get<PopupCus>().IsShowing());
    Choose("btnOK");
    EXPECT_FALSE(Get<PopupCus>().IsShowing());
}
