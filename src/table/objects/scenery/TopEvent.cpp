/*
 * Takes an event banner through a cycle: it spins in, pulses, glides to its dock, and counts down
 * there while a light sweeps across. A tap brings it back to the centre, where it pulses and docks
 * again. Each stage starts the next from its completion callback, so a new showing, a tap and the
 * end of the event all call Rest first to break the running chain. The dock and the end time are
 * stored by ShowEvent, because each docking needs them again.
 */
#include "table/objects/scenery/TopEvent.h"

#include "app/ui/popups/PopupManager.h"
#include "app/util/DateUtil.h"

namespace table {

namespace {
constexpr double TurnSeconds = 0.7;
constexpr double GlideSeconds = 1;
// The light crosses a little faster than it spins out, and rests at the far end for the difference.
constexpr double CrossSeconds = 2;
constexpr double SweepSeconds = 3;
constexpr double SweepPause = 5;
constexpr int Pulses = 10;
} // namespace

void TopEvent::ShowEvent(Vec3 startPos, Vec3 dock, const QString& evname, const QDateTime& end) {
    // Going inactive also ends the countdown of an earlier event.
    SetActive(false);
    Rest();
    endPos = dock;
    endDate = end;
    firstSpark = true;
    title->SetText(evname);
    timer->SetText(DateUtil::ClockPart(DateUtil::SecondsUntil(end)));
    SetProperty("docked", 0);
    info->SetAlpha(1);
    node.SetPosition(startPos);
    node.SetEuler({});
    node.SetScale(0);
    SetActive(true);

    Audio::PlayOneShot(EnumSound::impact);
    Audio::PlayOneShot(EnumSound::payout);
    Animate().Scale(1, 0.5).SetEase(Ease::OutBack);
    Animate().Rotate({0, 0, 360}, TurnSeconds, Turn::AddLocal).SetEase(Ease::OutBack).OnComplete([this] {
        PulseThenDock();
    });
}

void TopEvent::PulseThenDock() {
    // The number of yoyo loops is even, so the last one ends at the scale of 1 it started from.
    Animate().Scale(1.2, 0.3).SetLoops(Pulses, Loop::Yoyo).OnComplete([this] { MoveToEndPos(); });
}

void TopEvent::Glide(bool docking, OnCallback onEnd) {
    Audio::PlayOneShot(EnumSound::whoos2);
    Animate().Property("docked", docking ? 1 : 0, GlideSeconds);
    Animate(info).Fade(docking ? 0 : 1, 0.5);
    Animate().Rotate({0, 0, -360}, TurnSeconds, Turn::AddLocal).SetEase(Ease::InOutBack);
    Animate()
        .Move(docking ? endPos : Vec3(), GlideSeconds)
        .SetEase(Ease::InOutBack)
        .OnComplete(std::move(onEnd));
}

void TopEvent::MoveToEndPos() {
    Glide(true, [this] {
        node.SetAsFirstSibling();
        // The tap is set only after docking, and MoveToCenter clears it through Rest, so a second
        // tap cannot cut into a glide.
        button->onClick.Set(this, [this] { MoveToCenter(); });
        Start(ShowLight());
        countDown->SetParts({.timerText = timer});
        countDown->StartCountDown(endDate, {.onTimerStop = [this] { Hide(); }});
    });
}

void TopEvent::MoveToCenter() {
    core::Log() << "Move to Center";
    Rest();
    node.SetAsLastSibling();
    Glide(false, [this] { PulseThenDock(); });
}

void TopEvent::Hide() {
    // Takes the tap away before the banner shrinks, so that it cannot be sent back to the centre
    // meanwhile.
    Rest();
    Animate().Scale(0, 0.5).SetEase(Ease::InOutBack).OnComplete([this] {
        SetActive(false);
        PopupManager::EPopupToast().Show({}, "Event " + title->Text() + " sudah berakhir");
    });
}

// Only the first sweep of a showing comes soon after docking; one after a tap waits like every later one.
Routine TopEvent::ShowLight() {
    co_await Seconds(std::exchange(firstSpark, false) ? 0.5 : SweepPause);
    while (true) {
        lightSpark->SetPosition(posLeft->Position());
        lightSpark->SetActive(true);
        // The light crosses from 0 to 2 seconds, rests, and returns from 4 to 6. That matches the
        // two spins of 3 seconds below, the second of which runs backwards.
        NewSequence()
            .Append(Animate(lightSpark).Move(posRight->Position(), CrossSeconds))
            .Insert(2 * SweepSeconds - CrossSeconds,
                    Animate(lightSpark).Move(posLeft->Position(), CrossSeconds).SetEase(Ease::InQuad));
        Animate(lightSpark)
            .Rotate({0, 0, 1440}, SweepSeconds, Turn::AddLocal)
            .SetEase(Ease::InOutBack)
            .SetLoops(2, Loop::Yoyo);
        co_await Seconds(2 * SweepSeconds);
        lightSpark->SetActive(false);
        co_await Seconds(SweepPause);
    }
}

// Ends every motion, the light and the tap.
void TopEvent::Rest() {
    StopAllRoutines();
    KillOwnTweens();
    lightSpark->SetActive(false);
    button->onClick.Clear();
}

} // namespace table
