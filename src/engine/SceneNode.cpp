#include "engine/SceneNode.h"

#include "engine/Scheduler.h"

#include <QQuickItem>

namespace engine {

namespace {

Vec3 DivideWherePossible(Vec3 value, Vec3 divisor, Vec3 fallback) {
    constexpr float nothing = 1e-8f;
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) > nothing ? value[axis] / divisor[axis] : fallback[axis];
    return value;
}

} // namespace

SceneNode::~SceneNode() {
    for (SceneNode* child : childNodes)
        child->parentNode = nullptr;
    if (parentNode)
        std::erase(parentNode->childNodes, this);
}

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
    return {this, nullptr, append, nullptr, nullptr, nullptr};
}

std::vector<Node*> SceneNode::Children() const {
    return {childNodes.begin(), childNodes.end()};
}

void SceneNode::Link(SceneNode* parent) {
    const ActivityBatch batch;
    if (parentNode)
        std::erase(parentNode->childNodes, this);
    parentNode = parent;
    if (parent)
        parent->childNodes.push_back(this);
    setParent(parent);
    OnTransformChanged();
    RefreshActivity();
}

void SceneNode::SetParent(Node& parent) {
    auto* target = qobject_cast<SceneNode*>(&parent);
    if (!target)
        throw std::logic_error("a world object cannot go under an item");
    if (target == parentNode)
        return;

    const ActivityBatch batch;
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Link(target);
    SetPosition(position);
    SetRotation(rotation);
    SetScale(DivideWherePossible(scale, target->WorldScale(), Scale()));
}

void SceneNode::SetSiblingIndex(int index) {
    if (!parentNode)
        return;
    auto& siblings = parentNode->childNodes;
    std::erase(siblings, this);
    const auto place = siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
    std::for_each(place, siblings.end(), [](SceneNode* sibling) { sibling->Raise(); });
}

void SceneNode::Raise() {
    for (SceneNode* child : childNodes)
        child->Raise();
}

void SceneNode::SetActive(bool active) {
    const ActivityBatch batch;
    activeSelf = active;
    RefreshActivity();
}

void SceneNode::RefreshActivity() {
    const bool active = activeSelf && (!parentNode || parentNode->activeInTree);
    if (std::exchange(activeInTree, active) == active)
        return;
    NoteActivityChange();
    OnActivityChanged();
    for (SceneNode* child : childNodes)
        child->RefreshActivity();
}

void SceneNode::Detach() {
    activeSelf = false;
    Link(nullptr);
}

Vec3 SceneNode::Position() const {
    return WorldMatrix().column(3).toVector3D();
}

void SceneNode::SetPosition(Vec3 position) {
    SetLocalPosition(parentNode ? parentNode->ToLocal(position) : position);
}

const QMatrix4x4& SceneNode::WorldMatrix() const {
    if (std::exchange(worldStale, false)) {
        world = parentNode ? parentNode->WorldMatrix() : QMatrix4x4();
        world.translate(LocalPosition());
        if (!LocalRotation().isIdentity())
            world.rotate(LocalRotation());
        world.scale(Scale());
    }
    return world;
}

Vec3 SceneNode::WorldScale() const {
    return parentNode ? parentNode->WorldScale() * Scale() : Scale();
}

Vec3 SceneNode::ToLocal(Vec3 point) const {
    const Vec3 inParent = parentNode ? parentNode->ToLocal(point) : point;
    return DivideWherePossible(LocalRotation().conjugated().rotatedVector(inParent - LocalPosition()),
                               Scale(), {});
}

void SceneNode::SetAlpha(float value) {
    if (std::exchange(alpha, value) != value)
        OnTransformChanged();
}

float SceneNode::WorldAlpha() const {
    return parentNode ? parentNode->WorldAlpha() * alpha : alpha;
}

void SceneNode::OnTransformChanged() {
    worldStale = true;
    OnWorldChanged();
    for (SceneNode* child : childNodes)
        child->OnTransformChanged();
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
    SetLocalEuler({0, 0, degrees});
    emit laidOut();
}

} // namespace engine
