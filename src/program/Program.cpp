#include "program/Program.h"

#include "app/ui/controls/Controls.h"
#include "engine/Scenes.h"
#include "engine/Stage.h"
#include "program/Wiring.h"

#include <QIcon>

namespace program {

Program::Program(const Options& options, platform::SoundOutput& sound)
    : settings(options.dataFolder + "/settings.json"), audio(sound) {
    app::RegisterControls();
    WireModules();
}

void Program::Start() {
    constexpr QSize iconSize(64, 64);
    engine.GetScenes().Load(SplashScene);
    QQuickWindow& window = engine.GetStage().Window();
    window.setTitle("Zorvella");
    window.setIcon(QPixmap::fromImage(engine::Sprite("brand/icon").Render(iconSize)));
    window.show();
}

} // namespace program
