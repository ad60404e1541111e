#include "program/Program.h"

#include "app/start/SplashController.h"
#include "app/ui/controls/Controls.h"
#include "devtools/admin/AdminTools.h"
#include "devtools/harnesses/Harnesses.h"
#include "engine/Scenes.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "platform/net/SocketTransport.h"
#include "program/Wiring.h"
#include "protocol/LoopbackTransport.h"
#include "service/Service.h"

#include <QIcon>
#include <QScreen>
#include <QTimer>

namespace program {

namespace {

std::unique_ptr<protocol::Host> StartOwnService(const Options& options) {
    if (!options.server.isEmpty())
        return nullptr;
    return std::make_unique<service::Service>(options.dataFolder + "/service",
                                              options.developer ? service::ServiceMode::development
                                                                : service::ServiceMode::ordinary);
}

std::shared_ptr<protocol::Transport> MakeTransport(const Options& options, protocol::Host* ownService) {
    if (ownService)
        return std::make_shared<protocol::LoopbackTransport>(ownService);
    return std::make_shared<platform::SocketTransport>(options.server);
}

} // namespace

void ReadSplashAhead(const Options& options) {
    if (options.harness.isEmpty())
        engine::Sprite::ReadAhead(app::SplashController::FirstPictures);
}

Program::Program(const Options& options, platform::SoundOutput& sound)
    : options(options), settings(options.dataFolder + "/settings.json"), audio(sound),
      engine(options.harness.isEmpty() ? QString(app::SplashController::Template) : QString()) {
    // A harness or the developer's tools may reach the services at once.
    if (!options.harness.isEmpty() || options.developer)
        StartServices();
    app::RegisterControls();
    WireModules();
    if (options.developer)
        devtools::InstallAdminTools(options.server);
}

void Program::StartServices() {
    if (services)
        return;
    ownService = StartOwnService(options);
    services.emplace(MakeTransport(options, ownService.get()),
                     platform::Network::LoadDeviceKey(options.dataFolder));
}

void Program::Start() {
    constexpr QSize iconSize(64, 64);
    if (options.harness.isEmpty())
        engine.GetScenes().Load(SplashScene);
    else
        devtools::OpenHarness(options.harness);
    QQuickWindow& window = engine.GetStage().Window();
    window.setTitle("Zorvella");
    // Drawing the icon takes a few milliseconds that the first frame need not wait for.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, iconSize] {
            window.setIcon(QPixmap::fromImage(engine::Sprite("brand/icon").Render(iconSize)));
        },
        Qt::SingleShotConnection);
    if (const QScreen* screen = window.screen())
        window.resize(engine::OpeningWindowSize(screen->availableGeometry().size()));
    window.show();
    if (!services) {
        // The splash asks nothing of the services before its first fifth of a second is over; the timer
        // covers a window that is never drawn, such as one that opens minimised.
        constexpr int latestMilliseconds = 100;
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [this] { StartServices(); },
            Qt::SingleShotConnection);
        QTimer::singleShot(latestMilliseconds, &window, [this] { StartServices(); });
    }
}

} // namespace program
