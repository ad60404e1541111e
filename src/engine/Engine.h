#pragma once

// Owns the stage, the scenes and the main loop, whose frames hang on the current core::Clock. The loop runs
// at 60 frames a second while something moves, and rests while nothing does: no tween, no component that
// wants every frame, no routine due before its wait ends, no input and no changed drawable. Whatever changes
// that wakes it.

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

    // The template of the first scene, if given, is compiled from now on on Qt's loading thread, while the
    // stage and the rest of the program are made, rather than in the first scene's load, which waits for it.
    explicit Engine(const QString& firstTemplate = {});
    ~Engine() override;

    static Engine& Current();

    // Looks up again every text that a template takes from a translator. Harmless with no engine.
    static void Retranslate();

    Scenes& GetScenes() { return *scenes; }
    Stage& GetStage() { return *stage; }

    // Ends the program after the current frame.
    void Quit();
    bool QuitAsked() const { return quitAsked; }

    // Runs in every frame after the tweens, for work that belongs to no component. A handler that moves
    // something calls WakeUp from it, or the loop may rest before the next frame.
    core::Signal<> onFrame;

    // Asks for a frame as soon as the pace allows: from outside a frame, for work that no tween, routine or
    // changed node shows; from inside one, for the next.
    void WakeUp();

    // For the engine's own classes.
    Scheduler& Schedule() { return *scheduler; }
    TweenRunner& Tweens() { return *tweens; }
    Pointer& GetPointer() { return *pointer; }
    QQmlComponent& Template(const QString& path);
    // Starts compiling a template on Qt's loading thread, which does its imports whether it is asked now or
    // at its first use; that use then waits only for what is left. Harmless for one compiled already.
    void CompileAhead(const QString& path);
    QQmlContext* RootContext();

    struct FrameTime {
        double now = 0;
        double delta = 0;
        std::uint64_t count = 0;
    };
    const FrameTime& Time() const { return time; }
    // The current frame's time; while the loop rests, that of the frame that will end the rest.
    double GameTime() const;

private:
    // The first time on the frames' beat from then on, give or take the slack.
    double BeatAtOrAfter(double clockTime, double slack) const;
    void ScheduleFrameAt(double clockTime);
    void RunScheduledFrame();
    void RunFrame(double deltaTime);
    void PlanNextFrame();
    bool MustGoOn() const;

    FrameTime time;
    double lastFrameAt;
    double nextFrameAt;
    double unsteppedTime = 0;
    bool quitAsked = false;
    bool inFrame = false;
    bool wokenInFrame = false;
    bool resting = false;
    // Owns the one frame timer that is pending, so that an earlier wake can drop a later one.
    std::unique_ptr<core::Trackable> pendingFrame;
    double pendingFrameAt = 0;

    std::unique_ptr<QQmlEngine> qml;
    std::map<QString, std::unique_ptr<QQmlComponent>> templates;
    // Templates as they compile ahead, until Template makes its own of each.
    std::map<QString, std::unique_ptr<QQmlComponent>> ahead;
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
