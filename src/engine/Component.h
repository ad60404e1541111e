#pragma once

// Behaviour attached to a node. A component names its template and binds what it needs from it by id:
//
//     class Seat : public Component {
//     public:
//         static constexpr auto Template = "table/objects/Seat.qml";
//         using Component::Component;
//
//     private:
//         void OnCreated() override { buttonSit->onClick.Set(this, [this] { Sit(); }); }
//
//         Ref<Button> buttonSit = Bind("buttonSit");
//         Ref<StepperText> playerChips = Bind("playerChips");   // attaches that component to that item
//     };

#include "core/Signal.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

#include <QVariant>

namespace engine {

// A node found by id, on its way to becoming a reference to that node or to a component on it.
class Binding {
public:
    Binding(Node* node, QString where) : node(node), where(std::move(where)) {}

    template <class T>
    operator Ref<T>() const {
        if (!node)
            return {};
        if constexpr (std::derived_from<T, Node>) {
            if (T* typed = dynamic_cast<T*>(node))
                return typed;
            throw std::logic_error(where.toStdString() + " is of another type than its reference");
        } else {
            return node->GetOrAdd<T>();
        }
    }

private:
    Node* node;
    QString where;
};

// Gives a component class a static `Instance`: the one created last, for as long as it lives.
template <class T>
class Single {
public:
    using SingleType = T;
    static inline Ref<T> Instance;
};

class Component : public core::Trackable {
public:
    explicit Component(Node& node) : node(node) {}

    Node& node;

    void SetActive(bool active) { node.SetActive(active); }
    bool IsActive() const { return node.IsActive(); }
    Vec3 Position() const { return node.Position(); }

    // A disabled component gets no frames; its node, routines and tweens are not affected.
    bool Enabled() const { return enabled; }
    void SetComponentEnabled(bool on);

    // Runs a routine up to its first wait. It ends when the node is deactivated, and does not start while
    // the node is inactive.
    RoutineHandle Start(Routine routine);
    // Calls back after a wait, on the same terms as a routine.
    RoutineHandle After(double seconds, std::function<void()> action);
    void StopAllRoutines();

    // Tweens end with this component or with their target, whichever goes first.
    Animator Animate(NodeRef target) { return {*this, target.node}; }
    Animator Animate() { return {*this, &node}; }
    Sequence NewSequence() { return Sequence(*this); }
    // Ends the tweens that this component started; Node::KillTweens ends those that move a node.
    void KillOwnTweens();

    // A property of the node's QML object, for values that a template sets or shows.
    QVariant Property(const char* name) const;
    void SetProperty(const char* name, const QVariant& value);

protected:
    // A running component with frame hooks keeps the loop going, unless it says otherwise: one whose hooks
    // only answer input, or work whose arrival wakes the loop (Engine::WakeUp), lets it rest.
    void KeepTheLoopAwake(bool on);

    // The object with this id in the node's own template, or else in the template that the node stands in.
    // A missing id is an error that names file and id.
    Binding Bind(const QString& id) const;
    Binding BindOptional(const QString& id) const;
    // The objects prefix0, prefix1, ... (or from prefix1) as far as they go.
    template <class T>
    std::vector<Ref<T>> BindAll(const QString& prefix) const {
        std::vector<Ref<T>> bound;
        for (const Binding& binding : BindNumbered(prefix))
            bound.push_back(binding);
        return bound;
    }
    // This component's own node, as in `Ref<Label> text = BindSelf();`.
    Binding BindSelf() const;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Before the first frame in which the component is active.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class Node;
    friend class Scheduler;

    // Reaching one of these defaults takes the component off that list for good.
    virtual void OnFixedStep() { wantsFixedStep = false; }
    virtual void OnFrame() { wantsFrame = false; }
    virtual void OnLateFrame() { wantsLateFrame = false; }

    std::vector<Binding> BindNumbered(const QString& prefix) const;
    void Begin();
    void Refresh();
    void End();

    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool ending = false;
    bool wantsFixedStep = true;
    bool wantsFrame = true;
    bool wantsLateFrame = true;
    bool keepsLoopAwake = true;
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (requires { typename T::SingleType; })
        T::SingleType::Instance = &added;
    Attach(std::move(component));
    return added;
}

template <class T>
T* Node::Get() const {
    for (const auto& component : components)
        if (T* typed = dynamic_cast<T*>(component.get()))
            return typed;
    return nullptr;
}

template <class T>
T& Node::GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
}

} // namespace engine
