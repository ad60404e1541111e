#pragma once

// The result of an opened pair at the High-Low table: its class (SIX, TWIN, ZERO, QIU, LOW or HIGH), its
// value for the plain ones, and a green or red sign for the option that the player chose.

#include "games/table/Games.h"
#include "rules/HighLow.h"

namespace games {

class BaseOpenHighLow : public Component {
public:
    using Component::Component;

    // With no tiles it hides.
    void OpenHideValue(const CardData* cdata, int betSelected);
    void ShowEffect(int id);
    void StopEffect();

    QString ResultText() const { return specialText->Text(); }

private:
    void OnCreated() override { OpenHideValue(nullptr, 0); }
    Routine CorrectOrWrong(bool correct, double delay);

    Ref<Node> openBase = Bind("openBase");
    Ref<Label> specialText = Bind("specialText");
    Ref<Label> valueText = Bind("valueText");
    Ref<Node> sign = Bind("sign");
    Ref<Image> signPicture = Bind("signPicture");
    Ref<Node> explode = Bind("explode");
    Ref<Node> flames = Bind("flames");
};

} // namespace games
