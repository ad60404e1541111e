/*
 * Gives QML items their nodes, one for each item, found again through a shared map from item to
 * node. For makes a node at the first request, and the item then owns it. World positions pass
 * through the stage's window coordinates, while the local position, rotation and scale end up in a
 * transform on the item.
 */
#include "engine/ItemNode.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/ItemTransform.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"

namespace engine {

namespace {

std::unordered_map<const QQuickItem*, ItemNode*>& Nodes() {
    static std::unordered_map<const QQuickItem*, ItemNode*> nodes;
    return nodes;
}

ItemNode* Existing(const QQuickItem* item) {
    const auto found = Nodes().find(item);
    return found == Nodes().end() ? nullptr : found->second;
}

} // namespace

ItemNode::ItemNode(QQuickItem& item) : item(item) {
    setParent(&item);
    Nodes()[&item] = this;
    // Reads the item's own state now, while a visible parent still lets it be told; the qualified
    // name makes this a plain, non-virtual call.
    ItemNode::ActiveSelf();
    connect(&item, &QQuickItem::visibleChanged, this, &ItemNode::NoteActivityChange);
}

ItemNode::~ItemNode() {
    // The map is keyed by address, so an entry left behind could give a later item at the same
    // address a dead node.
    Nodes().erase(&item);
}

ItemNode& ItemNode::For(QQuickItem& item) {
    ItemNode* node = Existing(&item);
    return node ? *node : *new ItemNode(item);
}

void ItemNode::CollectNearest(const QQuickItem& item, std::vector<Node*>& nodes) {
    for (const QQuickItem* child : item.childItems()) {
        // Stops at the first node on each branch. Items without a node are looked through, and
        // what lies below a found node is left to that node.
        if (ItemNode* node = Existing(child))
            nodes.push_back(node);
        else
            CollectNearest(*child, nodes);
    }
}

Node* ItemNode::Parent() const {
    if (Canvas* canvas = Canvas::Owning(item.parentItem()))
        return canvas;
    return Node::From(item.parentItem());
}

std::vector<Node*> ItemNode::Children() const {
    std::vector<Node*> nodes;
    for (QQuickItem* child : item.childItems())
        nodes.push_back(&For(*child));
    return nodes;
}

std::vector<Node*> ItemNode::ExistingChildren() const {
    std::vector<Node*> nodes;
    CollectNearest(item, nodes);
    return nodes;
}

void AdoptItem(Node& parent, QQuickItem& item) {
    if (auto* itemNode = qobject_cast<ItemNode*>(&parent)) {
        // The first call hands over ownership, the second decides where the item is drawn.
        item.setParent(&itemNode->Item());
        item.setParentItem(&itemNode->Item());
    } else {
        // The cast is unchecked: a parent that is not an item node must be a SceneNode.
        static_cast<SceneNode&>(parent).Adopt(item);
    }
}

void ItemNode::SetParent(Node& parent) {
    const ActivityBatch batch;
    AdoptItem(parent, item);
    SetLocalPosition({});
}

void ItemNode::SetSiblingIndex(int index) {
    if (!item.parentItem())
        return;
    QList<QQuickItem*> others = item.parentItem()->childItems();
    // The index counts among the other siblings. Moving A to 1 in A, B, C leaves B, C and puts A
    // before C, giving B, A, C. Too large an index means last, a negative one first.
    others.removeOne(&item);
    if (others.isEmpty())
        return;
    if (index >= others.size())
        item.stackAfter(others.constLast());
    else
        item.stackBefore(others.at(std::max(index, 0)));
}

void ItemNode::SetActive(bool active) {
    const ActivityBatch batch;
    // Stored directly, because under a hidden parent the item reports itself invisible whatever
    // was asked for.
    activeSelf = active;
    item.setVisible(active);
}

bool ItemNode::ActiveSelf() const {
    if (!item.parentItem() || item.parentItem()->isVisible())
        activeSelf = item.isVisible();
    return activeSelf;
}

void ItemNode::SyncCanvas() const {
    for (const QQuickItem* above = &item; above; above = above->parentItem())
        if (Canvas* canvas = Canvas::Owning(above))
            return canvas->Sync();
}

Vec3 ItemNode::Position() const {
    SyncCanvas();
    return Engine::Current().GetStage().ToWorld(item.mapToScene({item.width() / 2, item.height() / 2}));
}

void ItemNode::SetPosition(Vec3 position) {
    const QQuickItem* parent = item.parentItem();
    if (!parent)
        return;
    const Stage& stage = Engine::Current().GetStage();
    // Position also syncs the canvas, so this has to come before the parent's transform is read.
    const QPointF from = stage.ToWindow(Position());
    bool hasArea = false;
    const QTransform toParent = parent->itemTransform(nullptr, nullptr).inverted(&hasArea);
    if (!hasArea)
        return;
    // Both points are taken into the parent's coordinates, and only their difference is added to
    // the local position. Item y grows downwards and local y upwards, so a shift of (10, 20) adds
    // (10, -20). A parent without an inverse transform, such as one scaled to zero, leaves the
    // position alone.
    const QPointF shift = toParent.map(stage.ToWindow(position)) - toParent.map(from);
    SetLocalPosition(LocalPosition() + Vec(shift.x(), -shift.y()));
}

void ItemNode::OnTransformChanged() {
    if (!transform) {
        transform = new ItemTransform(item);
        connect(&item, &QQuickItem::widthChanged, transform, &ItemTransform::Refresh);
        connect(&item, &QQuickItem::heightChanged, transform, &ItemTransform::Refresh);
    }
    QMatrix4x4 local;
    // Each call multiplies from the right, so a point is scaled first, then rotated, then moved.
    local.translate(LocalPosition());
    local.rotate(LocalRotation());
    local.scale(Scale());
    transform->Set(ItemTransform::Flatten(local, 1));
}

void ItemNode::Detach() {
    item.setVisible(false);
    // Without this owner, deleting the former parent object no longer deletes the item along with
    // it.
    item.setParent(nullptr);
    // Leaving the parent would re-evaluate bindings such as `width: parent.width` against null, so the item
    // stays among its siblings, hidden, until it is deleted.
}

} // namespace engine
