/*
 * Holds QML items in a world object and joins them with its other children, so that both are found
 * as nodes. A change of size is passed on as a world change before `laidOut` is emitted.
 */
#include "engine/Canvas.h"

#include "engine/ItemNode.h"

namespace engine {

Canvas::Canvas() : Drawable(new QQuickItem, EnumOrderLayer::UI) {
    Item().setSize({StageWidth, StageHeight});
}

Canvas* Canvas::Owning(const QQuickItem* item) {
    auto* canvas = item ? qobject_cast<Canvas*>(item->parent()) : nullptr;
    // Adopted items have the canvas as their parent too, so the parent alone doesn't tell its own
    // item.
    return canvas && &canvas->Item() == item ? canvas : nullptr;
}

void Canvas::SetWidth(double pixels) {
    Item().setWidth(pixels);
    OnWorldChanged();
    emit laidOut();
}

void Canvas::SetHeight(double pixels) {
    Item().setHeight(pixels);
    OnWorldChanged();
    emit laidOut();
}

void Canvas::Adopt(QObject& child) {
    if (auto* item = qobject_cast<QQuickItem*>(&child)) {
        // The first parent owns the item, the second makes it visible.
        item->setParent(this);
        item->setParentItem(&Item());
    } else {
        Drawable::Adopt(child);
    }
}

std::vector<Node*> Canvas::Children() const {
    std::vector<Node*> nodes = Drawable::Children();
    for (QQuickItem* item : Item().childItems())
        nodes.push_back(&ItemNode::For(*item));
    return nodes;
}

std::vector<Node*> Canvas::ExistingChildren() const {
    std::vector<Node*> nodes = Drawable::Children();
    ItemNode::CollectNearest(Item(), nodes);
    return nodes;
}

} // namespace engine
