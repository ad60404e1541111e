/*
 * Runs tests on a QGuiApplication that needs no display; the environment must be set before the
 * application is constructed, as Qt reads it then.
 */
#include "core/Log.h"
#include "engine/Engine.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    engine::Engine::ConfigureProcess();
    const QGuiApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("ZORVELLA_VERBOSE"))
        core::KeepLogEnabled();
    return RUN_ALL_TESTS();
}
