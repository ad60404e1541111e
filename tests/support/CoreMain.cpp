/*
 * Runs a test program on a QCoreApplication, without a GUI; setting ZORVELLA_VERBOSE keeps the log
 * enabled.
 */
#include "core/Log.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("ZORVELLA_VERBOSE"))
        core::KeepLogEnabled();
    return RUN_ALL_TESTS();
}
