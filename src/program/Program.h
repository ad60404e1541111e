#pragma once

// The running app: everything that lasts from start to exit, in the order in which it is needed.

#include "app/audio/Audio.h"
#include "engine/Engine.h"
#include "platform/device/Settings.h"
#include "program/Options.h"
#include "program/Services.h"

#include <optional>

namespace program {

// Starts reading the pictures of the splash, if the program opens on it, while the window system and the
// templates are set up. Call once the application object exists.
void ReadSplashAhead(const Options& options);

class Program {
public:
    Program(const Options& options, platform::SoundOutput& sound);

    // Opens the window on the splash, or on the harness that the options name.
    void Start();

private:
    // Starts the app's own service, unless it plays on a server, and the layers over it; once only.
    void StartServices();

    Options options;
    platform::Settings settings;
    app::Audio audio;
    // Null when the app plays on a server.
    std::unique_ptr<protocol::Host> ownService;
    // Started once the splash is on the screen, which needs none of them: opening the service's store would
    // otherwise hold back the first frame by several tens of milliseconds.
    std::optional<Services> services;
    engine::Engine engine;
};

} // namespace program
