/*
 * Keeps an item on the stage in line with its scene node. A change in the world only marks the
 * drawable stale and notes it with the stage once, and Sync later writes position, opacity and
 * matrix together. Sorting reaches the item at once, with the layer as its parent item and the
 * order as its z.
 */
#include "engine/Drawable.h"

#include "engine/Engine.h"
#include "engine/ItemTransform.h"
#include "engine/Stage.h"

namespace engine {

Drawable::Drawable(QQuickItem* drawn, EnumOrderLayer layer)
    : item(drawn), transform(new ItemTransform(*drawn)), sortingLayer(layer) {
    item->setParent(this);
    item->setParentItem(&Engine::Current().GetStage().Layer(layer));
    ApplySorting();
    Drawable::OnWorldChanged();
}

Drawable::~Drawable() {
    Expire();
}

void Drawable::SetSortingLayer(EnumOrderLayer layer) {
    if (std::exchange(sortingLayer, layer) != layer)
        item->setParentItem(&Engine::Current().GetStage().Layer(layer));
    ApplySorting();
}

void Drawable::SetSortingOrder(int order) {
    sortingOrder = order;
    ApplySorting();
}

double Drawable::Depth() const {
    constexpr double ordersPerLayer = 1e6;
    // CardTable is 1, so order 5 there gives 1000005. Layers stay apart while orders differ by
    // less than a million.
    return static_cast<int>(sortingLayer) * ordersPerLayer + sortingOrder;
}

void Drawable::ApplySorting() {
    item->setZ(sortingOrder);
    emit sortingChanged();
}

void Drawable::OnWorldChanged() {
    if (!std::exchange(stale, true))
        Engine::Current().GetStage().NoteChanged(*this);
}

void Drawable::OnActivityChanged() {
    // Synced before it is shown, so the item does not appear at an outdated place.
    Sync();
    item->setVisible(IsActive());
}

void Drawable::Raise() {
    if (QQuickItem* last = item->parentItem()->childItems().constLast(); last != item)
        item->stackAfter(last);
    SceneNode::Raise();
}

void Drawable::Sync() {
    if (!std::exchange(stale, false))
        return;
    QTransform flat = ItemTransform::Flatten(WorldMatrix(), PixelsPerUnit);
    Adjust(flat);
    item->setPosition({(StageWidth - item->width()) / 2, (StageHeight - item->height()) / 2});
    item->setOpacity(WorldAlpha());
    transform->Set(flat);
}

} // namespace engine
