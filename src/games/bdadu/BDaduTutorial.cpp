#include "games/bdadu/BDaduTutorial.h"

#include "app/localization/SingletonLanguange.h"
#include "app/ui/effects/Motions.h"
#include "platform/device/Settings.h"

#include <cmath>
#include <numbers>

namespace games::bdadu {
namespace {

// From dark to lit, and back as long again.
constexpr double GlowSeconds = 1;

// In-out sine over a yoyo of GlowSeconds each way.
double GlowAt(double seconds) {
    const double half = std::fmod(seconds / GlowSeconds, 2.0);
    const double x = half <= 1 ? half : 2 - half;
    return (1 - std::cos(std::numbers::pi * x)) / 2;
}

} // namespace

bool BDaduTutorial::Seen() {
    return platform::Settings::GetInt(Setting, 0) != 0;
}

// The handlers are set anew, so that each button acts once however often the tutorial opens.
void BDaduTutorial::Show() {
    btnExit->onClick.Set(this, [this] { Hide(); });
    btnNext->onClick.Set(this, [this] { Next(); });
    btnBack->onClick.Set(this, [this] { Back(); });
    for (std::size_t index = 0; index < kindButtons.size(); ++index)
        kindButtons[index]->onClick.Set(this, [this, index] { GoToState(int(index) + 1); });
    node.SetAsLastSibling();
    // Active first, since the glows that the first page lights run on it.
    SetActive(true);
    GoToState(0);
}

void BDaduTutorial::Hide() {
    platform::Settings::SetInt(Setting, 1);
    for (Button* button : {btnExit.Get(), btnNext.Get(), btnBack.Get()})
        button->onClick.Clear();
    for (const Ref<Button>& button : kindButtons)
        button->onClick.Clear();
    Glows(false);
    SetActive(false);
}

void BDaduTutorial::Next() {
    if (curState >= LastPage)
        return Hide();
    GoToState(curState + 1);
}

// The first page shows every kind at once, and is not one to go back to.
void BDaduTutorial::Back() {
    if (curState > 1)
        GoToState(curState - 1);
}

void BDaduTutorial::GoToState(int state) {
    Glows(false);
    if (state == 0)
        Glows(true);
    else if (state >= 1 && state <= int(kindButtons.size()))
        Glow(true, *kindButtons[std::size_t(state - 1)]);
    if (state >= 0 && state <= LastPage)
        dealerText->SetText(SingletonLanguange::Get("BDadu" + ToText(state)));
    curState = state;
}

void BDaduTutorial::Glows(bool enable) {
    for (const Ref<Button>& button : kindButtons)
        Glow(enable, *button);
}

void BDaduTutorial::Glow(bool enable, Button& button) {
    const auto index =
        std::size_t(std::ranges::find(kindButtons, &button, &Ref<Button>::Get) - kindButtons.begin());
    lit[index] = enable;
    glowSince[index] = Time::Now();
    button.SetProperty("glow", 0.0);
    if (enable && !pulsing.IsRunning())
        pulsing = Start(Pulse());
}

// The glows pulse for as long as the page waits, stepped on the ambient grid: a looping tween would draw the
// window at every frame. The routine ends with the last glow, or when the tutorial is hidden.
Routine BDaduTutorial::Pulse() {
    while (std::ranges::find(lit, true) != lit.end()) {
        co_await ToNextAmbientStep();
        for (std::size_t index = 0; index < kindButtons.size(); ++index)
            if (lit[index])
                kindButtons[index]->SetProperty("glow", GlowAt(Time::Now() - glowSince[index]));
    }
}

std::vector<bool> BDaduTutorial::Glowing() const {
    return lit;
}

} // namespace games::bdadu
