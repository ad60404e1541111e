#include "app/ui/widgets/CountDown.h"

#include "app/util/DateUtil.h"

#include <array>
#include <cmath>

namespace app {

namespace {

using DateUtil::ClockPart;
using DateUtil::DayPart;
using DateUtil::SecondsUntil;

constexpr qint64 SecondsPerDay = 24 * 3600;

void ShowEmpty(Image* image, bool shown) {
    if (!image)
        return;
    image->SetFill(0);
    image->SetActive(shown);
}

} // namespace

CountDown::CountDown(Node& node) : Component(node) {
    if (node.Object().property("fillMode").isValid())
        parts.timerImage = node.GetOrAdd<Image>();
    else if (node.Object().property("text").isValid())
        parts.timerText = node.GetOrAdd<Label>();
}

void CountDown::SetParts(Parts value) {
    parts = std::move(value);
    TakeStartScale();
}

void CountDown::TakeStartScale() {
    if (parts.tickObject)
        startScale = parts.tickObject->Scale();
}

void CountDown::StartCountDown(const QDateTime& target, DateOptions options) {
    targetTime = target;
    onTimerTick = std::move(options.onTimerTick);
    onTimerStop = std::move(options.onTimerStop);
    Call(options.onTimerStart);
    ticktext = options.ticktext;
    donetext = options.donetext;
    // An inactive widget keeps the callbacks and counts nothing, even where its label is its own node.
    if (!parts.timerText || !IsActive())
        return;
    parts.timerText->SetActive(true);
    // One countdown at a time: two would write the same labels, and the first to end would stop the other.
    StopAllRoutines();
    Start(CountToDate(options.showTimes));
}

Routine CountDown::CountToDate(bool showTimes) {
    isCounting = true;
    for (qint64 left = SecondsUntil(targetTime); left > 0;) {
        left = SecondsUntil(targetTime);
        if (left < SecondsPerDay)
            parts.timerText->SetText(ClockPart(left) + ticktext);
        else
            parts.timerText->SetText(DayPart(left) + (showTimes ? " " + ClockPart(left) : QString()));
        Punch();
        Call(OnCallback(onTimerTick));
        co_await Seconds(1);
    }
    StopCountDown(donetext.isEmpty() ? "EXPIRED" : donetext);
}

void CountDown::SetDateValue(const QDateTime& dateTime, bool showTimes) {
    const qint64 left = SecondsUntil(dateTime);
    if (left == 0 || !parts.timerText)
        return;
    if (left < SecondsPerDay)
        parts.timerText->SetText(ClockPart(left) + ticktext);
    else
        parts.timerText->SetText(DayPart(left) + (showTimes ? " " + ClockPart(left) + ticktext : QString()));
}

void CountDown::SetDateText(const QDateTime& dateTime, bool showTimes) {
    if (const qint64 left = SecondsUntil(dateTime); left > 0 && parts.timerText)
        parts.timerText->SetText(DayPart(left) + (showTimes ? ClockPart(left) + ticktext : QString()));
}

void CountDown::InitSecond(double seconds, const QString& text, Image* betTimerFillImage) {
    sec = seconds;
    prefix = text.isEmpty() ? text : text + " ";
    SetTexts(text + ToText(seconds));
    ShowEmpty(parts.timerImage, true);
    if (betTimerFillImage)
        lentImage = betTimerFillImage;
    ShowEmpty(betTimerFillImage, true);
}

void CountDown::StartCountDown(SecondOptions options) {
    onTimerTick = std::move(options.onTimerTick);
    onTimerStop = std::move(options.onTimerStop);
    onTimerShake = std::move(options.onTimerShake);
    Call(options.onTimerStart);
    if (!IsActive())
        return;
    if (parts.timerText)
        parts.timerText->SetActive(true);
    // One countdown at a time, as above.
    StopAllRoutines();
    Start(CountSeconds(options.tickSound, options.fillImage));
}

namespace {

// A time that falls on a whole second counts as past it.
constexpr double Rounding = 1e-6;

// The time until `remaining` next reaches a multiple of `step`.
double UntilMultiple(double remaining, double step) {
    return std::fmod(remaining - Rounding, step);
}

} // namespace

Routine CountDown::CountSeconds(bool tickSound, bool fillImage) {
    const double total = sec;
    // The frame that starts the count is the first of it.
    const double end = Time::Now() + total - Time::Delta();
    isCounting = true;
    ShowSeconds(total - 1);
    if (tickSound)
        Audio::PlayOneShot(EnumSound::blop);

    // A ring drains a pixel or so of its rim at a time, on the grid of ambient steps, which looks the same as
    // draining at every frame: it changes in the frames in which other slow motion does, and the loop rests
    // in between.
    double rim = 0;
    // Held weakly: either may go with its seat while the time runs.
    const std::array<Ref<Image>, 2> images{parts.timerImage, fillImage ? lentImage : Ref<Image>()};
    for (const Ref<Image>& image : images)
        if (image)
            rim = std::max(rim, M_PI * image->node.Object().property("width").toDouble());
    // One that has no size yet drains at every frame.
    const double fillStep = rim >= 1 ? total / rim : 0;

    int lastWhole = static_cast<int>(total);
    for (double remaining = total; remaining > 0; remaining = end - Time::Now()) {
        for (const Ref<Image>& image : images)
            if (image)
                image->SetFill(1 - remaining / total);

        if (const int whole = static_cast<int>(remaining - Rounding);
            std::exchange(lastWhole, whole) != whole) {
            Punch();
            // A popping label counts the whole seconds left; a still one, the second that is running.
            ShowSeconds(parts.tickObject ? remaining - 1 : remaining);
            if (tickSound)
                Audio::PlayOneShot(EnumSound::blop);
            if (whole == static_cast<int>(total / 2) || whole == static_cast<int>(total / 4))
                Call(OnCallback(onTimerShake));
            Call(OnCallback(onTimerTick));
        }
        // To the ambient step that follows the next pixel of the rim, or to the next whole second, whichever
        // comes first.
        double wait = 0;
        if (fillStep > 0) {
            const double now = Time::Now();
            const double pixel = Time::StepAtOrAfter(now + UntilMultiple(remaining, fillStep), AmbientSteps);
            wait = std::min({pixel - now, UntilMultiple(remaining, 1), remaining});
        }
        co_await Seconds(wait);
    }
    StopCountDown();
}

void CountDown::StopCountDown(const QString& text) {
    isCounting = false;
    StopAllRoutines();
    const bool wasActive = IsActive();
    if (!text.isEmpty())
        SetTexts(text);
    else if (parts.timerText)
        parts.timerText->SetActive(false);
    ShowEmpty(parts.timerImage, false);
    ShowEmpty(std::exchange(lentImage, nullptr), false);
    // Last, and from a copy, so that the callback may start the next countdown: run first, its new texts and
    // images would be cleared at once.
    if (wasActive)
        Call(OnCallback(onTimerStop));
}

void CountDown::ShowSeconds(double seconds) {
    SetTexts(prefix + QString::number(std::max(0L, std::lround(seconds))));
}

void CountDown::SetTexts(const QString& text) {
    for (Label* label : {parts.timerText.Get(), parts.countdownText.Get()})
        if (label)
            label->SetText(text);
}

void CountDown::Punch() {
    constexpr double punchDuration = 0.2;
    constexpr float punchScale = 1.1f;
    if (!parts.tickObject)
        return;
    KillOwnTweens();
    parts.tickObject->SetScale(startScale);
    Animate(parts.tickObject).Scale(startScale * punchScale, punchDuration).SetLoops(2, Loop::Yoyo);
}

} // namespace app
