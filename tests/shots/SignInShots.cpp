/*
 * Takes pictures of the sign-in scene, from the first agreement to the profiles, and of the
 * notices that can stand in its way. Begin loads the scene, so language, profiles and service
 * settings are put in place before it. WalkThrough is the common path for a first run and for a
 * device with profiles.
 */
#include "backend/popups/PopupUpdate.h"
#include "backend/recovery/PopupRecovery.h"
#include "support/AppTest.h"

using namespace app;

namespace {

struct SignInShots : AppTest {
    void Begin() {
        LoadScene(EnumScene::SceneAuth);
        Advance(1);
    }
    void Choose(const QString& id) {
        TapId(id);
        Advance(1.2);
    }
    // suffix keeps the two callers from writing to the same picture names.
    void WalkThrough(const QString& suffix) {
        Begin();
        Shot("signin_agreement" + suffix);
        Choose("btnContinue");
        Shot("signin_buttons" + suffix);
        Choose("btnGoogle");
        Shot("signin_profiles" + suffix);
    }
};

} // namespace

TEST_F(SignInShots, FirstRunInIndonesian) {
    SingletonLanguange::InitLanguage(EnumLanguange::id);
    WalkThrough("_id");
}

TEST_F(SignInShots, WithProfiles) {
    // One name is a run of wide letters without a space, to test the width of a profile entry.
    for (const char* name : {"Sari Wulandari", "Budi", "Wwwwwwwwwwwwwwwwwwwwwwww", "Dewi", "Agus"})
        services->network.Profiles().Create("gp", name, {});
    WalkThrough({});
}

TEST_F(SignInShots, WebPage) {
    Begin();
    Choose("btnPrivacy");
    Shot("signin_web_page");
}

TEST_F(SignInShots, Update) {
    service.Context().config.Set("appver", "2.0.0");
    // The doubled backslash sends a backslash and an n as two characters, not a line break.
    service.Context().notices.SetRelease("2.0.0",
                                         "Tournaments every weekend\\nFaster tables on slow connections");
    Begin();
    Shot("signin_update");
    Choose("btnExit");
    // The same popup is opened again directly, this time for its release notes, after btnExit has
    // been tapped.
    PopupManager::Get<backend::PopupUpdate>().ShowInfo();
    Advance(1);
    Shot("signin_release_notes");
}

TEST_F(SignInShots, Maintenance) {
    service.Context().config.Set("maintenancetime", "12/03/2026 13:30:00");
    Begin();
    Advance(0.6);
    Shot("signin_maintenance");
}

TEST_F(SignInShots, Recovery) {
    Begin();
    // Opened directly, so no sign-in has to fail first.
    PopupManager::Get<backend::PopupRecovery>().Show({}, {});
    Settle();
    Shot("signin_recovery");
}
