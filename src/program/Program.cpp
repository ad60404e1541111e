#include "program/Program.h"

#include "app/ui/controls/Controls.h"
#include "devtools/admin/AdminTools.h"
#include "devtools/harnesses/Harnesses.h"
#include "engine/Scenes.h"
#include "engine/Stage.h"
#include "platform/net/SocketTransport.h"
#include "program/Wiring.h"
#include "protocol/LoopbackTransport.h"
#include "service/Service.h"

#include <QIcon>
#include <QScreen>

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

Program::Program(const Options& options, platform::SoundOutput& sound)
    : settings(options.dataFolder + "/settings.json"), audio(sound), ownService(StartOwnService(options)),
      services(MakeTransport(options, ownService.get()),
               platform::Network::LoadDeviceKey(options.dataFolder)),
      harness(options.harness) {
    app::RegisterControls();
    WireModules();
    if (options.developer)
        devtools::InstallAdminTools(options.server);
}

void Program::Start() {
    constexpr QSize iconSize(64, 64);
    if (harness.isEmpty())
        engine.GetScenes().Load(SplashScene);
    else
        devtools::OpenHarness(harness);
    QQuickWindow& window = engine.GetStage().Window();
    window.setTitle("Zorvella");
    window.setIcon(QPixmap::fromImage(engine::Sprite("brand/icon").Render(iconSize)));
    if (const QScreen* screen = window.screen())
        window.resize(engine::OpeningWindowSize(screen->availableGeometry().size()));
    window.show();
}

} // namespace program
