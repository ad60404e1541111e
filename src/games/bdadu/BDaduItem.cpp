/*
 * Turns an area's kind into a caption or dice and an odds text, takes one touch for a bet, and
 * blends the area's colours while it glows. OnCreated fills in the face and leaves the area closed
 * until EnableTouch hands it a callback. The colours shown are a resting level plus the sum of the
 * glows under way, and Stepping publishes that sum over time and drops the glows that have ended.
 */
#include "games/bdadu/BDaduItem.h"

#include "app/ui/effects/Motions.h"
#include "app/util/Util.h"
#include "games/bdadu/AreaFace.h"

#include <QCoreApplication>

namespace games::bdadu {
namespace {

using namespace rules::DiceBet;

struct Face {
    QString caption;
    std::vector<int> dice;
};

// The kinds of one sort lie side by side, so a face is the distance from the first of its range
// plus one: Triple1 + 2 gives three dice of 3. The totals start at 4, so Number4 + 6 is captioned
// 10. Whatever matches no test is taken for a single die, which is why Big has to be caught
// earlier.
Face FaceOf(int kind) {
    if (kind == Small)
        return {"SMALL", {}};
    if (kind == Big)
        return {"BIG", {}};
    if (kind == Triple)
        return {"ANY\nTRIPLE", {}};
    if (kind >= Triple1 && kind < Double1)
        return {{}, std::vector(3, kind - Triple1 + 1)};
    if (kind >= Double1 && kind < Number4)
        return {{}, std::vector(2, kind - Double1 + 1)};
    if (kind >= Number4 && kind < Pair12)
        return {ToText(kind - Number4 + 4), {}};
    if (kind >= Pair12 && kind < Single1) {
        const auto [first, second] = rules::PairFaces[std::size_t(kind - Pair12)];
        return {{}, {first, second}};
    }
    return {{}, {kind - Single1 + 1}};
}

QString OddsOf(int kind) {
    if (kind >= Single1 && kind < Big)
        return "1:1  2  3";
    if (kind == Small)
        return "4 - 10   1:1";
    if (kind == Big)
        return "11 - 17   1:1";
    // DiceMultiplier needs a roll, so one is searched for. With a <= b <= c the loops try 56
    // rolls, each combination of faces once, and stop at the first that wins.
    const rules::DiceRoll winning = [&] {
        // A roll that wins the kind shows what it pays.
        for (int a = 1; a <= 6; ++a)
            for (int b = a; b <= 6; ++b)
                for (int c = b; c <= 6; ++c)
                    if (rules::DiceBetWins({{a, b, c}}, kind))
                        return rules::DiceRoll{{a, b, c}};
        return rules::DiceRoll{};
    }();
    return "1:" + ToText(rules::DiceMultiplier(winning, kind));
}

// The areas' faces are a type of this folder's own, which the templates know before any board is built.
void RegisterFaces() {
    AreaFace::Register();
}

} // namespace

// Qt calls the function as the application object is constructed, so nothing here has to call it.
Q_COREAPP_STARTUP_FUNCTION(RegisterFaces)

void BDaduItem::OnCreated() {
    const Face face = FaceOf(int(kind));
    SetProperty("caption", face.caption);
    SetProperty("dice", QVariant::fromValue(QList<int>(face.dice.begin(), face.dice.end())));
    SetProperty("odds", OddsOf(int(kind)));
    tap->onClick.Set(this, [this] { Touch(); });
    DisableTouch();
    SetColours(0);
}

void BDaduItem::EnableTouch(std::function<void(int)> onBetCallback) {
    onBet = std::move(onBetCallback);
    // DisableTouch leaves the count alone, so after a touch only this reset opens the area for
    // another.
    touchCount = 0;
    touchEnabled = true;
}

void BDaduItem::DisableTouch() {
    onBet = {};
    touchEnabled = false;
}

// The bet goes first, so that an area whose bet the panel refuses still glows for a moment.
void BDaduItem::Touch() {
    if (!touchEnabled || touchCount != 0)
        return;
    touchCount = 1;
    // Called through a copy, because the callback may itself enable or disable the area, which
    // would replace the function while it runs.
    if (const auto callback = onBet)
        callback(int(kind));
    Glow(true, true, 2);
    DisableTouch();
}

void BDaduItem::Glow(bool enable, bool animate, int loops) {
    if (!enable) {
        lit = false;
        // The glows go before the colours are set: SetColours only rebases those it finds, and
        // they would go on moving the colours.
        blends.clear();
        stepping.Stop();
        return SetColours(0);
    }
    lit = true;
    if (!animate)
        return SetColours(1);
    // A new glow covers only what is left of the way: with the picture at 0.4 its reach is 0.6.
    // The earlier glow keeps moving too, so the sum can pass 1, and ShowColours clamps it.
    blends.push_back({.since = Time::Now(),
                      .loops = loops,
                      .pictureReach = 1 - std::min(1.0, PictureLit()),
                      .labelsReach = 1 - std::min(1.0, LabelsLit())});
    // One routine steps all the glows and ends when none is left, so a later glow has to start it
    // again.
    if (!stepping.IsRunning())
        stepping = Start(Stepping());
}

double BDaduItem::Blend::Picture(double now) const {
    const double elapsed = std::clamp(now - since, 0.0, loops * GlowSeconds);
    const int loop = std::min(loops - 1, int(elapsed / GlowSeconds));
    const double progress = loops > 0 ? elapsed / GlowSeconds - loop : 0;
    const QEasingCurve ease(QEasingCurve::OutQuad);
    // Odd loops run backwards. With two loops, 0.75 seconds in, the loop is 1 and the progress
    // 0.5, which eases to 0.75 of the reach on the way back to 0.
    return pictureReach * ease.valueForProgress(loop % 2 ? 1 - progress : progress) - pictureFrom;
}

double BDaduItem::Blend::Labels(double now) const {
    const QEasingCurve ease(QEasingCurve::OutQuad);
    // The labels ignore the loops: they arrive after the first half-second and hold there until
    // the glow is erased.
    return labelsReach * ease.valueForProgress(std::clamp((now - since) / GlowSeconds, 0.0, 1.0)) -
           labelsFrom;
}

double BDaduItem::Blended(double (Blend::*part)(double) const) const {
    double sum = 0;
    for (const Blend& blend : blends)
        sum += (blend.*part)(Time::Now());
    return sum;
}

void BDaduItem::SetColours(double amount) {
    pictureRest = labelsRest = amount;
    for (Blend& blend : blends) {
        // Picture already subtracts the old offset, so adding it makes the glow count for nothing
        // at this moment, and the colours stand at exactly the amount. A glow at 0.75 that falls
        // to 0.4 then contributes -0.35.
        blend.pictureFrom += blend.Picture(Time::Now());
        blend.labelsFrom += blend.Labels(Time::Now());
    }
    ShowColours();
}

void BDaduItem::ShowColours() {
    SetProperty("lit", std::clamp(PictureLit(), 0.0, 1.0));
    SetProperty("labelsLit", std::clamp(LabelsLit(), 0.0, 1.0));
}

// The glows are shown on the ambient grid: a blend at every frame would keep the window drawing for the ten
// seconds that a won area glows. Each glow that has run its course leaves the colours plain.
Routine BDaduItem::Stepping() {
    while (!blends.empty()) {
        co_await ToNextAmbientStep();
        const double now = Time::Now();
        if (std::erase_if(blends, [now](const Blend& blend) { return blend.Ends() <= now; }) > 0)
            SetColours(0);
        if (blends.empty())
            lit = false;
        ShowColours();
    }
}

} // namespace games::bdadu
