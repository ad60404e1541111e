/*
 * Keeps a tree of world objects whose transform, alpha and activity derive from their parents.
 * Changes to the tree go through Link, which updates both the child lists and the QObject parents.
 * Transform changes mark a whole subtree stale at once, while matrices are rebuilt only when read.
 * Activity is pushed down and stops at nodes whose state stays the same.
 */
#include "engine/WorldNode.h"

#include "engine/Scheduler.h"

namespace engine {

namespace {

// Divides axis by axis, and takes the fallback on an axis where the divisor is almost zero.
Vec3 DivideWherePossible(Vec3 value, Vec3 divisor, Vec3 fallback) {
    constexpr float nothing = 1e-8f;
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) > nothing ? value[axis] / divisor[axis] : fallback[axis];
    return value;
}

} // namespace

WorldNode::~WorldNode() {
    // QObject's destructor deletes the children after this one has run. With their parent cleared,
    // they do not reach back into a list that is already gone.
    for (WorldNode* child : childNodes)
        child->parentNode = nullptr;
    if (parentNode)
        std::erase(parentNode->childNodes, this);
}

std::vector<Node*> WorldNode::Children() const {
    return {childNodes.begin(), childNodes.end()};
}

// Leaves the local values alone, so the node moves in the world unless the caller corrects it, as
// SetParent does. A null parent makes it a root.
void WorldNode::Link(WorldNode* parent) {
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

void WorldNode::SetParent(Node& parent) {
    auto* target = qobject_cast<WorldNode*>(&parent);
    if (!target)
        throw std::logic_error("a world object cannot go under an item");
    if (target == parentNode)
        return;

    const ActivityBatch batch;
    // The world values must be read before Link, while they still follow from the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Link(target);
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 2 under a parent of 4 becomes a local 0.5. Where the parent's scale is
    // zero, the local scale is kept.
    SetScale(DivideWherePossible(scale, target->WorldScale(), Scale()));
}

void WorldNode::SetSiblingIndex(int index) {
    if (!parentNode)
        return;
    auto& siblings = parentNode->childNodes;
    std::erase(siblings, this);
    // The index counts places after this node has been taken out: moving A to 1 in A, B, C gives
    // B, A, C. Out-of-range values go to the nearest end.
    const auto place = siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
    std::for_each(place, siblings.end(), [](WorldNode* sibling) { sibling->Raise(); });
}

void WorldNode::Raise() {
    for (WorldNode* child : childNodes)
        child->Raise();
}

void WorldNode::SetActive(bool active) {
    const ActivityBatch batch;
    activeSelf = active;
    RefreshActivity();
}

void WorldNode::RefreshActivity() {
    const bool active = activeSelf && (!parentNode || parentNode->activeInTree);
    // An unchanged node ends the descent, since its children depend only on it and on their own
    // flags.
    if (std::exchange(activeInTree, active) == active)
        return;
    NoteActivityChange();
    OnActivityChanged();
    for (WorldNode* child : childNodes)
        child->RefreshActivity();
}

void WorldNode::Detach() {
    // Cleared before Link, because a root that is active in itself would count as active in the
    // tree.
    activeSelf = false;
    Link(nullptr);
}

Vec3 WorldNode::Position() const {
    return WorldMatrix().column(3).toVector3D();
}

void WorldNode::SetPosition(Vec3 position) {
    SetLocalPosition(parentNode ? parentNode->ToLocal(position) : position);
}

const QMatrix4x4& WorldNode::WorldMatrix() const {
    // The flag is cleared on reading, and OnTransformChanged sets it again. The order below means
    // that a point is scaled first, then rotated, then moved.
    if (std::exchange(worldStale, false)) {
        world = parentNode ? parentNode->WorldMatrix() : QMatrix4x4();
        world.translate(LocalPosition());
        if (!LocalRotation().isIdentity())
            world.rotate(LocalRotation());
        world.scale(Scale());
    }
    return world;
}

Vec3 WorldNode::WorldScale() const {
    return parentNode ? parentNode->WorldScale() * Scale() : Scale();
}

Vec3 WorldNode::ToLocal(Vec3 point) const {
    // Undoes the parents first, then this node's move, rotation and scale. For a root at x 3 with
    // scale 2 and no rotation, x 7 becomes 2. An axis of zero scale gives 0.
    const Vec3 inParent = parentNode ? parentNode->ToLocal(point) : point;
    return DivideWherePossible(LocalRotation().conjugated().rotatedVector(inParent - LocalPosition()),
                               Scale(), {});
}

void WorldNode::SetAlpha(float value) {
    // Alpha travels the same path as the transform, because descendants multiply it into their
    // own.
    if (std::exchange(alpha, value) != value)
        OnTransformChanged();
}

float WorldNode::WorldAlpha() const {
    return parentNode ? parentNode->WorldAlpha() * alpha : alpha;
}

void WorldNode::OnTransformChanged() {
    // Set before OnWorldChanged, so that a matrix read there is rebuilt. The descent does not stop
    // at nodes already stale, so descendants are told of each change.
    worldStale = true;
    OnWorldChanged();
    for (WorldNode* child : childNodes)
        child->OnTransformChanged();
}

} // namespace engine
