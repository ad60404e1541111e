/*
 * Takes a modal window through its four states with one sequence that scales the window and fades
 * `dim`. Open and Hide start the sequence, and its end moves the state on. Clicks pass through
 * TakesInput, which drops them while the popup closes.
 */
#include "app/ui/popups/Popup.h"

namespace app {

Popup::Popup(Node& node, PopupStyle style) : Component(node), style(style) {
    if (const Ref<Button> buttonClose = BindOptional("buttonClose"))
        buttonClose->onClick.Set(this, [this] { Dismiss(); });
    if (style.closesOnBackdrop)
        Ref<Button>(Bind("outside"))->onClick.Set(this, [this] { Dismiss(); });
    node.SetActive(false);
}

void Popup::Open(OnCallback onOpened) {
    hideCallbacks.clear();
    // Reopening a popup that still shows keeps the dim as it is, so the screen behind does not
    // flash bright.
    if (dim && !IsShowing())
        dim->SetAlpha(0);
    state = State::Opening;
    modalWindow->SetScale(0);
    node.SetAsLastSibling();
    ScaleTo(1, Ease::OutBack, style.openSound, [this, onOpened] {
        state = State::Open;
        OnOpened();
        Call(onOpened);
    });
    SetActive(true);
}

void Popup::Hide(OnCallback onHide) {
    Hide(true, std::move(onHide));
}

void Popup::Hide(bool animate, OnCallback onHide) {
    if (!IsShowing())
        return;
    hideCallbacks.push_back(std::move(onHide));
    // A repeated Hide adds its callback but starts neither OnClosing nor the animation again.
    // Without animation it still ends a close under way at once.
    const bool starts = std::exchange(state, State::Closing) != State::Closing;
    if (starts)
        OnClosing();
    if (!animate)
        FinishClosing();
    else if (starts)
        ScaleTo(0, style.closeEase, style.closeSound, [this] { FinishClosing(); });
}

void Popup::FinishClosing() {
    scaling.Kill();
    state = State::Hidden;
    // The list is taken out and the state set to Hidden before any outside code runs, because
    // OnClosed or a callback may open the popup again, and Open clears the list.
    const auto callbacks = std::exchange(hideCallbacks, {});
    SetActive(false);
    OnClosed();
    for (const OnCallback& callback : callbacks)
        Call(callback);
}

void Popup::ScaleTo(double scale, Ease ease, std::optional<EnumSound> sound, OnCallback onEnd) {
    scaling.Kill();
    scaling = NewSequence()
                  .Join(Animate(modalWindow).Scale(scale, ScaleSeconds).SetEase(ease))
                  .Join(Animate(dim).Fade(scale, ScaleSeconds));
    scaling.OnComplete(std::move(onEnd));
    if (sound)
        scaling.OnStart([sound] { Audio::Play(*sound); });
}

bool Popup::TakesInput() const {
    return state == State::Open || (state == State::Opening && style.liveWhileOpening);
}

void Popup::OnClick(Button* button, OnCallback handler) {
    // The state is checked at each click, not when the handler is set, so handlers can be set
    // while the popup is hidden.
    button->onClick.Set(this, [this, handler] {
        if (TakesInput())
            Call(handler);
    });
}

void Popup::Dismiss() {
    if (TakesInput())
        OnCloseClicked();
}

} // namespace app
