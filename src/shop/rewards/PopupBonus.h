#pragma once

// The daily login bonus calendar. It shows the ladder and its timing; the menu makes the claim, and the
// service decides the amount.

#include "app/ui/widgets/CountDown.h"
#include "shop/rewards/BonusItem.h"

namespace shop {

class PopupBonus : public Popup, public Single<PopupBonus> {
public:
    static constexpr auto Template = "shop/rewards/PopupBonus.qml";

    explicit PopupBonus(Node& node) : Popup(node, {.liveWhileOpening = true, .closesOnBackdrop = true}) {}

    void Show();

private:
    void OnClosed() override { days.ResetAll(); }

    void SetContent(int lastStep, const QDateTime& lastDate);
    void SetCountDown(const QDateTime& target, const QString& infoKey, const QString& doneKey);
    void OnClaimItem(int step, int chips);

    Ref<Label> infoText1 = Bind("infoText1");
    Ref<CountDown> countDown = Bind("countDown");
    Ref<ScrollView> grid = Bind("grid");
    Pool<BonusItem> days{node, "bonusItem_", {}};
};

} // namespace shop
