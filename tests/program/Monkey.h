#pragma once

// A restless player, who taps, drags and types at random and prefers what has been tried least.

#include "core/Random.h"
#include "program/Targets.h"
#include "support/StageTest.h"

#include <QHash>

class Monkey {
public:
    Monkey(StageTest& stage, core::Random& random) : stage(stage), random(random) {}

    // One gesture, and a pause that is often shorter than the animation which it started. Targets with one of
    // these names are tapped far more often than others.
    void Play(const QStringList& lures);
    // One calm tap that is likely to close something or to lead on. Never Escape, since closing the whole app
    // is no way out of a popup.
    void SeekWayOut();
    void ForgetWaysTried() { waysTried.clear(); }

    // The names of what can be tapped now.
    QStringList Choices();

private:
    using Tally = QHash<QString, int>;

    std::optional<Target> Pick(Tally& tally, const std::function<double(const Target&)>& appeal);
    void Use(const Target& target);
    void Write();
    engine::Vec3 Near(engine::Vec3 point, double reach);

    StageTest& stage;
    core::Random& random;
    Tally tried;
    Tally waysTried;
};
