/*
 * Folds the created, enabled and ending flags and the node's activity into one running state, and
 * calls the enable and disable hooks when that state flips. Begin, SetComponentEnabled and End all
 * go through Refresh for this. Started routines are listed so that they can be stopped once the
 * node is inactive.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/Templates.h"
#include "engine/TweenRunner.h"

#include <QQmlProperty>

namespace engine {

namespace {

Routine Delayed(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    core::Call(action);
}

std::logic_error MissingProperty(QObject& object, const char* name) {
    return std::logic_error(TemplateOf(object).toStdString() + ": " + object.metaObject()->className() +
                            " has no usable property '" + name + "'");
}

} // namespace

NodeRef::NodeRef(const Component* component) : node(component ? &component->node : nullptr) {}

void Component::KeepTheLoopAwake(bool on) {
    if (!std::exchange(keepsLoopAwake, on) && on && running)
        Engine::Current().WakeUp();
}

void Component::SetComponentEnabled(bool on) {
    enabled = on;
    Refresh();
}

RoutineHandle Component::Start(Routine routine) {
    if (ending || !node.IsActive())
        return {};
    // Drops finished handles at each start, or the list would keep growing until the next
    // StopAllRoutines.
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before it runs, since its first step may already deactivate this component.
    return Engine::Current().Schedule().Start(std::move(routine), Token(), routines);
}

RoutineHandle Component::After(double seconds, std::function<void()> action) {
    return Start(Delayed(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    // The list is emptied first, so the loop walks its own copy even if stopping a routine leads
    // back here.
    for (const RoutineHandle& routine : std::exchange(routines, {}))
        routine.Stop();
}

void Component::KillOwnTweens() {
    Engine::Current().Tweens().KillOwnedBy(*this);
}

QVariant Component::Property(const char* name) const {
    QVariant value = node.Object().property(name);
    if (!value.isValid())
        throw MissingProperty(node.Object(), name);
    return value;
}

void Component::SetProperty(const char* name, const QVariant& value) {
    if (!QQmlProperty::write(&node.Object(), QLatin1String(name), value))
        throw MissingProperty(node.Object(), name);
}

Binding Component::Bind(const QString& id) const {
    Node* found = Node::From(FindById(node.Object(), id));
    if (!found)
        throw std::logic_error(
            (TemplateOf(node.Object()) + " has no node or item '" + id + "'").toStdString());
    found->SetName(id);
    return {found, id};
}

Binding Component::BindOptional(const QString& id) const {
    return {Node::From(FindById(node.Object(), id)), id};
}

Binding Component::BindSelf() const {
    return {&node, node.Name()};
}

std::vector<Binding> Component::BindNumbered(const QString& prefix) const {
    const auto exists = [&](int number) { return FindById(node.Object(), prefix + QString::number(number)); };
    std::vector<Binding> bindings;
    // Without a number 0 the count starts at 1, and Bind throws if that is missing too, so the
    // result is never empty. The first gap ends it: with numbers 1, 2 and 4 present, only 1 and 2
    // are bound.
    int number = exists(0) ? 0 : 1;
    do
        bindings.push_back(Bind(prefix + QString::number(number)));
    while (exists(++number));
    return bindings;
}

void Component::Begin() {
    OnCreated();
    // Set after the hook, so a change of the enabled flag inside OnCreated cannot fire OnEnabled
    // early.
    created = true;
    Refresh();
}

void Component::Refresh() {
    const bool nodeActive = !ending && node.IsActive();
    if (!nodeActive)
        StopAllRoutines();
    const bool shouldRun = created && enabled && nodeActive;
    // The new state is stored before a hook runs, so a hook that leads back to Refresh is compared
    // with that state.
    if (std::exchange(running, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        if (!started)
            Engine::Current().Schedule().AwaitFirstFrame(*this);
        else
            Engine::Current().WakeUp();
        OnEnabled();
    } else {
        OnDisabled();
    }
}

void Component::End() {
    // Set first, so that Refresh stops the routines and calls OnDisabled, if the component was
    // running, before OnDestroyed. Start refuses from here on.
    ending = true;
    Refresh();
    OnDestroyed();
    Expire();
}

} // namespace engine
