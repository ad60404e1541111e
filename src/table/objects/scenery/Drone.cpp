/*
 * Flies the drone along three arcs through four waypoints, in a routine that finishes each leg
 * before the next. The message goes out after the second leg, through the callback if there is one
 * and otherwise as a toast. A separate timer hides the drone and stops its engine, some seconds
 * after the three legs of 5 seconds are over.
 */
#include "table/objects/scenery/Drone.h"

#include "app/ui/popups/PopupManager.h"
#include "app/util/Util.h"
#include "core/Resources.h"

#include <cmath>
#include <numbers>

namespace table {

namespace {
constexpr double LegSeconds = 5;
constexpr double LegRadius = 10;
// The engine's clip swells and dies away over this time.
constexpr double BusySeconds = 23;
constexpr double MessageSeconds = 10;
} // namespace

Vec3 PointOnArc(Vec3 start, Vec3 end, double radius, double progress) {
    constexpr double pi = std::numbers::pi;
    const Vec3 chord = end - start;
    const double length = chord.length();
    // No circle this small reaches both points, and the root below would be taken of a negative
    // number. Points 12 apart get a radius of 6.
    if (length > 2 * std::abs(radius))
        radius = length / 2;
    const double rise = std::copysign(std::sqrt(radius * radius - length * length / 4), radius);
    const Vec3 centre = (start + end) / 2 + Vec(chord.y() * rise / length, -chord.x() * rise / length);
    const auto angleOf = [&](Vec3 point) {
        return std::atan2(point.y() - centre.y(), point.x() - centre.x());
    };
    // Wraps the difference into the range from -pi to pi, which picks the shorter way round: 1.5
    // pi becomes fmod(6.5 pi, 2 pi) - pi, or -0.5 pi. Adding 5 pi keeps the dividend positive,
    // since fmod takes over its sign.
    const double sweep = std::fmod(angleOf(end) - angleOf(start) + 5 * pi, 2 * pi) - pi;
    const double angle = angleOf(start) + progress * sweep;
    return centre + Vec(std::abs(radius) * std::cos(angle), std::abs(radius) * std::sin(angle));
}

void Drone::Show(const QString& txt, OnCallback onMessageShow) {
    // Turns the stored route itself round, so the direction also depends on the showings before.
    if (Util::IsOdd(Util::RandomInt(0, 10)))
        std::ranges::reverse(route);
    SetActive(true);
    if (Audio::Enabled(SoundCategory::effect))
        engineSound.PlayClip(core::AssetPath("sound/drone.wav"));
    Start(Fly(txt, std::move(onMessageShow)));
    After(BusySeconds, [this] {
        engineSound.Stop();
        SetActive(false);
    });
}

Routine Drone::Fly(QString txt, OnCallback onMessageShow) {
    co_await FollowArc(route[0], route[1], -LegRadius);
    co_await FollowArc(route[1], route[2], LegRadius);
    if (onMessageShow)
        onMessageShow();
    else if (!txt.isEmpty())
        PopupManager::EPopupToast().ShowAdminMessage(txt, MessageSeconds);
    co_await FollowArc(route[2], route[3], -LegRadius);
}

Routine Drone::FollowArc(Vec3 start, Vec3 end, double radius) {
    for (double progress = 0; progress < 1; progress += Time::Delta() / LegSeconds) {
        node.SetPosition(PointOnArc(start, end, radius, progress));
        co_await NextFrame();
    }
    // The loop ends without drawing progress 1, so this puts the drone exactly where the next leg
    // begins.
    node.SetPosition(end);
}

} // namespace table
