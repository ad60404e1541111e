/*
 * Climbs at `speed` on each fixed step until it reaches `maxPercent`. Show allows a slow climb to
 * 50, ProgressTo moves the limit up, and Stop sets it to 100 and quickens the climb. Reaching 100
 * hides the bar and runs the callback that Stop stored.
 */
#include "app/ui/loading/LoadingPercent.h"

namespace app {

namespace {
constexpr double Full = 100;
constexpr double FirstTarget = 50;
constexpr double ReportStep = 10;
// Percent a second.
constexpr double CreepSpeed = 10;
constexpr double FinishSpeed = 50;
} // namespace

void LoadingPercent::Show(const QString& text) {
    if (IsActive())
        return;
    progressText->SetText(text);
    speed = CreepSpeed;
    maxPercent = FirstTarget;
    SetPercent(0);
    SetActive(true);
}

void LoadingPercent::ProgressTo(bool finish, const QString& text) {
    progressText->SetText(text.toLower());
    // From 50, five reports raise the limit to 100, and the bar then runs to its end and hides
    // even without Stop.
    maxPercent = finish ? Full : std::min(Full, maxPercent + ReportStep);
}

void LoadingPercent::Stop(OnCallback onCompleted) {
    completed = std::move(onCompleted);
    progressText->SetText("finish loading");
    speed = FinishSpeed;
    maxPercent = Full;
    if (!completed || currentPercent >= Full)
        Hide();
}

void LoadingPercent::Hide() {
    SetActive(false);
    Call(std::exchange(completed, {}));
}

void LoadingPercent::OnFixedStep() {
    // The last step of a climb may pass its target.
    if (maxPercent > currentPercent)
        SetPercent(currentPercent + Time::FixedStep * speed);
    // Whole percents are compared because a step may overshoot: 50.1 still counts as waiting at
    // 50.
    if (currentPercent < Full && static_cast<int>(currentPercent) == static_cast<int>(maxPercent))
        progressText->SetText("waiting server ...");
    if (currentPercent >= Full)
        Hide();
}

void LoadingPercent::SetPercent(double percent) {
    currentPercent = percent;
    fillBar->SetProperty("value", percent / Full);
    fillText->SetText(QString::number(static_cast<int>(percent)) + "%");
}

} // namespace app
