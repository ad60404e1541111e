#pragma once

// The two texts beside an opened Gaple hand: its pips, and what it costs. It sits on the row's node.

#include "table/objects/pieces/PosCard.h"

namespace table {

class PosGaple : public Component {
public:
    using Component::Component;

    void HideValue();
    // The pips of the row's tiles.
    Routine ShowValue(double delay);
    void SetText1(const QString& text) { Show(*textGaple1, text); }
    void SetText2(const QString& text) { Show(*textGaple2, text); }

private:
    void OnCreated() override;
    static void Show(Label& label, const QString& text);

    Ref<PosCard> posCard;
    Ref<Label> textGaple1 = Bind("textGaple1");
    Ref<Label> textGaple2 = Bind("textGaple2");
};

} // namespace table
