/*
 * Stores local values and reports a change only when a setter really alters one. World rotation is
 * composed up the chain of parents on each call.
 */
#include "engine/Transform.h"

#include <utility>

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position)
        OnTransformChanged();
}

Quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* parent = ParentTransform();
    // The conjugate undoes the parent's rotation only because SetLocalRotation keeps quaternions
    // at unit length.
    SetLocalRotation(parent ? parent->Rotation().conjugated() * rotation : rotation);
}

void Transform::SetLocalRotation(const Quat& rotation) {
    // A null quaternion can't be normalized, so it becomes no rotation.
    const Quat unit = rotation.isNull() ? Quat() : rotation.normalized();
    if (std::exchange(localRotation, unit) != unit)
        OnTransformChanged();
}

void Transform::SetScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale)
        OnTransformChanged();
}

} // namespace engine
