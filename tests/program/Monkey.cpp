/*
 * Plays the app by weighted chance. Play mostly lets Pick draw a target from the visible items and
 * Use act on it by kind, while SeekWayOut picks with other weights and only taps or fills in a
 * field. Each of the two has its own tally, so what wild play has worn out is still fresh on the
 * way out. All draws come from the Random shared with the test, so one more or fewer changes the
 * rest of a seed's run.
 */
#include "program/Monkey.h"

#include "app/localization/SingletonLanguange.h"
#include "core/Log.h"

#include <QRegularExpression>

using namespace engine;

namespace {

// From the middle, this reach exceeds both half extents in Near, so a blind gesture can land
// anywhere within them.
constexpr double WholeStage = 5;

// Matches any part of a name, so buttonHome and btnExit count here too. Play therefore asks
// LeavesTheTable first, while to SeekWayOut they are ways out.
bool LeadsOut(const Target& target) {
    static const QRegularExpression names("Close|Cancel|Back|Exit|Later|Home|btnMenu|btnCreate|modalButton");
    return target.name.contains(names);
}

bool LeavesTheTable(const Target& target) {
    return QStringList{"buttonHome", "buttonStand", "btnStand", "btnExit", "btnChange"}.contains(target.name);
}

// Tapping one does nothing, but for the few that close their popup.
bool IsBackdrop(const Target& target) {
    return target.name == "InputBlocker" || target.name == "outside";
}

// Starting the app again is slow, so it is done seldom.
bool Quits(const Target& target, StageTest& stage) {
    // A buttonRight counts only while the exit question is on screen, and btnExit only beside
    // btnFacebook; elsewhere both keep their usual weight.
    if (target.name == "buttonRight")
        return stage.Sees("Exit Game?") || stage.Sees(app::SingletonLanguange::Get("Confirm007"));
    return target.name == "btnExit" && stage.FindId("btnFacebook");
}

} // namespace

void Monkey::Play(const QStringList& lures) {
    const auto appeal = [&](const Target& target) {
        if (lures.contains(target.name))
            return 60.0;
        return IsBackdrop(target) || LeavesTheTable(target) ? 0.15 : LeadsOut(target) ? 2 : 1;
    };
    const int gesture = random.Int(0, 99);
    if (gesture < 2) {
        core::Log() << "Monkey: Escape";
        stage.PressKey(Qt::Key_Escape);
    } else if (gesture < 9) {
        core::Log() << "Monkey: blind tap";
        stage.Tap(Near({}, WholeStage));
    } else if (gesture < 12) {
        core::Log() << "Monkey: blind drag";
        const Vec3 from = Near({}, WholeStage);
        stage.Drag(from, Near(from, 2));
    } else if (const auto target = Pick(tried, appeal)) {
        Use(*target);
    }
    stage.Advance(random.Chance(0.35) ? random.Real(0, 0.15) : random.Real(0.2, 0.6));
}

void Monkey::SeekWayOut() {
    const auto target = Pick(waysTried, [](const Target& each) { return LeadsOut(each) ? 20 : 1; });
    if (target)
        stage.Tap(target->position);
    if (target && target->kind == Target::Kind::Field) {
        // End puts the cursor behind the text, since Backspace erases only what stands before it.
        stage.PressKey(Qt::Key_End);
        for (int erased = 0; erased < 40; ++erased)
            stage.PressKey(Qt::Key_Backspace);
        stage.Type("Sari" + QString::number(random.Int(0, 999)));
    }
    stage.Advance(0.6);
}

QStringList Monkey::Choices() {
    QStringList names;
    for (const Target& target : FindTargets(stage.VisibleItems()))
        names << target.name;
    return names;
}

std::optional<Target> Monkey::Pick(Tally& tally, const std::function<double(const Target&)>& appeal) {
    const std::vector<Target> targets = FindTargets(stage.VisibleItems());
    if (targets.empty())
        return {};
    // A lure picked 3 times before, in one of 5 rows of its name, weighs 60 / sqrt(4) / 5 = 6,
    // against 1 for a plain target never tried. Every factor is above zero, so even a button that
    // quits can be drawn.
    std::vector<double> weights;
    // The rows of a long list share one chance.
    for (const Target& target : targets)
        weights.push_back(appeal(target) * (Quits(target, stage) ? 0.002 : 1) /
                          std::sqrt(1 + tally.value(target.name)) /
                          double(std::ranges::count(targets, target.name, &Target::name)));
    const Target& chosen = targets[std::discrete_distribution(weights.begin(), weights.end())(random)];
    ++tally[chosen.name];
    core::Log() << "Monkey:" << chosen.name << "in" << SceneManager().ActiveName() << "at"
                << stage.clock.Now();
    return chosen;
}

void Monkey::Use(const Target& target) {
    using enum Target::Kind;
    if (target.kind == Draggable && random.Chance(0.5))
        return stage.Tap(Near(target.position, 1.5));
    if (target.kind == Draggable || (target.kind == Sprite && random.Chance(0.25)))
        return stage.Drag(target.position, Near(target.position, 2));
    // Now and then held while the scene goes on, and now and then twice.
    stage.Press(target.position);
    if (random.Chance(0.05))
        stage.Advance(random.Real(0, 1.5));
    stage.Release(target.position);
    if (random.Chance(0.12))
        stage.Tap(target.position);
    if (target.kind == Field)
        Write();
}

void Monkey::Write() {
    // Twenty digits overflow a 64-bit integer, <b> is markup to rich text and %1 a placeholder to
    // QString::arg.
    static const QStringList texts{"Sari",
                                   "Budi",
                                   "7",
                                   "250000",
                                   "99999999999999999999",
                                   "-1",
                                   " ",
                                   "a~b|c`d#",
                                   "<b>{0}%1",
                                   "Ñandú 名",
                                   "see www.example.com",
                                   "ann@example.com",
                                   QString(70, 'W')};
    for (int erased = random.Chance(0.5) ? 20 : 0; erased > 0; --erased)
        stage.PressKey(Qt::Key_Backspace);
    stage.Type(texts[random.Int(0, int(texts.size()) - 1)]);
    if (random.Chance(0.5))
        stage.PressKey(Qt::Key_Return);
}

Vec3 Monkey::Near(Vec3 point, double reach) {
    constexpr double halfWidth = 4.98;
    constexpr double halfHeight = 2.79;
    const auto around = [&](double middle, double limit) {
        // Clamped first, so that a point off the stage still gives a range in order: x = 8 with
        // reach 2 becomes 4.98 and draws from 2.98 to 4.98, not from 6 down to 4.98.
        const double inside = std::clamp(middle, -limit, limit);
        return random.Real(std::max(inside - reach, -limit), std::min(inside + reach, limit));
    };
    // Drawn in a statement of its own, since C++ leaves the order of evaluating arguments open and
    // a seed should give the same point with every compiler.
    const double x = around(point.x(), halfWidth);
    return Vec(x, around(point.y(), halfHeight));
}
