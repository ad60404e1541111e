/*
 * Carries out what all nodes share: attaching components, running their hooks and tearing a tree
 * down. Destroy ends the hooks down the tree first, then takes the node out of its parent, and
 * leaves the deletion until after the frame.
 */
#include "engine/Node.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/ItemNode.h"
#include "engine/Scheduler.h"
#include "engine/TweenRunner.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    Expire();
}

Node* Node::From(QObject* object) {
    if (auto* item = qobject_cast<QQuickItem*>(object))
        return &ItemNode::For(*item);
    return qobject_cast<Node*>(object);
}

void Node::KillTweens() {
    Engine::Current().Tweens().KillTargeting(*this);
}

void Node::Destroy() {
    if (destroying)
        return;
    ExpireTree();
    Detach();
    Engine::Current().Schedule().DeleteAfterFrame(Object());
}

void Node::ExpireTree() {
    // Set before the hooks run, so that a hook that calls Destroy on this node returns at once.
    destroying = true;
    // Parents first, so that a component's last hooks still find the children it refers to.
    for (std::size_t index = 0; index < components.size(); ++index)
        components[index]->End();
    for (Node* child : ExistingChildren())
        if (!child->destroying)
            child->ExpireTree();
    Expire();
}

void Node::Attach(std::unique_ptr<Component> component) {
    components.push_back(std::move(component));
    components.back()->Begin();
}

void Node::NoteActivityChange() {
    if (!components.empty() && !destroying)
        Engine::Current().Schedule().NoteActivityChange(*this);
}

void Node::RefreshComponents() {
    // Indexed, since a hook that attaches a component may reallocate the vector.
    for (std::size_t index = 0; index < components.size(); ++index)
        components[index]->Refresh();
}

} // namespace engine
