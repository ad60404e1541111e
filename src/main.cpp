/*
 * Parses the options, prepares the process, builds the services and runs the event loop. The
 * services are locals, destroyed in reverse order, so `zorvella` goes before the sound output,
 * notices and clock declared above it.
 */
#include "core/Clock.h"
#include "core/Resources.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "platform/desktop/DesktopNotices.h"
#include "platform/device/DeferredSoundOutput.h"
#include "program/Options.h"
#include "program/Program.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) try {
    // Read before the application object exists, so that --help and bad options need no display.
    const program::Options options = program::Options::Parse({argv, argv + argc});
    if (!options.reply.isEmpty()) {
        std::puts(qPrintable(options.reply));
        return EXIT_SUCCESS;
    }
    program::PrepareDevice(options);

    engine::Engine::ConfigureProcess();
    QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("zorvella");
    engine::ChooseRenderer();
    program::ReadSplashAhead(options);
    core::SystemClock clock;
    platform::DeferredSoundOutput sound("libzorvella_sound.so");
    platform::DesktopNotices notices(core::AssetPath("art/brand/icon.png"));
    // Keeps a reference to `notices`, which must therefore be declared first.
    platform::LocalNotifications notifications(notices);
    program::Program zorvella(options, sound);
    zorvella.Start();
    return QGuiApplication::exec();
} catch (const std::exception& error) {
    // The locals of `main` are already destroyed when this handler runs, so it can use nothing but
    // the exception.
    std::fprintf(stderr, "zorvella: %s\n", error.what());
    return EXIT_FAILURE;
}
