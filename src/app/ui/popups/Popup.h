#pragma once

// The one way in which every modal window opens and closes. A popup is created hidden, and its template has
// an item with the id `modalWindow`, as PopupFrame has.

#include "app/ui/Ui.h"

#include <optional>

namespace app {

// A popup's departures from the usual.
struct PopupStyle {
    std::optional<EnumSound> openSound = EnumSound::popup;
    std::optional<EnumSound> closeSound = EnumSound::popup;
    Ease closeEase = Ease::InBack;
    // Whether the buttons work while the window is still growing.
    bool liveWhileOpening = false;
    // Whether a tap beside the window does what the close button does, for the windows whose backdrop is a
    // button of their own.
    bool closesOnBackdrop = false;
};

class Popup : public Component {
public:
    static constexpr double ScaleSeconds = 0.2;

    explicit Popup(Node& node, PopupStyle style = {});

    // From the start of opening to the end of closing.
    bool IsShowing() const { return state != State::Hidden; }

    // Closes the popup and then calls back. On a hidden popup nothing happens and there is no callback.
    void Hide(OnCallback onHide = {});
    void Hide(bool animate, OnCallback onHide = {});

    // What the frame's close button does, when the popup takes input. Also for the back key.
    void Dismiss();

protected:
    // Comes to the front and grows from nothing. On a showing popup it starts over, and a pending close is
    // forgotten with its callbacks; most popups therefore begin their Show with `if (IsShowing()) return;`.
    void Open(OnCallback onOpened = {});

    // Whether the popup is open and at rest, so that a double tap cannot make two choices.
    bool TakesInput() const;
    // Makes `handler` the button's one action, run only while the popup takes input.
    void OnClick(Button* button, OnCallback handler);

    virtual void OnOpened() {}
    // Once, as the popup starts to close.
    virtual void OnClosing() {}
    // Once hidden, before the caller's callback.
    virtual void OnClosed() {}
    virtual void OnCloseClicked() { Hide(); }

    Ref<Node> modalWindow = Bind("modalWindow");

private:
    enum class State { Hidden, Opening, Open, Closing };

    void ScaleTo(double scale, Ease ease, std::optional<EnumSound> sound, OnCallback onEnd);
    void FinishClosing();

    Ref<Node> dim = BindOptional("dim");
    PopupStyle style;
    State state = State::Hidden;
    Sequence scaling;
    std::vector<OnCallback> hideCallbacks;
};

} // namespace app
