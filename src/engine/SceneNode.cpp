/*
 * Lets templates nest world objects and set their layout. Children written inside a node reach
 * Adopt through the default list property, and the setters for x, y and angle announce each change
 * with `laidOut`.
 */
#include "engine/SceneNode.h"

#include <QQuickItem>

namespace engine {

void SceneNode::Adopt(QObject& child) {
    if (qobject_cast<QQuickItem*>(&child))
        throw std::logic_error(std::string("an item needs a Canvas above it: ") +
                               child.metaObject()->className());
    if (auto* node = qobject_cast<SceneNode*>(&child))
        node->Link(this);
}

QQmlListProperty<QObject> SceneNode::Data() {
    const auto append = [](QQmlListProperty<QObject>* list, QObject* child) {
        static_cast<SceneNode*>(list->object)->Adopt(*child);
    };
    // Only appending is supported; the list cannot be counted, read or cleared.
    return {this, nullptr, append, nullptr, nullptr, nullptr};
}

void SceneNode::SetLocalX(float x) {
    SetLocalPosition({x, LocalY(), LocalPosition().z()});
    emit laidOut();
}

void SceneNode::SetLocalY(float y) {
    SetLocalPosition({LocalX(), y, LocalPosition().z()});
    emit laidOut();
}

void SceneNode::SetLocalAngle(float degrees) {
    // Also sets the turns about x and y back to zero.
    SetLocalEuler({0, 0, degrees});
    emit laidOut();
}

} // namespace engine
