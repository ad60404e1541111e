#pragma once

// One option's badge on the bet wheel. It stands on a pivot that the wheel turns, and keeps itself upright.
// During the player's own turn it stands on the panel instead, and takes one tap.

#include "games/table/Games.h"

namespace games {

class HighLowItem : public Component {
public:
    enum class EnumSize { small, medium, big };
    using OnBet = std::function<void(int option)>;

    using Component::Component;

    void SetOption(int option);
    int Option() const { return enumBet; }
    Node& Pivot() const { return *pivot; }
    // Back under its pivot, where it was, drawn among the places again.
    void BackOntoPivot();
    // Under `holder`, where it is, drawn over the panel.
    void OntoPanel(Node& holder);

    void Show();
    void Hide(bool animate, bool reset);
    bool Shown() const { return IsActive(); }
    // Back onto the pivot at its angle of rest, small and with no stake.
    void ResetTransform();
    // "ALLIN" for an all-in, else the stake, and nothing for none. Animated, the change joins `sequence`, or
    // plays by itself when none is given.
    void SetItemSize(EnumSize size, double value, bool animate, bool allIn, Sequence sequence = {});
    double Value() const { return value; }
    QString StakeText() const { return betValue->Text(); }

    // One tap, while enabled, tells `onBet` of the option.
    void EnableTouch(OnBet onBet);
    void DisableTouch();
    bool TouchEnabled() const { return touchEnabled; }

    int defaultParentAngle = 0;

private:
    void OnCreated() override;
    void OnLateFrame() override;
    void Tapped();

    Ref<Canvas> badge = Bind("badge");
    Ref<Widget> optionFace = Bind("optionFace");
    Ref<Label> betLabel = Bind("betLabel");
    Ref<Label> betValue = Bind("betValue");
    Ref<Button> tap = Bind("optionTap");
    Ref<Node> pivot;
    int enumBet = 0;
    double value = 0;
    bool touchEnabled = false;
    int touchCount = 0;
    OnBet onBetHighLow;
};

} // namespace games
