#pragma once

// A world object that draws: it owns one item on the flat stage, centred on the node and sorted by layer
// and order.

#include "engine/EnumOrderLayer.h"
#include "engine/SceneNode.h"

#include <QQuickItem>

namespace engine {

class ItemTransform;

class Drawable : public SceneNode {
    Q_OBJECT
    Q_PROPERTY(
        engine::EnumOrderLayer sortingLayer READ SortingLayer WRITE SetSortingLayer NOTIFY sortingChanged)
    Q_PROPERTY(int sortingOrder READ SortingOrder WRITE SetSortingOrder NOTIFY sortingChanged)

public:
    ~Drawable() override;

    EnumOrderLayer SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(EnumOrderLayer layer);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);
    // Greater in front: the layer first, then the order in it.
    double Depth() const;

    QQuickItem& Item() const { return *item; }
    // Brings the item up to date with the node. The stage does this after every frame.
    void Sync();

signals:
    void sortingChanged();

protected:
    Drawable(QQuickItem* drawn, EnumOrderLayer layer);

    void OnWorldChanged() override;
    void OnActivityChanged() override;
    void Raise() override;
    // The last word on the flattened matrix.
    virtual void Adjust(QTransform&) {}

private:
    void ApplySorting();

    QQuickItem* item;
    ItemTransform* transform;
    EnumOrderLayer sortingLayer;
    int sortingOrder = 0;
    bool stale = false;
};

} // namespace engine
