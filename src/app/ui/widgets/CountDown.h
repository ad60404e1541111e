#pragma once

// The app's one timer widget. It counts down to a date in whole seconds, or counts a number of seconds frame
// by frame with a filling ring. Attach it to any node and give it the parts that it should drive.

#include "app/ui/Ui.h"

#include <QDateTime>

namespace app {

class CountDown : public Component {
public:
    // Any of them may be absent.
    struct Parts {
        // Hidden when the countdown ends without a text.
        Ref<Label> timerText;
        // Keeps its last text.
        Ref<Label> countdownText;
        Ref<Image> timerImage;
        // Pops at every second.
        Ref<Node> tickObject;
    };

    struct DateOptions {
        OnCallback onTimerStart, onTimerTick, onTimerStop;
        // Follows the clock in the last day.
        QString ticktext;
        // "EXPIRED" when empty.
        QString donetext;
        // Whether the clock also shows while days remain.
        bool showTimes = false;
    };

    struct SecondOptions {
        // The shake comes with a half and with a quarter of the time left.
        OnCallback onTimerStart, onTimerTick, onTimerStop, onTimerShake;
        bool tickSound = false;
        // Whether the lent image fills too.
        bool fillImage = false;
    };

    // A node that is itself a label or a picture is its own `timerText` or `timerImage`.
    explicit CountDown(Node& node);
    void SetParts(Parts value);

    bool IsCounting() const { return isCounting; }

    // A start runs its start callback and keeps the others; only an active widget then counts.
    void StartCountDown(const QDateTime& target, DateOptions options);
    void UpdateTargetDate(const QDateTime& target) { targetTime = target; }
    // Write the time left once, and nothing when it has run out.
    void SetDateValue(const QDateTime& dateTime, bool showTimes);
    void SetDateText(const QDateTime& dateTime, bool showTimes);

    void InitSecond(double seconds, const QString& text = {}, Image* betTimerFillImage = nullptr);
    void StartCountDown(SecondOptions options);

    // Runs the stop callback of the last start, also when nothing is counting.
    void StopCountDown(const QString& text = {});

private:
    // The parts come after creation, so they are read when given as well as at each enabling.
    void OnEnabled() override { TakeStartScale(); }
    void TakeStartScale();
    Routine CountToDate(bool showTimes);
    Routine CountSeconds(bool tickSound, bool fillImage);
    void ShowSeconds(double seconds);
    void SetTexts(const QString& text);
    void Punch();

    Parts parts;
    Ref<Image> lentImage;
    Vec3 startScale{1, 1, 1};
    OnCallback onTimerTick, onTimerStop, onTimerShake;
    QDateTime targetTime;
    QString ticktext;
    QString donetext;
    QString prefix;
    double sec = 0;
    bool isCounting = false;
};

} // namespace app
