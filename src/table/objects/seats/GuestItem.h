#pragma once

// The small figure of a player who is in the room without a seat.

#include "table/objects/common/StepperText.h"
#include "table/objects/seats/FlyUp.h"
#include "table/objects/seats/PlayerPicture.h"

namespace table {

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

    Ref<Canvas> figure = Bind("figure");
    Ref<Canvas> texts = Bind("texts");
    Ref<StepperText> winValue = Bind("winValue");
    Ref<FlyUp> playerExp = Bind("playerExp");
    Ref<FlyUp> playerScore = Bind("playerScore");
};

} // namespace table
