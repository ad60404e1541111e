/*
 * Opens the notice windows and the review sheet, taps them as a player would, and checks what
 * their callbacks report and what stays in the settings. Settle or Advance runs between the steps
 * because several windows accept a choice only after they have opened. Where a choice must not be
 * stored, the test looks for the missing key, not for a default value.
 */
#include "shop/ShopUiTest.h"
#include "shop/notices/PopupNetwork.h"
#include "shop/notices/PopupReview.h"
#include "shop/notices/PopupTutorial.h"
#include "shop/notices/PopupUGC.h"
#include "shop/notices/PopupUsername.h"
#include "shop/sheets/ReviewSheet.h"

using namespace shop;
using platform::Settings;
using Notices = ShopUiTest;

TEST_F(Notices, TheNameWindowClosesOnlyWithAValidName) {
    int applied = 0;
    Get<PopupUsername>().Show([&] { ++applied; });
    Settle();
    const auto apply = [this](const QString& first, const QString& last) {
        FindId("inputFirstname")->setProperty("text", first);
        FindId("inputLastname")->setProperty("text", last);
        TapId("btnApply");
        Settle();
    };
    // The first name, the last name and part of the complaint. "Al" has 2 letters where 3 are
    // needed, and "Elevenchars" has 11 where 10 are allowed.
    const std::array<QString, 3> refused[] = {
        {"", "", "tidak boleh kosong"},     {"Al", "", "minimal 3"},
        {"Elevenchars", "", "maksimal 10"}, {"Ana 22", "", "Firstname hanya"},
        {"Renée", "", "Firstname hanya"},   {"Ana", "de la", "Lastname hanya"},
    };
    for (const auto& [first, last, complaint] : refused) {
        apply(first, last);
        EXPECT_TRUE(Sees(complaint)) << first;
        TapText("OK");
        Settle();
    }
    // Dismissing must not get round the check. The callback has not run, and the fields are still
    // there for the next attempt.
    Get<PopupUsername>().Dismiss();
    Settle();
    EXPECT_EQ(applied, 0);

    // Ten letters are the longest name that passes, and an empty last name is fine.
    apply("Tenletters", "");
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(user.firstname, "Tenletters");
    EXPECT_EQ(Settings::GetString(user.connectId + "firstname"), "Tenletters");
    // The default "unset" tells a stored empty name from a key that was never written.
    EXPECT_EQ(Settings::GetString(user.connectId + "lastname", "unset"), "");
}

TEST_F(Notices, TheReviewPromptReportsEachChoice) {
    std::vector<int> choices;
    for (const char* button : {"buttonClose", "btnLater", "btnIgnore", "btnReview"}) {
        Get<PopupReview>().Show([&](int choice) { choices.push_back(choice); });
        Settle();
        TapId(button);
        Settle();
    }
    // Closing and postponing both report 0, so the caller cannot tell them apart.
    EXPECT_THAT(choices, testing::ElementsAre(0, 0, 1, 2));
}

TEST_F(Notices, TheStoreTakesAReviewOnlyWithStars) {
    Get<ReviewSheet>().Show();
    Settle();
    EXPECT_FALSE(FindId("buttonAccept")->isEnabled());
    TapId("stars");
    TapId("buttonAccept");
    Settle();
    EXPECT_TRUE(Sees("Thank you"));
}

TEST_F(Notices, TheNetworkChoiceIsStoredOnlyWhenApplied) {
    for (const char* button : {"buttonCancel", "buttonApply"}) {
        // Also checked at the start of the second round, where it proves that cancelling the first
        // one wrote nothing.
        EXPECT_FALSE(Settings::HasKey("UseSecureConnection"));
        Get<PopupNetwork>().Show();
        Settle();
        EXPECT_FALSE(FindId("buttonApply")->isEnabled());
        TapId("toggleSecure");
        TapId(button);
        Advance(1);
    }
    EXPECT_EQ(Settings::GetInt("UseSecureConnection"), 1);
    EXPECT_TRUE(backend::PIO::useSecureRequest);
    TapText("Exit");
    Settle();
    EXPECT_TRUE(Engine::Current().QuitAsked());
}

TEST_F(Notices, TheNetworkChoiceWaitsForTheWindowToOpen) {
    Get<PopupNetwork>().Show();
    // After 0.15 s the window is still opening. The tap flips the toggle itself, but neither the
    // text nor the apply button follows.
    Advance(0.15);
    TapId("toggleSecure");
    Settle();
    EXPECT_TRUE(FindId("toggleSecure")->property("checked").toBool());
    EXPECT_FALSE(FindId("buttonApply")->isEnabled());
    EXPECT_TRUE(Sees("SECURE\nCONNECTION OFF"));
}

TEST_F(Notices, TheChatRulesCanBeAgreedToOnceTheyShow) {
    QString answers;
    for (const char* button : {"buttonCancel", "buttonAgree"}) {
        Get<PopupUGC>().Show([&] { answers += "yes"; }, [&] { answers += "no "; });
        EXPECT_FALSE(FindId("buttonAgree")->isEnabled());
        Settle();
        EXPECT_TRUE(Sees("Be respectful"));
        TapId(button);
        Settle();
    }
    // One "no " and then one "yes": a button runs its own callback once and not the other.
    EXPECT_EQ(answers, "no yes");
}

TEST_F(Notices, TheTourIsRememberedOnlyWhenCompletedOrDeclined) {
    int closed = 0;
    Get<PopupTutorial>().Show([&] { ++closed; });
    TapId("btnExit");
    // Leaving at the first step stores nothing, yet the close callback runs, which is why the
    // count below ends at 2.
    EXPECT_FALSE(Settings::HasKey("hasTutorial"));

    Get<PopupTutorial>().Show([&] { ++closed; });
    for (const char* text : {"This is you", "name and level", "in Settings", "all set"}) {
        TapId("btnContinue");
        Advance(1);
        EXPECT_TRUE(Sees(text)) << text;
    }
    TapId("btnExit");
    EXPECT_EQ(Settings::GetInt("hasTutorial"), 1);
    EXPECT_EQ(closed, 2);

    // Wipes the mark of the completed tour, so the 1 below can come only from declining with the
    // toggle.
    Settings::DeleteAll();
    Get<PopupTutorial>().Show();
    TapId("toggleShow");
    TapId("btnExit");
    EXPECT_EQ(Settings::GetInt("hasTutorial"), 1);
}
