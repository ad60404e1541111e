/*
 * Drives the shared dialog and toast with taps and simulated time, then compares what is on screen
 * and which callbacks ran. The callbacks made by Note append a word to the fixture's events, so
 * one list shows both the order and the number of calls. Settle and Advance let time pass between
 * steps; a step taken without them meets a popup that is still closing.
 */
#include "support/Files.h"
#include "support/UiTest.h"

#include <QTemporaryDir>

using namespace app;
using testing::ElementsAre;

namespace {

struct Popups : UiTest {
    OnCallback Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    std::vector<std::string> events;
};

} // namespace

TEST_F(Popups, ADoubleTapOnADialogMakesOneChoiceAfterItHasClosed) {
    PopupDialog& dialog = PopupManager::EPopupDialog();
    EXPECT_FALSE(dialog.IsActive());
    // The OK callback asks IsActive at the moment it runs, so a choice reported before the dialog
    // has closed would be recorded as "early".
    dialog.OKCancel(
        {}, "Title", "Sure?", [&] { events.push_back(dialog.IsActive() ? "early" : "ok"); }, Note("cancel"));
    Settle();
    EXPECT_FALSE(FindId("buttonMiddle"));
    // Both taps come before any time passes, so the second meets a dialog that is already closing
    // and must add neither "ok" nor "cancel".
    TapText("OK");
    TapText("Cancel");
    Settle();
    EXPECT_THAT(events, ElementsAre("ok"));
}

TEST_F(Popups, NewDialogContentCancelsAPendingCloseAndItsCallback) {
    PopupDialog& dialog = PopupManager::EPopupDialog();
    dialog.OKDialog({}, "First", "one", Note("first"));
    Settle();
    TapText("OK");
    // No Settle after the tap: the new content arrives while the first close is pending, so
    // "first" must not be heard later.
    dialog.OKDialog("Alert014", "Second", "ignored", Note("second"));
    Advance(1);
    EXPECT_TRUE(Sees(SingletonLanguange::Get("Alert014")));
    EXPECT_FALSE(Sees("ignored"));
    dialog.Hide(Note("hidden"));
    Settle();
    // Hiding a dialog that is already hidden drops the callback, so "hidden twice" is not
    // recorded.
    dialog.Hide(Note("hidden twice"));
    Settle();
    EXPECT_THAT(events, ElementsAre("hidden"));
}

TEST_F(Popups, ShieldTheSceneBehindThemAndEndWithIt) {
    Build("Button {}").Add<Button>().onClick.Add(this, Note("behind"));
    // A Ref and not a plain reference, because loading a scene destroys the dialog and the Ref
    // then tests false.
    const Ref<PopupDialog> dialog = PopupManager::EPopupDialog();
    dialog->OKDialog({}, "Title", "Text");
    Settle();
    Tap(Vec(-4.5, 2.6));
    EXPECT_THAT(events, ElementsAre());
    EXPECT_EQ(PopupManager::Frontmost(), dialog);

    SceneManager().Load({});
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(PopupManager::EPopupDialog().IsShowing());
}

TEST_F(Popups, ANewToastGetsItsOwnFullTime) {
    PopupToast& toast = PopupManager::EPopupToast();
    toast.Show({}, "first", 1);
    Advance(1.3);
    EXPECT_LT(toast.node.Alpha(), 1);
    toast.Show({}, "second", 2);
    // The first toast was already fading at 1.3 seconds. The second must return to full alpha and
    // count its own 2 seconds: still opaque after 1.9, gone after 2.6.
    Advance(1.9);
    EXPECT_EQ(toast.node.Alpha(), 1);
    Advance(0.7);
    EXPECT_FALSE(toast.IsActive());
}

// The bubble keeps its size whatever its words, and an administrator's is larger.
TEST_F(Popups, AToastHasTheSizeOfItsKind) {
    PopupToast& toast = PopupManager::EPopupToast();
    const auto size = [this] { return FindId("bubble")->size(); };
    toast.Show({}, "ok");
    EXPECT_EQ(size(), QSizeF(700, 120));
    toast.ShowAdminMessage("The tables close at midnight", 3);
    EXPECT_EQ(size(), QSizeF(900, 220));
    toast.Show({}, "ok");
    EXPECT_EQ(size(), QSizeF(700, 120));
}

// A ready text is shown as it was given, even one that the texts hold under its words; a key is looked up.
TEST_F(Popups, AReadyTextIsShownAsGivenAndAKeyInThePlayersLanguage) {
    const QTemporaryDir folder;
    WriteFile(folder.filePath("id"), R"({"items":[
        {"key":"Confirm007","value":"Keluar dari permainan?"},
        {"key":"That amount cannot be bought in here","value":"Jumlah itu tidak bisa dibeli di sini"},
        {"key":"That seat has just been taken","value":"Kursi itu baru saja terisi"}]})");
    ASSERT_TRUE(SingletonLanguange::InitLanguage(EnumLanguange::id, folder.filePath("id")));
    PopupManager::EPopupToast().Show({}, "That amount cannot be bought in here");
    EXPECT_EQ(TextOf("toastMessage"), "That amount cannot be bought in here");
    PopupManager::EPopupDialog().OKDialog({}, "Information", "That seat has just been taken");
    EXPECT_EQ(TextOf("message"), "That seat has just been taken");
    PopupManager::EPopupDialog().OKDialog("Confirm007", "Information", "ignored");
    EXPECT_EQ(TextOf("message"), "Keluar dari permainan?");
}
