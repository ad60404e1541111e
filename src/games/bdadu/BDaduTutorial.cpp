#include "games/bdadu/BDaduTutorial.h"

#include "app/localization/SingletonLanguange.h"
#include "platform/device/Settings.h"

namespace games::bdadu {
namespace {

constexpr double GlowSeconds = 1;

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
    GoToState(0);
    node.SetAsLastSibling();
    SetActive(true);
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
    glows[index].Kill();
    button.SetProperty("glow", 0.0);
    if (enable)
        glows[index] = Animate(button)
                           .Property("glow", 1, GlowSeconds)
                           .SetEase(QEasingCurve::InOutSine)
                           .SetLoops(Forever, Loop::Yoyo);
}

std::vector<bool> BDaduTutorial::Glowing() const {
    std::vector<bool> lit;
    for (const Tween& glow : glows)
        lit.push_back(glow.IsActive());
    return lit;
}

} // namespace games::bdadu
