#pragma once

// What the app runs on: which build's behaviour it takes, where it may write, and whether it is online.

#include "core/NamedEnum.h"

#include <QString>

#include <functional>

namespace platform {

NAMED_ENUM(EnumPlatform, android, web, desktop, editor);

struct Device {
    // The program fills this at start; assign `{}` to get the defaults back.
    static Device& Current();

    static bool IsAndroid() { return Current().kind == EnumPlatform::android; }
    static bool IsWeb() { return Current().kind == EnumPlatform::web; }
    static bool IsDesktop() { return Current().kind == EnumPlatform::desktop; }
    static bool IsEditor() { return Current().kind == EnumPlatform::editor; }
    static bool IsConnected() { return !Current().reachability || Current().reachability(); }

    // Where the data folder is when the command line names none.
    static QString DefaultDataFolder();
    // Creates the folder if need be; false when files cannot be written there.
    static bool PrepareDataFolder(const QString& folder);

    EnumPlatform kind = EnumPlatform::android;
    QString dataFolder;
    // Left empty while the services run inside the app, which then needs no network.
    std::function<bool()> reachability;
};

} // namespace platform
