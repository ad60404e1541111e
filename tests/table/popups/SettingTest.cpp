/*
 * Opens the settings window in different scenes and checks which entries it offers, what its
 * switches store and what they pass on to the table. The scene has to be loaded before the window
 * is shown, because the choice of entries depends on it, as it does on the kind of device.
 */
#include "support/TablePopupTest.h"
#include "table/base/AppLinks.h"
#include "table/popups/PopupSetting.h"

using namespace table;
using platform::Settings;
using testing::ElementsAre;

namespace {

struct Setting : TablePopupTest {
    // The links are shared by the whole program. Resetting them keeps a test's lambda, which
    // refers to its local variables, from being called after that test has ended.
    ~Setting() override { AppLinks::Get() = {}; }

    void OpenIn(EnumScene scene) {
        LoadScene(scene);
        Get<PopupSetting>().Show();
        Settle();
    }
    // Lists the entries found, in the order given here and not in that of the screen, so one
    // string comparison covers missing and surplus entries alike.
    QString Offered() {
        QStringList shown;
        for (const char* id : {"toggleTopChat", "toggleRotateSit", "btnLogout", "btnVersion", "btnReset",
                               "btnNetwork", "btnPrivacy", "btnTerms"})
            if (FindId(id))
                shown << id;
        return shown.join(' ');
    }
};

} // namespace

TEST_F(Setting, TheSceneAndThePlatformDecideWhatIsOffered) {
    OpenIn(EnumScene::SceneTexas);
    EXPECT_EQ(Offered(), "toggleTopChat");
    OpenIn(EnumScene::SceneQiuQiuPremium);
    EXPECT_EQ(Offered(), "toggleTopChat toggleRotateSit");
    OpenIn(EnumScene::SceneMenu);
    EXPECT_EQ(Offered(), "btnLogout btnVersion btnReset btnNetwork btnPrivacy btnTerms");
    // On the desktop the menu loses its network, privacy and terms entries. The window is opened
    // again after the change.
    platform::Device::Current().kind = platform::EnumPlatform::desktop;
    OpenIn(EnumScene::SceneMenu);
    EXPECT_EQ(Offered(), "btnLogout btnVersion btnReset");
}

TEST_F(Setting, SwitchesAreStoredAndReachTheTable) {
    // The ticker starts switched off, so the tap on its switch turns it on and the host hears
    // "ticker on".
    Settings::SetInt("topchatoff", 1);
    OpenIn(EnumScene::SceneQiuQiu);
    TapId("toggleTopChat");
    TapId("toggleRotateSit");
    EXPECT_EQ(Settings::GetInt("rotatesit"), 1);
    EXPECT_TRUE(Sees("Seat rotation is active."));

    Advance(5);
    TapId("btnSound");
    for (const auto& [caption, name] : {std::pair{"Timer", "timer"},
                                        {"Chips", "chip"},
                                        {"Tiles & cards", "card"},
                                        {"Effects", "effect"},
                                        {"Dealer voice", "voice"},
                                        {"Other", "other"}}) {
        TapText(caption);
        // The default of 1 makes a missing key fail the check: 0 can come only from a stored
        // value.
        EXPECT_EQ(Settings::GetInt(name + QString("SoundEnabled"), 1), 0) << name;
    }
    // Six sounds are switched off, yet the host is told just once to stop the ticking.
    EXPECT_THAT(host.calls, ElementsAre("ticker on", "rotate on", "StopTickSound"));
}

TEST_F(Setting, TheLanguageChangesAtOnce) {
    OpenIn(EnumScene::SceneMenu);
    TapText("LANGUAGE");
    TapId("btnId");
    EXPECT_EQ(Settings::GetString("Language"), "id");
    // The texts are read from the window that is still open, so it must translate itself without
    // being shown again.
    EXPECT_EQ(TextOf("btnLanguange"), "BAHASA");
    EXPECT_EQ(TextOf("title"), "Pengaturan");
}

TEST_F(Setting, SigningOutAsksFirstAndHintsAreReset) {
    int signOuts = 0;
    AppLinks::Get().LogoutPlayer = [&] { ++signOuts; };
    OpenIn(EnumScene::SceneMenu);
    for (const char* answer : {"buttonLeft", "buttonRight"}) {
        // Checked before each answer: after the first round it proves that buttonLeft signed
        // nobody out, and buttonRight then does so once.
        EXPECT_EQ(signOuts, 0);
        Choose("btnLogout");
        Choose(answer);
    }
    EXPECT_EQ(signOuts, 1);
    EXPECT_FALSE(Get<PopupSetting>().IsShowing());

    Settings::SetInt("hasTutorial", 1);
    OpenIn(EnumScene::SceneMenu);
    Choose("btnReset");
    EXPECT_FALSE(Settings::HasKey("hasTutorial"));
    EXPECT_TRUE(SeesText("Alert029"));
}
