/*
 * Builds the tweens that move, turn, scale, fade and recolour a node. Each method hands over a
 * `begin` function, which reads the start value when it runs and returns the function that applies
 * a progress to the node. Punches and shakes instead work out a list of offsets up front, which
 * Wobble plays around a rest value. Without a live target the result is an empty Tween, and
 * nothing reaches the runner.
 */
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/ItemNode.h"
#include "engine/TweenRunner.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// The values index Channels, so both must keep the same order.
enum Channel { PositionChannel, RotationChannel, ScaleChannel };

struct Access {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};

constexpr std::array<Access, 3> Channels{{
    {&Node::LocalPosition, &Node::SetLocalPosition},
    {&Node::LocalEuler, &Node::SetLocalEuler},
    {&Node::Scale, &Node::SetScale},
}};

// The end value is returned as it is, since the sum could miss it by a rounding error. Progress is
// not clamped: from 2 to 4 at 1.1 gives 4.2.
template <class T>
T Mix(T from, T to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

// The offsets that a punch or shake passes through, from rest to rest. `swing` gets a strength from 1 down.
std::vector<Vec3> Swings(double duration, int vibrato, const std::function<Vec3(int, float)>& swing) {
    // At least two steps, so that there is one swing between the two rests. A vibrato of 10 over
    // 0.5 seconds gives 5 steps, with strengths 1, 0.8, 0.6 and 0.4 for the swings between.
    const int count = std::max(2, static_cast<int>(vibrato * duration));
    std::vector<Vec3> swings(count + 1);
    for (int index = 1; index < count; ++index)
        swings[index] = swing(index, 1 - static_cast<float>(index - 1) / static_cast<float>(count));
    return swings;
}

} // namespace

// The runner and the returned handle share one state.
Tween Animator::Make(double duration, std::function<Apply(Node&)> begin) const {
    if (!target || !target->Alive())
        return {};
    const auto tween = std::make_shared<TweenState>(owner, target, duration);
    tween->begin = std::move(begin);
    Engine::Current().Tweens().Add(tween);
    return Tween(tween);
}

Tween Animator::Vector(Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 to,
                       double duration) const {
    return Make(duration, [=](Node& node) -> Apply {
        return [=, &node, from = (node.*get)()](float progress) { (node.*set)(Mix(from, to, progress)); };
    });
}

Tween Animator::Move(Vec3 position, double duration) const {
    return Vector(&Node::Position, &Node::SetPosition, position, duration);
}

Tween Animator::MoveAxis(int axis, double to, double duration) const {
    // The position is read anew at each step and only one axis replaced, so MoveX and MoveY can
    // run side by side.
    return Make(duration, [=](Node& node) -> Apply {
        return [=, &node, from = node.Position()[axis]](float progress) {
            Vec3 position = node.Position();
            position[axis] = Mix(from, static_cast<float>(to), progress);
            node.SetPosition(position);
        };
    });
}

Tween Animator::MoveX(double x, double duration) const {
    return MoveAxis(0, x, duration);
}

Tween Animator::MoveY(double y, double duration) const {
    return MoveAxis(1, y, duration);
}

Tween Animator::LocalMove(Vec3 position, double duration) const {
    return Vector(&Node::LocalPosition, &Node::SetLocalPosition, position, duration);
}

Tween Animator::Jump(Vec3 position, double height, int jumps, double duration) const {
    const auto begin = [=](Node& node) -> Apply {
        return [=, &node, from = node.Position()](float progress) {
            // Each hop is a parabola that peaks at `height` halfway. With 2 jumps, progress 0.25
            // is the top of the first hop, and at 0.5 and 1 the height is back to 0. The linear
            // ease below keeps the hops equally long.
            const double hop = std::fmod(progress * static_cast<float>(std::max(jumps, 1)), 1.0f);
            node.SetPosition(Mix(from, position, progress) + Vec(0, 4 * height * hop * (1 - hop)));
        };
    };
    return Make(duration, begin).SetEase(Ease::Linear);
}

Tween Animator::Rotate(Vec3 degrees, double duration, Turn turn) const {
    return Make(duration, [=](Node& node) -> Apply {
        // Multiplying on the right turns about the node's own axes, on the left about the world's.
        // The angles are scaled before they become a rotation, so a full 360 degrees plays as a
        // turn instead of vanishing.
        const Quat start = node.Rotation();
        if (turn == Turn::AddLocal)
            return [=, &node](float progress) { node.SetRotation(start * FromEuler(degrees * progress)); };
        if (turn == Turn::AddWorld)
            return [=, &node](float progress) { node.SetRotation(FromEuler(degrees * progress) * start); };

        const Vec3 from = ToEuler(start);
        Vec3 change = degrees - from;
        // Brings each change into -180 to 180: from 350 to 10 degrees the change is 20 and not
        // -340, and the turn ends at 370, the same direction as 10.
        if (turn == Turn::Shortest)
            for (int axis = 0; axis < 3; ++axis)
                change[axis] = std::remainder(change[axis], 360.0f);
        return [=, &node](float progress) { node.SetEuler(from + change * progress); };
    });
}

Tween Animator::Scale(Vec3 scale, double duration) const {
    return Vector(&Node::Scale, &Node::SetScale, scale, duration);
}

Tween Animator::Fade(double alpha, double duration) const {
    return Make(duration, [=](Node& node) -> Apply {
        return [=, &node, from = node.Alpha()](float progress) {
            node.SetAlpha(Mix(from, static_cast<float>(alpha), progress));
        };
    });
}

// An item with a `tint` is recoloured through it, others through `color`. Progress is clamped
// because fromRgbF takes components from 0 to 1, which an overshooting ease would leave.
Tween Animator::Color(QColor color, double duration) const {
    const auto components = [](QColor c) { return QVector4D(c.redF(), c.greenF(), c.blueF(), c.alphaF()); };
    return Make(duration, [=](Node& node) -> Apply {
        const char* name = node.Object().property("tint").isValid() ? "tint" : "color";
        const QVector4D from = components(node.Object().property(name).value<QColor>());
        return [=, &node](float progress) {
            const QVector4D mixed = Mix(from, components(color), std::clamp(progress, 0.0f, 1.0f));
            node.Object().setProperty(name, QColor::fromRgbF(mixed.x(), mixed.y(), mixed.z(), mixed.w()));
        };
    });
}

Tween Animator::Property(const char* name, double value, double duration) const {
    return Make(duration, [=](Node& node) -> Apply {
        return [=, &node, from = node.Object().property(name).toDouble()](float progress) {
            node.Object().setProperty(name, Mix(from, value, progress));
        };
    });
}

// The node's values are not touched, yet a live target is still needed for the tween to be made.
Tween Animator::Value(double from, double to, double duration, std::function<void(double)> apply) const {
    return Make(duration,
                [=](Node&) -> Apply { return [=](float progress) { apply(Mix(from, to, progress)); }; });
}

Tween Animator::Wait(double duration) const {
    return Make(duration, {});
}

Tween Animator::Wobble(int channel, std::vector<Vec3> swings, double duration) const {
    if (!target || !target->Alive())
        return {};
    TweenRunner& runner = Engine::Current().Tweens();
    const auto tween = std::make_shared<TweenState>(owner, target, duration);
    tween->ease = Ease::Linear;
    // `rest` refers to a field of the tween's own state. Holding the shared pointer here instead
    // would make the state own itself and never be freed.
    tween->begin = [=, &runner, &rest = tween->rest](Node& node) -> Apply {
        const Access access = Channels.at(channel);
        // A rest value known to the runner goes before the current one, which may be displaced by
        // a wobble still under way; starting from that would shift the node for good.
        const Vec3 base = runner.RestValue(node, channel).value_or((node.*access.get)());
        rest = {channel, base};
        return [=, &node](float progress) {
            // With 6 offsets, progress 0.5 gives 2.5: three quarters of the way from offset 2 to
            // 3, as each step slows towards its end. The cap on `index` lets progress 1 end
            // exactly on the last offset.
            const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(swings.size() - 1);
            const std::size_t index = std::min<std::size_t>(along, swings.size() - 2);
            const float part = along - static_cast<float>(index);
            (node.*access.set)(base + Mix(swings[index], swings[index + 1], part * (2 - part)));
        };
    };
    runner.Add(tween);
    return Tween(tween);
}

// Odd swings go the full way, even ones back past rest by `elasticity`. A punch of 0.2 with
// elasticity 0.5 and 5 steps gives 0.2, -0.08, 0.12, -0.04.
Tween Animator::PunchScale(Vec3 punch, double duration, int vibrato, double elasticity) const {
    const auto swing = [&](int index, float strength) {
        return punch * strength * (index % 2 == 1 ? 1 : -static_cast<float>(elasticity));
    };
    return Wobble(ScaleChannel, Swings(duration, vibrato, swing), duration);
}

Tween Animator::ShakePosition(double duration, double strength, int vibrato) const {
    constexpr double pi = std::numbers::pi;
    // Items are laid out in pixels, so the strength is converted for them.
    const double reach = qobject_cast<ItemNode*>(target) ? strength * PixelsPerUnit : strength;
    double angle = core::Random::Shared().Real(0, 2 * pi);
    const auto swing = [&](int, float fade) {
        // Half a turn, give or take a quarter, sends each swing roughly opposite the last. This
        // relies on Swings calling in order.
        angle += pi + core::Random::Shared().Real(-pi / 2, pi / 2);
        return Vec(std::cos(angle) * reach, std::sin(angle) * reach) * fade;
    };
    return Wobble(PositionChannel, Swings(duration, vibrato, swing), duration);
}

Tween Animator::ShakeRotation(double duration, double degrees, int vibrato) const {
    const auto swing = [&](int index, float fade) {
        return Vec(0, 0, degrees * core::Random::Shared().Real(0.5, 1) * (index % 2 == 1 ? 1 : -1)) * fade;
    };
    return Wobble(RotationChannel, Swings(duration, vibrato, swing), duration);
}

} // namespace engine
