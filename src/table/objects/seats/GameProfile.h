#pragma once

// The player's own panel at a table: portrait and balance, where chips fly from and to.

#include "table/objects/common/StepperText.h"
#include "table/objects/seats/PlayerPicture.h"

namespace table {

class GameProfile : public Component, public SceneObject<GameProfile> {
public:
    static constexpr auto Template = "table/objects/seats/GameProfile.qml";
    using Component::Component;

    // `newLoad` first reloads the player's record. A premium table counts golds.
    void Refresh(bool newLoad, bool isPremium = false);

    const Ref<Node> chipImage = Bind("chipImage");
    const Ref<StepperText> chipValue = Bind("chipValue");
    const Ref<Button> btnProfile = Bind("btnProfile");

private:
    void UpdateProfile(bool isPremium);

    Ref<PlayerPicture> userImage = Bind("userImage");
};

} // namespace table
