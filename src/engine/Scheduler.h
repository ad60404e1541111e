#pragma once

// Decides when the hooks of components and the steps of routines run. Engine-internal.

#include "engine/Component.h"

#include <QPointer>

#include <optional>

namespace engine {

class Scheduler {
public:
    void AwaitFirstFrame(Component& component);
    RoutineHandle Start(Routine routine, core::LifeToken owner, std::vector<RoutineHandle>& ownersList);
    void NoteActivityChange(Node& node);
    void DeleteAfterFrame(QObject& object);

    // Whether the next frame has work already: a running component that wants every frame, or hooks,
    // starts or deletions that wait.
    bool WantsFrames() const;
    // The game time at which the first waiting routine is due, if any routine runs.
    std::optional<double> NextRoutineDue() const;

    // The steps of a frame, in order.
    void RunActivityHooks();
    void RunStarts();
    void RunFixedStep() { Run(fixedStep, &Component::OnFixedStep, &Component::wantsFixedStep); }
    void RunFrame() { Run(frame, &Component::OnFrame, &Component::wantsFrame); }
    void RunRoutines();
    void RunLateFrame() { Run(lateFrame, &Component::OnLateFrame, &Component::wantsLateFrame); }
    void DeleteDestroyed();

private:
    friend class ActivityBatch;
    using Components = std::vector<Ref<Component>>;

    static void Run(Components& components, void (Component::*hook)(), bool Component::*wanted);

    Components unstarted;
    Components fixedStep;
    Components frame;
    Components lateFrame;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<Ref<Node>> changed;
    std::vector<QPointer<QObject>> destroyed;
    int openBatches = 0;
};

// Holds back the enabled and disabled hooks while the tree is being changed, and runs them afterwards.
class ActivityBatch {
public:
    ActivityBatch();
    ActivityBatch(const ActivityBatch&) = delete;
    ActivityBatch& operator=(const ActivityBatch&) = delete;
    ~ActivityBatch() noexcept(false);

private:
    Scheduler& scheduler;
};

} // namespace engine
