#pragma once

// What domino tiles and playing cards share. A piece never decides where it goes: it owns an invisible
// target, which rows and tables place, and glides after it, showing its face once it has turned over.

#include "app/ui/Ui.h"

namespace table {

using namespace app;

// Half a turn about the vertical axis. It also reverses the piece's own x axis.
inline constexpr Vec3 FaceUp{0, 180, 0};

// World position, world rotation and local scale.
struct Placement {
    Placement(Vec3 position, Vec3 euler, Vec3 scale) : position(position), euler(euler), scale(scale) {}
    Placement(const Node& node) : Placement(node.Position(), node.Euler(), node.Scale()) {}

    Vec3 position;
    Vec3 euler;
    Vec3 scale;
};

class Piece : public Component {
public:
    // Smoothing times of the glide, in seconds.
    static constexpr float QuickDamp = 0.1f;
    static constexpr float DefaultDamp = 0.2f;
    static constexpr float SlowDamp = 0.3f;

    using Component::Component;

    // Where the piece is heading, or lies.
    const SceneNode& TargetTransform() { return Target(); }
    bool IsGliding() const { return doChange; }
    bool IsTurnedUp() const;

    // Each of these sets the piece gliding.
    void SetTarget(const Placement& place);
    void TargetPosition(Vec3 position);
    // Along and about the target's own axes.
    void TargetTranslate(Vec3 offset, Vec3 euler = {});
    // The target goes under `parent`, and so moves with it.
    void SetTargetTransform(Node& parent) { SetTargetTransform(parent, parent); }
    void SetTargetTransform(Node& parent, const Placement& place);

    // Puts piece and target there at once.
    void SetTransform(const Placement& place);

    // Leaves the piece to a tween or to the finger.
    void StopGlide();

    // Smoothing times in seconds; one of 0 or less stays as it is.
    void SetDamp(float position, float scale, float rotation);
    void SetDamp(float all) { SetDamp(all, all, all); }
    void ResetDamp() { SetDamp(DefaultDamp); }

    void SetSortingLayer(EnumOrderLayer layer) { sprite->SetSortingLayer(layer); }
    void SetSortingOrder(int order) { sprite->SetSortingOrder(order); }
    void SetSorting(EnumOrderLayer layer, int order);
    int SortingOrder() const { return sprite->SortingOrder(); }

    // Picks the face or the back by the way the piece is turned.
    virtual void ShowFrontFace() = 0;

    const Ref<SpriteNode> sprite = BindSelf();

protected:
    void Glide();
    // Stops the glide and records where a tween will leave the piece.
    void AimTween(const Placement& place);

private:
    SceneNode& Target();

    Ref<SceneNode> targetTransform;
    bool doChange = false;
    float positionDamp = DefaultDamp;
    float rotationDamp = DefaultDamp;
    float scaleDamp = DefaultDamp;
    Vec3 positionVelocity;
    Vec3 scaleVelocity;
    QVector4D rotationVelocity;
};

} // namespace table
