/*
 * Puts a betting panel on the stage, makes it an offer, taps its controls by id and compares what
 * the connection was given to send. The same offers go to the classic and the simple panel, since
 * both must answer alike. Choices made ahead of a turn and the build flags live in PIO, outside
 * any panel, so those tests check PIO as well as the stage.
 */
#include "protocol/tables/QiuQiu.h"
#include "support/FakeConnection.h"
#include "support/UiTest.h"
#include "table/objects/betting/BetItems.h"
#include "table/objects/betting/PanelBet.h"

using namespace protocol::literals;

using namespace table;
using backend::PIO;
using protocol::Message;
using testing::ElementsAre;

namespace wire = protocol::qiuqiu;

namespace {

// Both offers have 10000 in hand and a smallest raise of 500. The first costs 2000 to call; the
// second costs nothing and has Check in place of Call. The values go by position, so two swapped
// flags would still compile.
constexpr BetOffer facingABet{10000, 2000, 500, false, true, true, true, true, 15000};
constexpr BetOffer freeToCheck{10000, 0, 500, true, false, true, true, true, 15000};

struct Betting : UiTest {
    template <class Panel>
    PanelBet& Shown() {
        // Loads the stage anew for each panel, since the panels share ids. Use the returned panel
        // only until the next call.
        SceneManager().Load({});
        PanelBet& panel = Instantiate<Panel>(Root());
        panel.Show();
        return panel;
    }
    QRectF Area(const char* id) {
        const QQuickItem* item = FindId(id);
        // A control that is not shown gives a null box, which adds nothing to a union and
        // intersects nothing.
        return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
    }

    FakeTable table;
};

} // namespace

TEST(RaiseSlider, NeverGivesLessThanTheMinimum) {
    // Position 0.01 would give less than 500 and is lifted to it. Halfway gives 4000, half of the
    // 8000 left after the call, while the far end gives the whole 10000.
    for (const auto& [position, raise] : {std::pair{0.0, 500}, {0.01, 500}, {0.5, 4000}, {1.0, 10000}})
        EXPECT_EQ(RaiseAt(facingABet, position), raise);
    EXPECT_EQ(RaiseAt({.inHand = 5}, 0.5), 2);
}

TEST_F(Betting, EachButtonSendsItsAnswerOnce) {
    const std::vector<std::pair<const char*, Message>> cases{
        {"buttonFold", protocol::Build<wire::Fold>()},
        {"buttonCall", protocol::Build<wire::Call>()},
        {"buttonRaise", protocol::Build<wire::Raise>("raise"_f = 500.0)},
        {"buttonAllIn", protocol::Build<wire::AllIn>()}};
    for (const bool classic : {false, true}) {
        PanelBet& panel = classic ? Shown<PanelBetClassic>() : Shown<PanelBetSimple>();
        for (const auto& [id, message] : cases) {
            // Each answer takes the buttons away, so the offer is made again before the next tap.
            panel.ShowBet(facingABet);
            TapId(id);
            EXPECT_THAT(table.connection->TakeSent(), ElementsAre(message));
            EXPECT_FALSE(FindId(id));
        }
        panel.ShowBet(freeToCheck);
        TapId("buttonCheck");
        EXPECT_THAT(table.connection->TakeSent(), ElementsAre(protocol::Build<wire::Check>()));
    }
    EXPECT_TRUE(PIO::userHasAllIn);
}

TEST_F(Betting, TheSliderWritesAndSendsItsRaise) {
    PanelBet& classic = Shown<PanelBetClassic>();
    classic.ShowBet(facingABet);
    // The label adds the call to the raise, but the message carries the raise alone: 2000 + 500
    // reads 2500, and a tap on the middle of the slider reads 6000 and sends 4000.
    EXPECT_EQ(TextOf("raiseValueText").remove(','), "RAISE $2500");
    TapId("scrollbarRaise");
    EXPECT_EQ(TextOf("raiseValueText").remove(','), "RAISE $6000");
    TapId("buttonRaise");
    EXPECT_THAT(table.connection->TakeSent(), ElementsAre(protocol::Build<wire::Raise>("raise"_f = 4000.0)));

    Shown<PanelBetSimple>().ShowBet(facingABet);
    EXPECT_EQ(TextOf("buttonRaise"), "RAISE\n2.5K");
    const Vec3 middle = Node::From(FindId("scrollbarRaise"))->Position();
    // At the far end of the slider the raise is the whole stack, so AllIn is sent and not a Raise
    // of 10000.
    Drag(middle, Vec(4.95, middle.y()));
    TapId("buttonAllIn2");
    EXPECT_THAT(table.connection->TakeSent(), ElementsAre(protocol::Build<wire::AllIn>()));
}

TEST_F(Betting, AllInNeverLiesWhereAHarmlessControlWas) {
    for (const bool classic : {false, true}) {
        PanelBet& panel = classic ? Shown<PanelBetClassic>() : Shown<PanelBetSimple>();
        panel.ShowToggle(true, true, true, true);
        // The union is one box around both toggles, so the gap between them is forbidden ground
        // too.
        QRectF harmless = Area("toggleCheckOrFold") | Area("toggleCallAny");
        panel.ShowReady({}, 1000);
        harmless |= Area("buttonReady");
        for (const BetOffer& offer : {facingABet, freeToCheck}) {
            panel.ShowBet(offer);
            harmless |= Area("buttonCheck") | Area("buttonCall");
        }
        panel.ShowBet({.inHand = 10, .canFold = true, .canAllIn = true});
        // A missing button would have an empty box and pass the next check for nothing.
        ASSERT_FALSE(Area("buttonAllIn").isEmpty());
        EXPECT_FALSE(Area("buttonAllIn").intersects(harmless));
    }
}

TEST_F(Betting, AnArmedPreActionAlwaysShows) {
    PanelBet& panel = Shown<PanelBetSimple>();
    panel.ShowToggle(false, true, true, true);
    EXPECT_EQ(TextOf("toggleCheckOrFold"), "Fold");
    TapId("toggleAllIn");
    TapId("toggleCallAny");
    EXPECT_TRUE(PIO::userCallAny && !PIO::userAllIn);

    // Hiding keeps the choice, and only ResetToggle drops it. The armed toggle comes back checked
    // while the unarmed all-in stays away.
    panel.HideToggle();
    panel.ShowToggle(true, false, true, false);
    ASSERT_TRUE(FindId("toggleCallAny"));
    EXPECT_TRUE(FindId("toggleCallAny")->property("checked").toBool());
    EXPECT_FALSE(FindId("toggleAllIn"));
    panel.ResetToggle();
    EXPECT_FALSE(PIO::userCallAny);
}

TEST_F(Betting, APanelShowsOnlyOnItsOwnBuild) {
    EXPECT_FALSE(Shown<PanelBetWeb>().IsActive());
    PIO::isWeb = true;
    PIO::isMobile = false;
    EXPECT_FALSE(Shown<PanelBetClassic>().IsActive());
    Shown<PanelBetWeb>().ShowBet(facingABet);
    EXPECT_EQ(TextOf("buttonCall"), "CALL $2K");
}

TEST_F(Betting, OneChipIsChosenAtATimeAndOnlyIfTheStackCoversIt) {
    Canvas& canvas = Root().AddChild<Canvas>();
    CustomToggleGroup& group = canvas.Add<CustomToggleGroup>();
    std::vector<ToggleChipItem*> chips;
    for (int index = 0; index < 3; ++index) {
        ToggleChipItem& chip = *chips.emplace_back(&Instantiate<ToggleChipItem>(canvas));
        // The chips are worth 500, 1000 and 2000, with the first one on. A stack of 1000 still
        // covers the second, whose tap turns the first off, but the tap on the third must change
        // nothing.
        chip.SetToggle(false, index, 500 << index, index == 0, group);
        chip.SetInteractable(1000);
        chip.node.SetPosition(Vec(index, 0));
    }
    Tap(chips[1]);
    Tap(chips[2]);
    EXPECT_TRUE(!chips[0]->IsOn() && chips[1]->IsOn() && !chips[2]->IsOn());
}
