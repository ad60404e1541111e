#pragma once

// A stage with fresh settings and app state, English texts (Indonesian for shots when ZORVELLA_SHOTS_LANGUAGE
// is "id"), and sound that is only recorded.

#include "app/state/AppState.h"
#include "app/ui/popups/PopupManager.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "support/RecordingSoundOutput.h"
#include "support/StageTest.h"

#include <QLocale>

// A base of its own, so that all this outlives the engine and its last hooks.
struct AppSurroundings {
    AppSurroundings() {
        platform::Device::Current() = {};
        QLocale::setDefault(QLocale::c());
        app::ResetAppState();
        const bool indonesian = qEnvironmentVariable("ZORVELLA_SHOTS_LANGUAGE") == "id";
        app::SingletonLanguange::InitLanguage(indonesian ? app::EnumLanguange::id : app::EnumLanguange::en);
    }

    platform::Settings settings;
    RecordingSoundOutput sound;
    app::Audio audio{sound};
};

class UiTest : public AppSurroundings, public StageTest {
public:
    // Long enough for a popup to open or close.
    void Settle() { Advance(app::Popup::ScaleSeconds + 0.1); }
    // A toast as a table shows one, for a shot of where it rests; hidden again before the next shot.
    void ShowToast() { app::PopupManager::EPopupToast().Show("Alert056"); }
    void HideToast() { app::PopupManager::EPopupToast().SetActive(false); }
};
