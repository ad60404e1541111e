#pragma once

// A world object: a node with a real 3D transform. QML knows it as `Node`; by itself it is an anchor or a
// group and draws nothing.

#include "engine/Node.h"

#include <QMatrix4x4>
#include <QQmlListProperty>

namespace engine {

class SceneNode : public Node {
    Q_OBJECT
    Q_PROPERTY(float x READ LocalX WRITE SetLocalX NOTIFY laidOut)
    Q_PROPERTY(float y READ LocalY WRITE SetLocalY NOTIFY laidOut)
    // Degrees about z, anticlockwise.
    Q_PROPERTY(float rotation READ LocalAngle WRITE SetLocalAngle NOTIFY laidOut)
    Q_PROPERTY(QVector3D euler READ LocalEuler WRITE SetLocalEuler)
    Q_PROPERTY(double scale READ UniformScale WRITE SetScale)
    Q_PROPERTY(QVector3D scale3d READ Scale WRITE SetScale)
    Q_PROPERTY(float alpha READ Alpha WRITE SetAlpha)
    Q_PROPERTY(bool active READ ActiveSelf WRITE SetActive)
    Q_PROPERTY(QQmlListProperty<QObject> data READ Data)
    Q_CLASSINFO("DefaultProperty", "data")

public:
    SceneNode() = default;
    ~SceneNode() override;

    // A new, empty child that this node owns.
    template <class T = SceneNode>
    T& AddChild(const QString& name = {}) {
        auto* child = new T;
        child->SetName(name);
        Adopt(*child);
        return *child;
    }
    // Takes a newly made node or item as a child, as it was laid out.
    virtual void Adopt(QObject& child);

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

signals:
    void laidOut();

protected:
    float WorldAlpha() const;

    void OnTransformChanged() override;
    void Detach() override;
    virtual void OnWorldChanged() {}
    virtual void OnActivityChanged() {}
    // Draws this node's pictures over others of the same layer and order.
    virtual void Raise();

private:
    float LocalX() const { return LocalPosition().x(); }
    float LocalY() const { return LocalPosition().y(); }
    float LocalAngle() const { return LocalEuler().z(); }
    double UniformScale() const { return Scale().x(); }
    void SetLocalX(float x);
    void SetLocalY(float y);
    void SetLocalAngle(float degrees);
    QQmlListProperty<QObject> Data();

    void Link(SceneNode* parent);
    void RefreshActivity();

    SceneNode* parentNode = nullptr;
    std::vector<SceneNode*> childNodes;
    mutable QMatrix4x4 world;
    mutable bool worldStale = true;
    float alpha = 1;
    bool activeSelf = true;
    bool activeInTree = true;
};

} // namespace engine
