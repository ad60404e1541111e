#include "engine/Engine.h"

#include "core/Clock.h"
#include "core/Resources.h"
#include "engine/Canvas.h"
#include "engine/Particles.h"
#include "engine/Picture.h"
#include "engine/Pointer.h"
#include "engine/Scenes.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "engine/TweenRunner.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QThreadPool>

#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

constexpr double FrameInterval = 1.0 / 60;
// After a stall the game goes on from where it was, rather than jumping.
constexpr double LongestFrame = 1.0 / 3;
// For times that should fall on a frame's beat.
constexpr double Rounding = 1e-6;

Engine* current = nullptr;

void RegisterQmlTypes() {
    constexpr auto module = "engine";
    qmlRegisterType<SceneNode>(module, 1, 0, "Node");
    qmlRegisterType<SpriteNode>(module, 1, 0, "Sprite");
    qmlRegisterType<Canvas>(module, 1, 0, "Canvas");
    qmlRegisterType<Picture>(module, 1, 0, "Picture");
    qmlRegisterType<Particles>(module, 1, 0, "Particles");
    qmlRegisterUncreatableMetaObject(staticMetaObject, module, 1, 0, "Layer", "an enumeration");
}

} // namespace

void Engine::ConfigureProcess() {
    // Pictures and their textures are shared between items, so drawing stays on the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // Qt's painter hands each fill of a hundred rows to this pool and waits. Waking a thread for every 64
    // rows costs several times as much as filling them.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
#ifdef __GLIBC__
    // Left to itself the allocator raises these limits, and then keeps the memory of every decoded picture.
    constexpr int pictureBytes = 512 << 10;
    mallopt(M_MMAP_THRESHOLD, pictureBytes);
    mallopt(M_TRIM_THRESHOLD, 4 * pictureBytes);
#endif
}

namespace {

// One spelling of each file's address, or Qt would compile it once for each.
QUrl TemplateUrl(const QString& path) {
    return QUrl::fromLocalFile(QDir(QDir(core::TemplatePath("")).canonicalPath()).absoluteFilePath(path));
}

} // namespace

Engine::Engine(const QString& firstTemplate)
    : lastFrameAt(core::Clock::Current().Now()), nextFrameAt(lastFrameAt) {
    if (current)
        throw std::logic_error("there is an engine already");
    current = this;
    [[maybe_unused]] static const bool registered = (RegisterQmlTypes(), true);

    qml = std::make_unique<QQmlEngine>();
    qml->addImportPath(QDir(core::TemplatePath("")).canonicalPath());
    if (!firstTemplate.isEmpty())
        CompileAhead(firstTemplate);
    scheduler = std::make_unique<Scheduler>();
    tweens = std::make_unique<TweenRunner>();
    stage = std::make_unique<Stage>();
    scenes = std::make_unique<Scenes>();
    pointer = new Pointer(*stage);
    ScheduleFrameAt(nextFrameAt += FrameInterval);
}

Engine::~Engine() {
    scenes->DestroyAll();
    scheduler->RunRoutines();
    tweens->Step(0);
    scheduler->DeleteDestroyed();
    scenes.reset();
    stage.reset();
    current = nullptr;
}

void Engine::Retranslate() {
    if (current)
        current->qml->retranslate();
}

Engine& Engine::Current() {
    if (!current)
        throw std::logic_error("no engine has been made");
    return *current;
}

void Engine::Quit() {
    quitAsked = true;
    QCoreApplication::exit();
}

QQmlComponent& Engine::Template(const QString& path) {
    std::unique_ptr<QQmlComponent>& component = templates[path];
    if (!component) {
        // Waits for what is left of compiling it ahead, if that began.
        component = std::make_unique<QQmlComponent>(qml.get(), TemplateUrl(path));
        ahead.erase(path);
    }
    if (!component->isReady())
        throw std::logic_error(component->errorString().toStdString());
    return *component;
}

void Engine::CompileAhead(const QString& path) {
    if (!templates.contains(path) && !ahead.contains(path))
        ahead[path] =
            std::make_unique<QQmlComponent>(qml.get(), TemplateUrl(path), QQmlComponent::Asynchronous);
}

QQmlContext* Engine::RootContext() {
    return qml->rootContext();
}

// A resting loop skips the frames in which nothing would move, and keeps to the times at which it would have
// drawn them: a frame that ends a rest falls on the same beat, with the same length, as if none had been
// skipped.
double Engine::GameTime() const {
    if (!resting || inFrame)
        return time.now;
    const double skipped =
        std::floor((core::Clock::Current().Now() - lastFrameAt) / FrameInterval + Rounding);
    return time.now + skipped * FrameInterval;
}

void Engine::WakeUp() {
    if (inFrame)
        wokenInFrame = true;
    else if (resting)
        ScheduleFrameAt(BeatAtOrAfter(core::Clock::Current().Now(), 0));
}

double Engine::BeatAtOrAfter(double clockTime, double slack) const {
    double beat = nextFrameAt;
    while (beat + slack < clockTime)
        beat += FrameInterval;
    return beat;
}

void Engine::ScheduleFrameAt(double clockTime) {
    if (pendingFrame && pendingFrameAt <= clockTime)
        return;
    pendingFrame = std::make_unique<core::Trackable>();
    pendingFrameAt = clockTime;
    core::Clock& clock = core::Clock::Current();
    clock.After(clockTime - clock.Now(), pendingFrame.get(), [this] { RunScheduledFrame(); });
}

void Engine::RunScheduledFrame() {
    pendingFrame.reset();
    const double now = core::Clock::Current().Now();
    const double gap = now - std::exchange(lastFrameAt, now);
    // After a stall the game goes on from where it was.
    const double delta = std::min(gap, resting ? FrameInterval : LongestFrame);
    if (resting) {
        const double skipped = gap - delta;
        time.now += skipped;
        unsteppedTime = std::fmod(unsteppedTime + skipped, Time::FixedStep);
    }
    inFrame = true;
    wokenInFrame = false;
    // The loop goes on even after a frame that threw.
    const auto planNext = qScopeGuard([this] {
        inFrame = false;
        PlanNextFrame();
    });
    RunFrame(delta);
}

void Engine::PlanNextFrame() {
    nextFrameAt = std::max(nextFrameAt + FrameInterval, core::Clock::Current().Now());
    const std::optional<double> due = scheduler->NextRoutineDue();
    resting = !wokenInFrame && !MustGoOn() && !(due && *due < time.now + FrameInterval + Rounding);
    if (!resting)
        ScheduleFrameAt(nextFrameAt);
    else if (due)
        ScheduleFrameAt(BeatAtOrAfter(lastFrameAt + (*due - time.now), Rounding));
}

bool Engine::MustGoOn() const {
    return scheduler->WantsFrames() || tweens->Busy() || pointer->Busy() || scenes->Busy() || stage->Busy();
}

void Engine::RunFrame(double deltaTime) {
    time = {time.now + deltaTime, deltaTime, time.count + 1};

    scenes->Step();
    scheduler->RunActivityHooks();
    scheduler->RunStarts();
    for (unsteppedTime += deltaTime; unsteppedTime >= Time::FixedStep; unsteppedTime -= Time::FixedStep)
        scheduler->RunFixedStep();
    pointer->BeginFrame();
    scheduler->RunFrame();
    scheduler->RunRoutines();
    tweens->Step(deltaTime);
    onFrame.Emit();
    scheduler->RunLateFrame();
    stage->Sync();
    scheduler->DeleteDestroyed();
}

double Time::Now() {
    return Engine::Current().GameTime();
}

float Time::Delta() {
    return static_cast<float>(Engine::Current().Time().delta);
}

std::uint64_t Time::Frame() {
    return Engine::Current().Time().count;
}

} // namespace engine
