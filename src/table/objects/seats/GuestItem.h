#pragma once

// The small figure of a player who is in the room without a seat.

#include "table/objects/common/StepperText.h"
#include "table/objects/seats/FlyUp.h"
#include "table/objects/seats/PlayerPicture.h"

namespace table {

// What rises over a guest, made the first time that something does: a crowded room's guests may never win.
class GuestTexts : public Component {
public:
    static constexpr auto Template = "table/objects/seats/GuestTexts.qml";
    using Component::Component;

    const Ref<Canvas> canvas = BindSelf();
    const Ref<StepperText> winValue = Bind("winValue");
    const Ref<FlyUp> playerExp = Bind("playerExp");
    const Ref<FlyUp> playerScore = Bind("playerScore");
};

class GuestItem : public Component {
public:
    using Component::Component;

    void SetPlayer(int sit, int avatar, const QString& conId);
    void RemovePlayer();
    // A won or lost amount; 0 shows nothing.
    void SetValue(double value);
    void AddValue(double value, const QString& valueType);

    const Ref<PlayerPicture> pictureSprite = Bind("pictureSprite");

private:
    void OnCreated() override { SetActive(false); }
    GuestTexts& Texts();

    Ref<Canvas> figure = Bind("figure");
    Ref<GuestTexts> texts;
    int order = 0;
};

} // namespace table
