#pragma once

// The node of a QML item inside a canvas, made when code first refers to the item. Position, rotation and
// scale are applied on top of the item's layout, so anchors and layouts go on working.

#include "engine/Node.h"

#include <QQuickItem>

namespace engine {

class ItemTransform;

class ItemNode : public Node {
    Q_OBJECT

public:
    ~ItemNode() override;

    static ItemNode& For(QQuickItem& item);
    // Appends the nearest nodes that already exist below an item.
    static void CollectNearest(const QQuickItem& item, std::vector<Node*>& nodes);

    QQuickItem& Item() const { return item; }
    QObject& Object() override { return item; }

    Node* Parent() const override;
    std::vector<Node*> Children() const override;
    void SetParent(Node& parent) override;
    void SetSiblingIndex(int index) override;

    void SetActive(bool active) override;
    bool ActiveSelf() const override;
    bool IsActive() const override { return item.isVisible(); }

    Vec3 Position() const override;
    void SetPosition(Vec3 position) override;

    float Alpha() const override { return static_cast<float>(item.opacity()); }
    void SetAlpha(float alpha) override { item.setOpacity(alpha); }

private:
    explicit ItemNode(QQuickItem& item);

    void OnTransformChanged() override;
    void Detach() override;
    std::vector<Node*> ExistingChildren() const override;
    void SyncCanvas() const;

    QQuickItem& item;
    ItemTransform* transform = nullptr;
    // Qt tells only whether an item shows, so under a hidden parent this is the last state known.
    mutable bool activeSelf = true;
};

// Puts an item under an item node or a canvas.
void AdoptItem(Node& parent, QQuickItem& item);

} // namespace engine
