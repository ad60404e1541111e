#include "engine/Drawable.h"

#include "engine/Engine.h"
#include "engine/ItemTransform.h"
#include "engine/Stage.h"

namespace engine {

Drawable::Drawable(QQuickItem* drawn, EnumOrderLayer layer)
    : item(drawn), transform(new ItemTransform(*drawn)), sortingLayer(layer) {
    item->setParent(this);
    item->setParentItem(&Engine::Current().GetStage().World());
    ApplySorting();
    Drawable::OnWorldChanged();
}

Drawable::~Drawable() {
    Expire();
}

void Drawable::SetSortingLayer(EnumOrderLayer layer) {
    sortingLayer = layer;
    ApplySorting();
}

void Drawable::SetSortingOrder(int order) {
    sortingOrder = order;
    ApplySorting();
}

void Drawable::ApplySorting() {
    constexpr double ordersPerLayer = 1e6;
    item->setZ(static_cast<int>(sortingLayer) * ordersPerLayer + sortingOrder);
    emit sortingChanged();
}

void Drawable::OnWorldChanged() {
    if (!std::exchange(stale, true))
        Engine::Current().GetStage().NoteChanged(*this);
}

void Drawable::OnActivityChanged() {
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
