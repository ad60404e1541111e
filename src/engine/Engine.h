#pragma once

// Owns the stage, the scenes and the main loop, whose frames hang on the current core::Clock.

#include "core/Signal.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

class QQmlComponent;
class QQmlContext;
class QQmlEngine;

namespace engine {

class Pointer;
class Scenes;
class Scheduler;
class Stage;
class TweenRunner;

class Engine : private core::Trackable {
public:
    // Call before the application object is made.
    static void ConfigureProcess();

    Engine();
    ~Engine() override;

    static Engine& Current();

    // Looks up again every text that a template takes from a translator. Harmless with no engine.
    static void Retranslate();

    Scenes& GetScenes() { return *scenes; }
    Stage& GetStage() { return *stage; }

    // Ends the program after the current frame.
    void Quit();
    bool QuitAsked() const { return quitAsked; }

    // Runs in every frame after the tweens, for work that belongs to no component.
    core::Signal<> onFrame;

    // For the engine's own classes.
    Scheduler& Schedule() { return *scheduler; }
    TweenRunner& Tweens() { return *tweens; }
    Pointer& GetPointer() { return *pointer; }
    QQmlComponent& Template(const QString& path);
    QQmlContext* RootContext();

    struct FrameTime {
        double now = 0;
        double delta = 0;
        std::uint64_t count = 0;
    };
    const FrameTime& Time() const { return time; }

private:
    void ScheduleFrame();
    void RunFrame(double deltaTime);

    FrameTime time;
    double lastFrameAt;
    double nextFrameAt;
    double unsteppedTime = 0;
    bool quitAsked = false;

    std::unique_ptr<QQmlEngine> qml;
    std::map<QString, std::unique_ptr<QQmlComponent>> templates;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<TweenRunner> tweens;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<Scenes> scenes;
    Pointer* pointer;
};

// The current engine's scenes.
inline Scenes& SceneManager() {
    return Engine::Current().GetScenes();
}

} // namespace engine
