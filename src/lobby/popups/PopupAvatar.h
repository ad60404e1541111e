#pragma once

// Lets the player pick a picture: their account's own (number 0) or a built-in one. It only reports each
// choice; storing it is the caller's.

#include "app/ui/Avatars.h"
#include "app/ui/widgets/CustomToggleGroup.h"
#include "backend/Portrait.h"
#include "lobby/Lobby.h"

namespace lobby {

class AvatarItem : public Toggle {
public:
    static constexpr auto Template = "lobby/popups/AvatarItem.qml";
    using Toggle::Toggle;

    void Reset() {
        idx = -1;
        image->Clear();
        SetOnSilently(false);
    }

    int idx = -1;
    Ref<backend::Portrait> image = Bind("portrait");
};

class PopupAvatar : public Popup, public Single<PopupAvatar> {
public:
    static constexpr auto Template = "lobby/popups/PopupAvatar.qml";

    explicit PopupAvatar(Node& node) : Popup(node, {.openSound = {}, .closeSound = {}}) {}

    void Select(int currentIndex, std::function<void(int index)> onChangeAvatar);

private:
    // A cell for each built-in picture is made up front, so that opening the chooser makes none.
    void OnCreated() override { cells.InitPooler(Avatars::Count); }
    void OnClosed() override { cells.ResetAll(); }

    Ref<ScrollView> scrollRect = Bind("scrollRect");
    Ref<CustomToggleGroup> toggleGroup = Bind("scrollRect");
    Pool<AvatarItem> cells{node, "avatar_", "avatar item"};
};

} // namespace lobby
