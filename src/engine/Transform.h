#pragma once

// Where a node is, how it is turned and how large it is, in its parent's frame and in the world. The local
// values are kept here; the world ones come through the parent, so each kind of node says how its own
// position maps to the world and what a change of its transform sets off.

#include "engine/Math.h"

namespace engine {

class Transform {
public:
    // In world units. An item's position is that of its centre.
    virtual Vec3 Position() const = 0;
    virtual void SetPosition(Vec3 position) = 0;
    // An item's local position is its offset, in pixels with y up, from where its layout puts it.
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    // Moves along the node's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation().rotatedVector(offset)); }

    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    // Turns about the node's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    // The camera looks along +z, so a node whose forward points the other way has been turned over.
    Vec3 Forward() const { return Rotation().rotatedVector({0, 0, 1}); }

    Vec3 Scale() const { return localScale; }
    void SetScale(Vec3 scale);
    void SetScale(double scale) { SetScale(Uniform(scale)); }

protected:
    Transform() = default;
    virtual ~Transform() = default;

    // The transform that this one is relative to; null at the top of the tree.
    virtual const Transform* ParentTransform() const = 0;
    virtual void OnTransformChanged() = 0;

private:
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};
};

} // namespace engine
