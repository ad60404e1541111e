#pragma once

// The dealer behind the table, whose bubble carries short announcements and countdowns.

#include "app/ui/widgets/CountDown.h"
#include "table/objects/common/Objects.h"

namespace table {

class Dealer : public Component, public SceneObject<Dealer> {
public:
    static constexpr auto Template = "table/objects/scenery/Dealer.qml";
    // How long the bubble stays up, in seconds.
    static constexpr double Remark = 1;
    static constexpr double Sentence = 2;
    static constexpr double Announcement = 3;

    using Component::Component;

    // 1 to 3.
    void SetDealerImage(int idx);
    // Her picture, which stands for the house where the house holds a place.
    const Sprite& Picture() const { return dealerSprite->GetSprite(); }

    // An empty text closes the bubble, and the text last said is not said again. With no time it stays up.
    void ShowHideText(const QString& text, double hideInSecond = 0);
    void HideDealerPanel();

    // Counts one second less than `sec` after the caption.
    void StartCountDown(double sec, const QString& text, bool tickSound, OnCallback onStart = {},
                        OnCallback onComplete = {});
    void StopCountDown(const QString& text = {});

private:
    void OnCreated() override;

    Ref<SpriteNode> dealerSprite = Bind("dealerSprite");
    Ref<Node> bgText = Bind("bgText");
    Ref<Label> dealerText = Bind("dealerText");
    Ref<CountDown> countDown = BindSelf();
    QString lastText;
};

} // namespace table
