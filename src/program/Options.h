#pragma once

// What the command line asks for.

#include "platform/device/Device.h"

#include <QStringList>
#include <QUrl>

namespace program {

struct Options {
    // Throws std::runtime_error, with one line for the user, on anything it does not understand.
    static Options Parse(const QStringList& arguments);

    // The answer to --help or --version: print it and stop.
    QString reply;
    QString dataFolder;
    // Empty for the service inside the app.
    QUrl server;
    platform::EnumPlatform platform = platform::EnumPlatform::android;
    bool verbose = false;
    // The developer tools, and the service inside the app in its development mode. Off unless asked for.
    bool developer = false;
    // Opens this harness's table in place of the splash, with no sign-in and no server.
    QString harness;
};

// Sets up the log, the platform and the data folder; throws std::runtime_error when the folder is unwritable.
void PrepareDevice(const Options& options);

} // namespace program
