#pragma once

// A fixture that starts as a first run does: empty settings, nobody signed in, and a clock that stands still.

#include "app/state/AppState.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "platform/device/Settings.h"
#include "support/Printers.h"

#include <QLocale>

class AppDataTest : public testing::Test {
protected:
    AppDataTest() {
        QLocale::setDefault(QLocale::c());
        core::Random::Shared().Seed(1);
        app::ResetAppState();
    }

    core::SteppedClock clock;
    platform::Settings settings;
};
