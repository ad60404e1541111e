#include "table/objects/pieces/Piece.h"

namespace table {

namespace {

// A tenth of a pixel, in world units, squared; for a turn or a scale it is less at a piece's corners. The
// rest of a glide would redraw the piece for some twenty frames with no change that an eye could see.
constexpr float ArrivedReach = 0.1f / PixelsPerUnit;
constexpr float ArrivedSquared = ArrivedReach * ArrivedReach;

void Place(Node& node, const Placement& place) {
    node.SetPosition(place.position);
    node.SetEuler(place.euler);
    node.SetScale(place.scale);
}

} // namespace

SceneNode& Piece::Target() {
    if (!targetTransform) {
        targetTransform = SceneManager().Root().AddChild(node.Name() + " target");
        Place(*targetTransform, node);
    }
    return *targetTransform;
}

bool Piece::IsTurnedUp() const {
    constexpr float edgeOn = 1e-5f;
    return node.Forward().z() < -edgeOn;
}

void Piece::SetTarget(const Placement& place) {
    Place(Target(), place);
    doChange = true;
    KeepTheLoopAwake(true);
}

void Piece::TargetPosition(Vec3 position) {
    Target().SetPosition(position);
    doChange = true;
    KeepTheLoopAwake(true);
}

void Piece::TargetTranslate(Vec3 offset, Vec3 euler) {
    Target().Translate(offset);
    Target().Rotate(euler);
    doChange = true;
    KeepTheLoopAwake(true);
}

void Piece::SetTargetTransform(Node& parent, const Placement& place) {
    Target().SetParent(parent);
    SetTarget(place);
}

void Piece::SetTransform(const Placement& place) {
    AimTween(place);
    Place(node, place);
    ShowFrontFace();
}

void Piece::AimTween(const Placement& place) {
    Place(Target(), place);
    StopGlide();
}

void Piece::StopGlide() {
    doChange = false;
    KeepTheLoopAwake(false);
    positionVelocity = scaleVelocity = {};
    rotationVelocity = {};
}

void Piece::SetDamp(float position, float scale, float rotation) {
    positionDamp = position > 0 ? position : positionDamp;
    scaleDamp = scale > 0 ? scale : scaleDamp;
    rotationDamp = rotation > 0 ? rotation : rotationDamp;
}

void Piece::SetSorting(EnumOrderLayer layer, int order) {
    SetSortingLayer(layer);
    SetSortingOrder(order);
}

void Piece::Glide() {
    if (!doChange)
        return KeepTheLoopAwake(false);
    const SceneNode& target = Target();
    QVector4D rotation = node.Rotation().toVector4D();
    QVector4D goal = target.Rotation().toVector4D();
    // A quaternion and its negative are one orientation; the nearer of the two gives the shorter turn.
    // An exact half turn is left alone, so that all pieces flip the same way.
    constexpr float halfTurnSlack = 1e-3f;
    if (QVector4D::dotProduct(rotation, goal) < -halfTurnSlack)
        goal = -goal;

    if ((target.Position() - Position()).lengthSquared() < ArrivedSquared &&
        (goal - rotation).lengthSquared() < ArrivedSquared &&
        (target.Scale() - node.Scale()).lengthSquared() < ArrivedSquared) {
        SetTransform(target);
        return;
    }

    const float step = Time::Delta();
    node.SetPosition(SmoothDamp(Position(), target.Position(), positionVelocity, positionDamp, step));
    for (int part = 0; part < 4; ++part)
        rotation[part] = SmoothDamp(rotation[part], goal[part], rotationVelocity[part], rotationDamp, step);
    node.SetRotation(Quat(rotation));
    node.SetScale(SmoothDamp(node.Scale(), target.Scale(), scaleVelocity, scaleDamp, step));
    ShowFrontFace();
}

} // namespace table
