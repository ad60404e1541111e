#pragma once

// The running app: everything that lasts from start to exit, in the order in which it is needed.

#include "app/audio/Audio.h"
#include "engine/Engine.h"
#include "platform/device/Settings.h"
#include "program/Options.h"
#include "program/Services.h"

namespace program {

class Program {
public:
    Program(const Options& options, platform::SoundOutput& sound);

    // Opens the window on the splash, or on the harness that the options name.
    void Start();

private:
    platform::Settings settings;
    app::Audio audio;
    // Null when the app plays on a server.
    std::unique_ptr<protocol::Host> ownService;
    Services services;
    engine::Engine engine;
    QString harness;
};

} // namespace program
