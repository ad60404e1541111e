/*
 * Tests the windows in which a player buys chips, tops up, cashes out or asks for the bank, from
 * the ladder of amounts on the slider to the message sent. A typical test enters a room, sets the
 * user's balance, opens a window, lets it settle, and then moves the slider or presses buttons.
 * Results are read from the texts shown, from the messages on the fake connection and from the
 * calls recorded by the host. User, room and turn flag are shared state, so the order of setting
 * them and opening a window matters.
 */
#include "games/baccarat/PopupBuyBaccarat.h"
#include "games/banker/PopupBandar.h"
#include "games/bdadu/PopupBuyBDadu.h"
#include "games/highlow/PopupBuyHighLow.h"
#include "protocol/tables/Banker.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/Places.h"
#include "support/TablePopupTest.h"
#include "table/popups/PopupBuyIn.h"

using namespace protocol::literals;

using namespace table;
using games::PopupBandar;
using games::PopupBuyBaccarat;
using games::PopupBuyHighLow;
using games::bdadu::PopupBuyBDadu;
using protocol::Message;
using testing::ElementsAre;
using testing::IsEmpty;

namespace common = protocol::common;

namespace {

// The drag starts at the slider's middle and goes three units to the right, which the tests rely
// on to reach the highest rung from any starting rung.
struct BuyIn : TablePopupTest {
    void SlideToTop() {
        const Vec3 middle = Node::From(FindId("slider"))->Position();
        Drag(middle, middle + Vec(3, 0));
    }
};

} // namespace

TEST(BuyLadderTest, RungsAreMultiplesUpToTheFirstThatReachesTheLimit) {
    EXPECT_THAT(BuyLadder(1000, 4000).listValues, ElementsAre(1000, 2000, 3000, 4000));
    // 800 is still below the limit of 1,000, so one more rung is added, and that one lies above
    // it.
    EXPECT_THAT(BuyLadder(400, 1000).listValues, ElementsAre(400, 800, 1200));
    // No ladder without a limit above the smallest amount, and none with a step of 0, which would
    // never climb to its limit.
    EXPECT_THAT(BuyLadder(5, 5).listValues, IsEmpty());
    EXPECT_THAT(BuyLadder(0, 5).listValues, IsEmpty());
    EXPECT_EQ(BuyLadder(1000, 4000).HighestCovered(3000), 2);
    EXPECT_EQ(BuyLadder(1000, 4000).HighestCovered(999), std::nullopt);
    // The result is an index: a balance of 5,000 would pay for 1,200, but the limit stops it at
    // 800, which is rung 1.
    EXPECT_EQ(BuyLadder(400, 1000).HighestCovered(5000), 1) << "never the rung above the limit";
}

TEST_F(BuyIn, PreselectsWhatTheBalanceCoversAndRefusesMore) {
    Get<PopupBuyIn>().Show(3);
    Settle();
    // The balance is 2,500, so 2,000 is the highest rung it covers and 500 remains.
    EXPECT_EQ(TextOf("chipInput"), "2,000");
    EXPECT_EQ(TextOf("chipValue"), "Balance afterwards: 500");
    EXPECT_THAT(sound.played, ElementsAre("buyin"));

    SlideToTop();
    EXPECT_EQ(TextOf("chipInput"), "4,000");
    EXPECT_TRUE(SeesText("Alert016"));
    // Above the balance, the buy button must do nothing: the later cancel closes the window and no
    // message has gone out.
    Choose("buttonBuy");
    Choose("buttonCancel");
    EXPECT_FALSE(Get<PopupBuyIn>().IsShowing());
    EXPECT_THAT(connection->sent, IsEmpty());
}

TEST_F(BuyIn, EachTableSendsItsOwnRequestOnceAndWaits) {
    struct Case {
        // A plain function pointer to each window's getter, which lets one loop run every window
        // through the same steps.
        PopupBuy& (*popup)();
        EnumGameType game;
        int sit;
        Message request;
        bool vipNotice;
        bool canCancel;
    };
    for (const Case& c : std::vector<Case>{
             {&PopupBuy::Get<PopupBuyIn>, EnumGameType::QiuQiu, 3,
              protocol::Build<common::Buy>("seat"_f = 3, "amount"_f = 2000.0, "name"_f = "Sari",
              "last name"_f = "Dewi"),
              true, false},
             {&PopupBuy::Get<PopupBuyBaccarat>, EnumGameType::Baccarat, 0,
              protocol::Build<protocol::places::Buy>("seat"_f = 0, "amount"_f = 2000.0, "board"_f = 1), false,
              false},
             {&PopupBuy::Get<PopupBuyBDadu>, EnumGameType::BDadu, 2,
              protocol::Build<protocol::places::Buy>("seat"_f = 2, "amount"_f = 2000.0, "board"_f = 1), true,
              false},
             {&PopupBuy::Get<PopupBuyHighLow>, EnumGameType::HighLow, -1,
              protocol::Build<common::Buy>("seat"_f = -1, "amount"_f = 2000.0), true, true},
             {&PopupBuy::Get<PopupBandar>, EnumGameType::BCeme, -1,
              protocol::Build<common::Buy>("seat"_f = -1, "amount"_f = 2000.0), false, true}}) {
        SCOPED_TRACE(c.request);
        EnterRoom(c.game, 1000, "VIP");
        PopupBuy& popup = c.popup();
        popup.ShowBuy(c.sit);
        Settle();
        EXPECT_EQ(FindId("infoText0") != nullptr, c.vipNotice);
        EXPECT_FALSE(FindId("cashOutNotice"));
        Choose("buttonBuy");
        // The second press comes while the first request is waiting for its answer, and must not
        // send another.
        Choose("buttonBuy");
        // Taking the messages also empties the list, so the check after the long wait sees only
        // what was sent since.
        EXPECT_EQ(connection->TakeSent(), Messages{c.request});
        EXPECT_TRUE(FindId("progress"));
        EXPECT_EQ(Usable("buttonCancel"), c.canCancel);
        // Windows that may be cancelled close here; the others ignore the dismissal as long as the
        // request is open.
        popup.Dismiss();
        Settle();
        EXPECT_EQ(popup.IsShowing(), !c.canCancel);
        if (popup.IsShowing()) {
            // An answer that is slow to come is still the answer to the only request.
            Advance(30);
            Choose("buttonBuy");
            EXPECT_THAT(connection->TakeSent(), IsEmpty());
            EXPECT_TRUE(FindId("progress"));
            EXPECT_TRUE(Usable("buttonCancel")) << "a link that dies without a word leaves a way out";
        }
        // Closes the window whatever state it is in, so that nothing of this case stays open in
        // the next room.
        popup.Hide(false);
    }
}

// The buy-in windows leave the slider where it was when the balance covers nothing; the banker window starts
// on the first rung.
TEST_F(BuyIn, ABalanceThatCoversNoRungLeavesTheSliderWhereItWas) {
    struct Case {
        PopupBuy& (*popup)();
        EnumGameType game;
        int sit;
        const char* shown;
    };
    for (const Case& c :
         std::vector<Case>{{&PopupBuy::Get<PopupBuyIn>, EnumGameType::QiuQiu, 1, "4,000"},
                           {&PopupBuy::Get<PopupBuyBaccarat>, EnumGameType::Baccarat, 0, "10,000"},
                           {&PopupBuy::Get<PopupBandar>, EnumGameType::BCeme, 1, "1,000"}}) {
        SCOPED_TRACE(EnumName(c.game));
        EnterRoom(c.game, 1000);
        PopupBuy& popup = c.popup();
        // The first opening, with plenty of chips, exists only to leave the slider on the top
        // rung; the second, with 500, then covers nothing.
        user.chips = 1e6;
        popup.ShowBuy(1);
        Settle();
        SlideToTop();
        popup.Hide(false);

        user.chips = 500;
        popup.ShowBuy(c.sit);
        Settle();
        EXPECT_EQ(TextOf("chipInput"), c.shown);
        EXPECT_TRUE(SeesText("Alert016"));
        EXPECT_FALSE(Usable("buttonBuy"));
        popup.Hide(false);
    }
}

// A seat's top-up offers the table's whole ladder, whatever the seat holds: the room adds what fits and says
// why where nothing does. The banker seats get the four rungs of a buy-in, the last of them as the most.
TEST_F(BuyIn, ATopUpOffersTheWholeLadder) {
    struct Case {
        PopupBuy& (*popup)();
        EnumGameType game;
        int sit;
        const char* most;
        const char* mostLabel;
    };
    // Enough for every rung, so the windows open on the top one and no drag is needed before
    // buying.
    user.chips = 1e6;
    for (const Case& c :
         std::vector<Case>{{&PopupBuy::Get<PopupBuyBDadu>, EnumGameType::BDadu, 0, "10,000", "10K"},
                           {&PopupBuy::Get<PopupBuyBaccarat>, EnumGameType::Baccarat, 0, "10,000", "10K"},
                           {&PopupBuy::Get<PopupBuyHighLow>, EnumGameType::HighLow, -1, "10,000", "10K"},
                           {&PopupBuy::Get<PopupBandar>, EnumGameType::BCeme, -1, "4,000", "4K"},
                           {&PopupBuy::Get<PopupBandar>, EnumGameType::BQiu, -1, "4,000", "4K"}}) {
        SCOPED_TRACE(EnumName(c.game));
        EnterRoom(c.game, 1000);
        PopupBuy& popup = c.popup();
        popup.ShowBuy(c.sit);
        Settle();
        EXPECT_EQ(TextOf("chipInput"), c.most);
        EXPECT_EQ(TextOf("minValueText"), "1K");
        EXPECT_EQ(TextOf("maxValueText"), c.mostLabel);
        Choose("buttonBuy");
        const Messages sent = connection->TakeSent();
        // An assertion and not an expectation, because the lines below read the first message and
        // there has to be one.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(std::get<int>(sent.front().Values().at(0)), c.sit);
        EXPECT_EQ(std::get<double>(sent.front().Values().at(1)), QString(c.most).remove(',').toDouble());
        popup.Hide(false);
    }
}

TEST_F(BuyIn, APremiumRoomIsBoughtIntoWithGolds) {
    EnterRoom(EnumGameType::QiuQiu, 10, "Premium");
    user.golds = 35;
    Get<PopupBuyIn>().Show(1);
    Settle();
    // The rungs are multiples of 10 and 35 golds cover 30, which leaves 5. The chips play no part.
    EXPECT_EQ(TextOf("chipValue"), "Balance afterwards: 5");
}

// A rung above the limit can be chosen, never bought; the window used to open on it, showing more than the
// most beside the most.
TEST_F(BuyIn, ARungAboveTheLimitCannotBeBoughtNorOpenedOn) {
    struct Case {
        double balance, buyMin, buyMax;
        const char* opened;
        const char* top;
    };
    // Both balances cover the top rung as well, so only the limit can disable the button. The
    // second case has amounts beyond the 32-bit integer range, which must neither wrap nor lose
    // digits.
    for (const Case& c :
         {Case{9000, 400, 1000, "800", "1,200"}, Case{1e10, 4e9, 6e9, "4,000,000,000", "8,000,000,000"}}) {
        SCOPED_TRACE(c.top);
        // Opened and closed once first, so that there is a room line to keep when the window is
        // opened with bare numbers.
        Get<PopupBuyIn>().Show(1);
        Get<PopupBuyIn>().Hide(false);
        Get<PopupBuyIn>().Test(c.balance, c.buyMin, c.buyMax);
        Settle();
        EXPECT_EQ(TextOf("chipInput"), c.opened);
        EXPECT_TRUE(Usable("buttonBuy"));
        SlideToTop();
        EXPECT_EQ(TextOf("chipInput"), c.top);
        EXPECT_FALSE(Usable("buttonBuy"));
        // With no room of its own, the window keeps the room line of its last opening.
        EXPECT_EQ(TextOf("roomTitle"), PIO::currentRoom->AsString().toUpper());
        Get<PopupBuyIn>().Hide(false);
    }
}

TEST_F(BuyIn, CashOutOffersFifthsOfTheStackWhateverTheBalance) {
    for (const auto& [popup, hidesBet] : {std::pair{&PopupBuy::Get<PopupBuyBaccarat>, true},
                                          {&PopupBuy::Get<PopupBuyBDadu>, true},
                                          {&PopupBuy::Get<PopupBuyHighLow>, false},
                                          {&PopupBuy::Get<PopupBandar>, false}}) {
        popup().ShowCashOut(1'000'000);
        Settle();
        // It opens on the smallest step: a fifth of 1,000,000 on top of the balance of 2,500.
        EXPECT_EQ(TextOf("chipValue"), "Balance afterwards: 202,500");
        EXPECT_EQ(TextOf("minValueText"), "200K");
        EXPECT_EQ(TextOf("cashOutNotice"), "Cash out in fifths of your table chips, one fifth at least")
            << "nothing else says why the least amount is a fifth of the stack";
        SlideToTop();
        Choose("buttonBuy");
        // All four windows send the same message, with the whole stack once the slider is at its
        // top.
        EXPECT_EQ(connection->TakeSent(),
                  Messages{protocol::Build<protocol::places::CashOut>("amount"_f = 1e6)});
        // The exchange also empties the recorded calls; otherwise a HideBet from an earlier window
        // would still be found in the passes that expect none.
        EXPECT_EQ(std::exchange(host.calls, {}).contains("HideBet"), hidesBet);
        popup().Hide(false);
    }
}

// A banker table changes a seat's chips only between rounds, and its popups used to say so only at the
// confirmation.
TEST_F(BuyIn, ABankerSeatInTheRoundHearsAtOnceThatChipsWaitForTheRoundsEnd) {
    for (const bool inRound : {true, false}) {
        PIO::userHasTurn = inRound;
        Get<PopupBandar>().ShowBuy(-1);
        Settle();
        EXPECT_EQ(SeesText("BuyBetweenRounds"), inRound);
        Get<PopupBandar>().Hide(false);
        Get<PopupBandar>().ShowCash(1'000'000);
        Settle();
        EXPECT_EQ(SeesText("BuyBetweenRounds"), inRound);
        // Both lines stand above the amount, neither on the other nor on it.
        const auto box = [this](const QString& id) {
            const QQuickItem* item = FindId(id);
            return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
        };
        // A missing item gives an empty rectangle, which intersects nothing. This check keeps the
        // next one from passing just because the notice is not there; only the round notice may be
        // absent.
        EXPECT_FALSE(box("cashOutNotice").isEmpty());
        EXPECT_FALSE(box("cashOutNotice").intersects(box("roundNotice")));
        // Scene y grows downwards, so a bottom smaller than another item's top means that the item
        // stands above it.
        EXPECT_LT(box("cashOutNotice").bottom(), box("chipInput").top());
        EXPECT_LT(box("roomTitle").bottom(), box("cashOutNotice").top());
        Get<PopupBandar>().Hide(false);
    }
    PIO::userHasTurn = true;
    Get<PopupBuyIn>().Show(3);
    Settle();
    EXPECT_FALSE(SeesText("BuyBetweenRounds"))
        << "a new seat's buy-in is not a change of a seat in the round";
    // The flag is static and outlives the test, so it is put back for those that follow.
    PIO::userHasTurn = false;
}

TEST_F(BuyIn, StaysHiddenWithNothingToOffer) {
    // Called while a room is still set, so it is the empty stack alone that keeps the window shut;
    // the two calls after the reset have amounts but no room.
    Get<PopupBandar>().ShowCash(0);
    PIO::currentRoom.reset();
    Get<PopupBandar>().ShowBuy(1);
    Get<PopupBandar>().ShowDealer(1, 5);
    EXPECT_FALSE(Get<PopupBandar>().IsShowing());
}

TEST_F(BuyIn, TheDealerSeatTopsUpAMemberAndSendsOthersToTheShop) {
    user.chips = 450;
    Get<PopupBandar>().ShowDealer(200, 500);
    Settle();
    EXPECT_TRUE(Sees("- Minimum Chips 500\n- Minimal 2 Player"));
    Choose("buttonNextD");
    Settle();
    EXPECT_TRUE(SeesText("Alert019"));
    Choose("btnBuyShop");
    EXPECT_THAT(host.calls, ElementsAre("OnHomeClicked"));

    // Makes the user a member, and the same steps now lead to the top-up instead of the shop.
    user.AddDate(1);
    Get<PopupBandar>().ShowDealer(200, 500);
    Settle();
    Choose("buttonNextD");
    // What is missing is 500 - 200 = 300, and 450 - 300 leaves 150. The message carries the same
    // 300.
    EXPECT_EQ(TextOf("chipValue"), "Balance afterwards: 150");
    Choose("buttonBuy");
    EXPECT_EQ(connection->sent,
              Messages{protocol::Build<protocol::banker::AskBank>(true, "chips added"_f = 300.0)});
}
