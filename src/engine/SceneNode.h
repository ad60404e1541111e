#pragma once

// A world object as templates build it. QML knows it as `Node`; by itself it is an anchor or a group and
// draws nothing.

#include "engine/WorldNode.h"

#include <QQmlListProperty>

namespace engine {

class SceneNode : public WorldNode {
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

signals:
    void laidOut();

private:
    float LocalX() const { return LocalPosition().x(); }
    float LocalY() const { return LocalPosition().y(); }
    float LocalAngle() const { return LocalEuler().z(); }
    double UniformScale() const { return Scale().x(); }
    void SetLocalX(float x);
    void SetLocalY(float y);
    void SetLocalAngle(float degrees);
    QQmlListProperty<QObject> Data();
};

} // namespace engine
