#pragma once

// A world object's place in the tree: its parent and children, whether it is active, and its real 3D
// transform and opacity in the world. SceneNode adds what templates build it with.

#include "engine/Node.h"

#include <QMatrix4x4>

namespace engine {

class WorldNode : public Node {
    Q_OBJECT

public:
    ~WorldNode() override;

    Node* Parent() const override { return parentNode; }
    std::vector<Node*> Children() const override;
    void SetParent(Node& parent) override;
    void SetSiblingIndex(int index) override;

    void SetActive(bool active) override;
    bool ActiveSelf() const override { return activeSelf; }
    bool IsActive() const override { return activeInTree; }

    Vec3 Position() const override;
    void SetPosition(Vec3 position) override;
    const QMatrix4x4& WorldMatrix() const;
    // The scale on each own axis, with those of all ancestors.
    Vec3 WorldScale() const;
    // A world point in this node's frame. An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 point) const;

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override;

protected:
    WorldNode() = default;

    float WorldAlpha() const;
    // Puts this node under another world object, or under none, where its local transform puts it.
    void Link(WorldNode* parent);

    void OnTransformChanged() override;
    void Detach() override;
    virtual void OnWorldChanged() {}
    virtual void OnActivityChanged() {}
    // Draws this node's pictures over others of the same layer and order.
    virtual void Raise();

private:
    void RefreshActivity();

    WorldNode* parentNode = nullptr;
    std::vector<WorldNode*> childNodes;
    mutable QMatrix4x4 world;
    mutable bool worldStale = true;
    float alpha = 1;
    bool activeSelf = true;
    bool activeInTree = true;
};

} // namespace engine
