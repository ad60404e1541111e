#pragma once

// The print on the felt, which also shows the table's own countdowns.

#include "app/ui/widgets/CountDown.h"
#include "table/objects/common/Objects.h"
#include "table/objects/rule/RuleItem.h"

namespace table {

class TableLogo : public Component, public SceneObject<TableLogo> {
public:
    static constexpr auto Template = "table/objects/scenery/TableLogo.qml";
    using Component::Component;

    void SetRule(bool visible, EnumBetRule betRule) { ruleItem->SetRule(visible, betRule); }
    void SetInfoText(const QString& text) { infoText->SetText(text); }

    // Counts one second less than `sec` after the caption.
    void StartCountdown(double sec, const QString& text, bool tickSound, OnCallback onStart = {},
                        OnCallback onComplete = {});
    // Counts all of `sec` after "GAME RESET IN".
    void StartCountdown(double sec, bool tickSound);
    void StopCountDown();

private:
    void OnCreated() override { countDown->SetParts({.timerText = Bind("tableText")}); }

    // On the print itself, which stays active, so that the hidden caption shows once a countdown starts.
    Ref<CountDown> countDown = BindSelf();
    Ref<Label> infoText = Bind("infoText");
    Ref<RuleItem> ruleItem = Bind("ruleItem");
};

} // namespace table
