#pragma once

// The plate on which a seat's winnings count up while the chips arrive, and the scene's pool of them.

#include "table/objects/common/Objects.h"

namespace table {

enum class EnumColor { Yellow, Red, Blue, Green };

class WinPanel : public Component {
public:
    static constexpr auto Template = "table/objects/seats/WinPanel.qml";
    using Component::Component;

    void SetSymbol(const QString& value) { symbol = value; }
    // `reverse` writes it in red.
    void SetValue(double value, bool reverse = false);
    void StepValue(double value);
    void StepReverse(double value) { StepValue(-value); }

    // There are plates in yellow and red only.
    void SetColor(EnumColor enumColor);
    void SetSortingLayer(EnumOrderLayer layer) { canvas->SetSortingLayer(layer); }
    void SetSortingOrder(int order) { canvas->SetSortingOrder(order); }
    void RestoreAlpha() { node.SetAlpha(1); }
    void FadeInOut(double alpha, double duration);

    void Reset() { SetColor(EnumColor::Yellow); }

private:
    void Write();

    Ref<Canvas> canvas = BindSelf();
    Ref<Image> plateSprite = Bind("plateSprite");
    Ref<Label> amount = Bind("amount");
    double stepLong = 0;
    QString symbol;
};

class WinPooler : public ScenePool<WinPooler, WinPanel> {
public:
    explicit WinPooler(Node& node) : ScenePool(node, "WinPanel_", {}) {}
};

} // namespace table
