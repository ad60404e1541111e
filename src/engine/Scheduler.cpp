/*
 * Work waits in lists until the matching step of a frame drains it, and each call that adds work
 * wakes the engine. A component goes from the unstarted list into the three hook lists, where Run
 * later drops it if its flag is off. Hooks may queue more work while a list is being drained, so
 * the queues are swapped out before they are walked.
 */
#include "engine/Scheduler.h"

#include "engine/Engine.h"
#include "engine/RunningRoutine.h"

namespace engine {

void Scheduler::AwaitFirstFrame(Component& component) {
    unstarted.emplace_back(component);
    Engine::Current().WakeUp();
}

void Scheduler::NoteActivityChange(Node& node) {
    changed.emplace_back(node);
    Engine::Current().WakeUp();
}

void Scheduler::DeleteAfterFrame(QObject& object) {
    destroyed.emplace_back(&object);
    Engine::Current().WakeUp();
}

bool Scheduler::WantsFrames() const {
    if (!unstarted.empty() || !changed.empty() || !destroyed.empty())
        return true;
    const auto keepsAwake = [](const Ref<Component>& ref) {
        const Component* component = ref;
        return component && component->running && component->keepsLoopAwake;
    };
    return std::ranges::any_of(fixedStep, keepsAwake) || std::ranges::any_of(frame, keepsAwake) ||
           std::ranges::any_of(lateFrame, keepsAwake);
}

std::optional<double> Scheduler::NextRoutineDue() const {
    std::optional<double> due;
    for (const auto& routine : routines)
        if (routine->IsRunning())
            due = std::min(due.value_or(routine->WakeTime()), routine->WakeTime());
    return due;
}

RoutineHandle Scheduler::Start(Routine routine, core::LifeToken owner,
                               std::vector<RoutineHandle>& ownersList) {
    // The routine is listed here and with its owner before its first Resume, which happens inside
    // this call. One that ends at once stays listed until RunRoutines next erases it.
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), std::move(owner));
    routines.push_back(running);
    ownersList.emplace_back(running);
    running->Resume();
    Engine::Current().WakeUp();
    return RoutineHandle(running);
}

void Scheduler::RunActivityHooks() {
    if (changed.empty())
        return;
    for (const Ref<Node>& node : std::exchange(changed, {}))
        if (node)
            node->RefreshComponents();
}

void Scheduler::RunStarts() {
    // Starts queued by an OnStart run in this same call, since the loop goes on until the queue
    // stays empty.
    while (!unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            // A component queued twice starts once. One that isn't running leaves the queue with
            // its started flag untouched.
            if (!component || !component->running || std::exchange(component->started, true))
                continue;
            for (Components* list : {&fixedStep, &frame, &lateFrame})
                list->push_back(component);
            component->OnStart();
        }
    }
}

void Scheduler::Run(Components& components, void (Component::*hook)(), bool Component::*wanted) {
    for (const Ref<Component>& ref : components)
        if (Component* component = ref; component && component->running)
            (component->*hook)();
    // Pruning waits until the hooks have run, because a hook may change the flag. A component that
    // is merely not running keeps its place while its flag is set.
    std::erase_if(components, [wanted](const Ref<Component>& ref) { return !ref || !(*ref.*wanted); });
}

void Scheduler::RunRoutines() {
    // By index: a routine may start others.
    for (std::size_t index = 0; index < routines.size(); ++index)
        if (RunningRoutine& routine = *routines[index]; routine.IsDue())
            routine.Resume();
    // Finished routines go only after the loop, so that indexes stay valid during it.
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

void Scheduler::DeleteDestroyed() {
    // A destructor may queue further objects. One already deleted, by its parent or through a
    // second entry, reads as null, and deleting null does nothing.
    while (!destroyed.empty())
        for (const QPointer<QObject>& object : std::exchange(destroyed, {}))
            delete object;
}

ActivityBatch::ActivityBatch() : scheduler(Engine::Current().Schedule()) {
    ++scheduler.openBatches;
}

ActivityBatch::~ActivityBatch() noexcept(false) {
    // With nested batches only the outermost, which brings the count back to zero, runs the hooks.
    if (--scheduler.openBatches == 0)
        scheduler.RunActivityHooks();
}

} // namespace engine
