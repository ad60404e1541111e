#pragma once

// What the table objects share: the engine's names, objects and pools that a scene has once, and the pop
// with which a label marks a change.

#include "app/ui/Ui.h"

namespace table {

using namespace app;

// A component that the active scene has once, made on first use unless the scene has placed it.
template <class T>
class SceneObject : public Single<T> {
public:
    static T& Get() {
        if (Single<T>::Instance)
            return *Single<T>::Instance;
        if constexpr (requires { T::Template; })
            return Instantiate<T>(SceneManager().Root());
        else
            return Spawn<T>(SceneManager().Root());
    }
};

// The scene's one pool of a kind of piece.
template <class Pooler, class Piece>
class ScenePool : public Component, public SceneObject<Pooler>, public Pool<Piece> {
public:
    ScenePool(Node& node, const QString& prefix, const QString& kind)
        : Component(node), Pool<Piece>(node, prefix, kind) {}
};

// Swells `target` from scale 1 and back. It ends whatever else was moving the target.
Tween Pop(Component& owner, NodeRef target, double halfPeriod = 0.025, double peak = 1.1);

// Up to `reach` either way on x and y.
Vec3 Scatter(double reach);
// Angles that turn a flat piece anywhere about the view axis.
Vec3 RandomTurn();

// The gradient of an amount that is won, or with `reverse` lost.
QString AmountGradient(bool reverse);

} // namespace table
