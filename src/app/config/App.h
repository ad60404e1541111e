#pragma once

// Owns the app's configuration, and fills it from the remote configuration once per start.

#include "app/config/AppConfig.h"
#include "app/util/Generic.h"
#include "core/Lifetime.h"
#include "platform/net/RemoteConfig.h"

namespace app {

class App {
public:
    static AppConfig& Config();

    // Answers later, unless the owner has gone. A failed fetch keeps the current values and still ends in
    // `onCallback`; `onFailed` is for a platform that offers no remote configuration at all (null).
    static void LoadConfig(platform::RemoteConfig* remote, const core::Trackable* owner,
                           OnCallback onCallback, OnFailed onFailed);
    // Every key is copied, so one that is not defined blanks its default.
    static void SetAppConfig(const platform::RemoteConfig& remote);
    // The configuration reads the room counts of each game so named, from then on.
    static void AddGame(const QString& name);
};

} // namespace app
