#pragma once

// The seated player's controls at a table with betting rounds. A panel does not know whose turn it is: its
// turn buttons work only between ShowBet and HideBet, and send the player's answer themselves.

#include "protocol/MessageSpec.h"
#include "table/objects/betting/PanelTimer.h"
#include "table/objects/betting/PreActions.h"

namespace table {

// What the player may do on a turn.
struct BetOffer {
    double inHand = 0;
    double callValue = 0;
    double minRaise = 0;
    bool canCheck = false;
    bool canCall = false;
    bool canRaise = false;
    bool canFold = false;
    bool canAllIn = false;
    double milliseconds = 0;
};

// The raise for a slider position from 0 to 1: the minimum at the bottom, the whole stack at the top.
double RaiseAt(const BetOffer& offer, double position);

class PanelBet : public Component {
public:
    static constexpr auto Template = "table/objects/betting/PanelBet.qml";
    using Component::Component;

    void Show();
    void Hide();
    void SetButtonStand(bool visible, OnCallback standCallback = {});

    void ShowBet(const BetOffer& turn);
    void HideBet();
    void ShowReady(OnCallback readyCallback, double milliseconds);
    void HideReady();
    void ShowToggle(bool canCheck, bool canCall, bool canFold, bool canAllIn);
    void HideToggle() { togglePanel->HideToggle(); }
    void ResetToggle() { togglePanel->ResetToggle(); }
    // A button shows only when its action is given.
    void ShowHideMixSwitch(OnCallback onMix, OnCallback onSwitch);
    // Writes the chosen card mode on its button.
    void RefreshCardMode();

    // The table opens the emoji picker and the card-mode choice for these.
    const Ref<Toggle> toggleEmoji = Bind("toggleEmoji");
    const Ref<Button> buttonCardMode = Bind("buttonCardMode");

protected:
    void OnCreated() override;

    // Whether this panel is meant for the running build; any other stays hidden.
    virtual bool SuitsBuild() const { return true; }
    virtual void Offer(Button& button, bool allowed) { button.SetActive(allowed); }
    virtual void WriteTurn() = 0;
    // After the slider has moved; `amount` is all that the player would put in.
    virtual void WriteRaise(double amount, bool allIn) = 0;

    BetOffer offer;
    Ref<Button> buttonCall = Bind("buttonCall");
    Ref<Button> buttonRaise = Bind("buttonRaise");
    Ref<Button> buttonAllIn = Bind("buttonAllIn");
    Ref<Button> buttonAllIn2 = Bind("buttonAllIn2");

private:
    void OnFold();
    void OnAllIn();
    // Sends the answer and puts the panel away.
    template <const protocol::MessageSpec& Spec, class... Values>
    void Answer(const Values&... values);

    Ref<Node> betPanel = Bind("betPanel");
    Ref<Button> buttonFold = Bind("buttonFold");
    Ref<Button> buttonCheck = Bind("buttonCheck");
    Ref<Slider> scrollbarRaise = Bind("scrollbarRaise");
    Ref<Button> buttonReady = Bind("buttonReady");
    Ref<PreActions> togglePanel = Bind("togglePanel");
    Ref<PanelTimer> userTimer = Bind("userTimer");
    Ref<Button> buttonStand = Bind("buttonStand");
    Ref<Button> buttonMix = Bind("buttonMix");
    Ref<Button> buttonSwitch = Bind("buttonSwitch");
};

// Shows all five actions, and greys those that are not allowed.
class PanelBetClassic : public PanelBet {
public:
    explicit PanelBetClassic(Node& node) : PanelBet(node) { SetProperty("classic", true); }

private:
    bool SuitsBuild() const override;
    void Offer(Button& button, bool allowed) override { button.SetInteractable(allowed); }
    void WriteTurn() override;
    void WriteRaise(double amount, bool allIn) override;

    Ref<Label> raiseValueText = Bind("raiseValueText");
};

// Shows the allowed actions, each with its amount under the word.
class PanelBetSimple : public PanelBet {
public:
    using PanelBet::PanelBet;

protected:
    virtual QString GetLabel(const QString& label, double value) const;
    void WriteTurn() override;
    void WriteRaise(double amount, bool allIn) override;
};

// The simple panel with captions of one line, for the web build.
class PanelBetWeb : public PanelBetSimple {
public:
    using PanelBetSimple::PanelBetSimple;

private:
    bool SuitsBuild() const override;
    QString GetLabel(const QString& label, double value) const override;
    void WriteRaise(double amount, bool allIn) override;
};

} // namespace table
