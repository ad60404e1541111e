#pragma once

// One option's badge on the bet wheel. It stands on a pivot that the wheel turns, and keeps itself upright.

#include "games/table/Games.h"

namespace games {

class HighLowItem : public Component {
public:
    enum class EnumSize { small, medium, big };

    using Component::Component;

    void SetOption(int option);
    int Option() const { return enumBet; }
    Node& Pivot() const { return *node.Parent(); }

    void Show();
    void Hide(bool animate, bool reset);
    bool Shown() const { return IsActive(); }
    // Back onto the pivot at its angle of rest, small and with no stake.
    void ResetTransform();
    // "ALLIN" for an all-in, else the stake, and nothing for none.
    Tween SetItemSize(EnumSize size, double value, bool animate, bool allIn);
    double Value() const { return value; }
    QString StakeText() const { return betValue->Text(); }

    int defaultParentAngle = 0;

private:
    void OnCreated() override;
    void OnLateFrame() override;

    Ref<Label> betLabel = Bind("betLabel");
    Ref<Label> betValue = Bind("betValue");
    int enumBet = 0;
    double value = 0;
    // Of the look that it has.
    double sizeScale = 1;
};

} // namespace games
