/*
 * Drives the pickers for emoji, card mode, layout, rule and combo by tapping them over a test
 * table. A choice is checked where it lands: in `host.calls`, in a callback, in
 * `PIO::selectedCardMode` or in the stored settings. Time moves by explicit Advance steps, so
 * several expectations rest on the sum of the steps since Show or since the last pick.
 */
#include "support/TablePopupTest.h"
#include "table/popups/PopupCardMode.h"
#include "table/popups/PopupCombo.h"
#include "table/popups/PopupEmoji.h"
#include "table/popups/PopupLayout.h"
#include "table/popups/PopupRule.h"

using namespace table;
using platform::Settings;
using testing::ElementsAre;
using testing::IsEmpty;
using Choosers = TablePopupTest;

TEST_F(Choosers, AnEmojiMovesToTheFrontAndRestsTheGrid) {
    int closed = 0;
    // The children are read anew at each tap, so a place means the present order of the grid.
    // Before the first pick that order matches the enum, which is why ToInt finds the emoji.
    const auto tapEmoji = [this](int place) { Tap(Node::From(FindId("grid"))->Children().at(place)); };
    Get<PopupEmoji>().Show([&] { ++closed; });
    tapEmoji(ToInt(EnumEmoji::e_poo));
    EXPECT_EQ(closed, 1);

    Advance(1);
    Get<PopupEmoji>().Show([&] { ++closed; });
    Advance(2.5);
    // This tap falls about 3.5 after the first pick and is ignored: it neither calls the host nor
    // closes the window. At about 4.1 the tap on place 0 counts, and e_poo is there because the
    // first pick moved it to the front.
    tapEmoji(1);
    Advance(0.6);
    tapEmoji(0);
    EXPECT_THAT(host.calls, ElementsAre("e_poo", "e_poo"));

    Advance(61);
    Get<PopupEmoji>().Show([&] { ++closed; });
    EXPECT_TRUE(Usable("grid"));
    Tap(Vec(0, 2.5));
    // Two picks and the last tap make three; the ignored tap added none.
    EXPECT_EQ(closed, 3);
}

TEST_F(Choosers, TheCardModeIsTakenAtOnceButNotWhileOpening) {
    bool closed = false;
    Get<PopupCardMode>().Show([&] { closed = true; });
    Advance(0.1);
    // At 0.1 the window is still opening, so this tap must leave the mode at OpenAll.
    Choose("toggleHideAll");
    EXPECT_EQ(PIO::selectedCardMode, EnumCardMode::OpenAll);
    EXPECT_TRUE(FindId("toggleOpenAll")->property("checked").toBool());
    // Each toggle is found by its enum name, so a new mode needs a toggle named to match.
    for (const EnumCardMode mode : EnumValues<EnumCardMode>()) {
        TapId("toggle" + EnumName(mode));
        EXPECT_EQ(PIO::selectedCardMode, mode);
    }
    Choose("buttonClose");
    EXPECT_TRUE(closed);
}

TEST_F(Choosers, ACardModePreviewLoopsWhileVisibleAndStartsOverWhenShownAgain) {
    // The last option's fourth tile, in tile widths from its place.
    const auto slide = [this] {
        return Node::From(FindId("card3"))->LocalPosition().x() / FindId("card3")->width();
    };
    Get<PopupCardMode>().Show();
    Advance(0.4);
    EXPECT_EQ(slide(), 0);
    Advance(2.1);
    EXPECT_NEAR(slide(), 1, 0.01);
    Advance(4.5);
    EXPECT_NEAR(slide(), 1, 0.01);

    // At 7.0 the tile stood one width away. Reading 0 again at 0.4 after the second Show proves
    // that the preview did not carry on from there.
    Get<PopupCardMode>().Hide(false);
    Get<PopupCardMode>().Show();
    Advance(0.4);
    EXPECT_EQ(slide(), 0);
}

TEST_F(Choosers, TheLayoutIsAppliedKeptAndForgottenButNotWhileSeated) {
    const auto apply = [this](const QStringList& taps) {
        // The window is opened with simple as the layout in use on each run, whatever an earlier
        // run applied.
        Get<PopupLayout>().Show(EnumLayout::simple, [this](EnumLayout layout) { host.ChangeLayout(layout); });
        Settle();
        for (const QString& id : taps)
            Choose(id);
    };
    // Applying classic with toggleDefault tapped stores 1. Applying simple after one tap on
    // toggleDefault leaves no key at all, and the cancelled run reaches neither the host nor the
    // settings.
    apply({"toggleClassic", "toggleDefault", "buttonApply"});
    EXPECT_EQ(Settings::GetInt("layout"), 1);
    apply({"toggleDefault", "buttonApply"});
    EXPECT_FALSE(Settings::HasKey("layout"));
    apply({"toggleClassic", "buttonCancel"});

    PIO::userSitNo = 2;
    apply({"toggleClassic", "buttonApply"});
    EXPECT_TRUE(SeesText("Alert020"));
    Choose("buttonMiddle");
    Settle();
    EXPECT_FALSE(Get<PopupLayout>().IsShowing());
    EXPECT_THAT(host.calls, ElementsAre("classic", "simple"));
}

TEST_F(Choosers, TheRuleStartsFromTheTablesAndIsHandedBackOnlyOnSubmit) {
    std::vector<EnumBetRule> submitted;
    const auto open = [&] {
        Get<PopupRule>().Show([&](EnumBetRule rule) { submitted.push_back(rule); });
        Settle();
    };
    // Gives one letter for each of action0 to action4, 'o' for allowed: "xxxoo" means that just
    // the last two are allowed.
    const auto marks = [this] {
        QString row;
        for (int i = 0; i < 5; ++i)
            row += FindId(QString("action%1").arg(i))->property("allowed").toBool() ? 'o' : 'x';
        return row;
    };
    open();
    EXPECT_EQ(marks(), "ooooo");
    TapId("toggleAllInFold");
    EXPECT_EQ(marks(), "xxxoo");
    Choose("buttonCancel");
    open();
    TapId("toggleAllInOnly");
    EXPECT_EQ(marks(), "xxxxo");
    Choose("buttonSubmit");

    // With a custom rule and no toggle tapped, submitting hands the same rule back.
    host.rule = EnumBetRule::Custom;
    open();
    EXPECT_TRUE(SeesText("Generic018"));
    Choose("buttonSubmit");
    EXPECT_THAT(submitted, ElementsAre(EnumBetRule::AllInOnly, EnumBetRule::Custom));
}

TEST_F(Choosers, PickingAnotherComboRearrangesTheHand) {
    int picks = 0;
    // Of these two entries the one whose first field is true answers a tap, and its last field
    // reaches the host as "combo 7".
    Get<PopupCombo>().Show({{true, 0, "TWIN", 7}, {false, 0, "98", 4}}, [&] { ++picks; });
    EXPECT_FALSE(FindId("combo2") || FindId("textNoCombo"));
    TapText("98");
    EXPECT_THAT(host.calls, IsEmpty());
    TapText("TWIN");
    EXPECT_THAT(host.calls, ElementsAre("combo 7"));
    EXPECT_EQ(picks, 1);

    Get<PopupCombo>().Show({});
    EXPECT_TRUE(FindId("textNoCombo") && !FindId("combo0"));
}
