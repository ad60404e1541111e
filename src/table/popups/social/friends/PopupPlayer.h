#pragma once

// The small menu beside another player's seat: their profile, a friend request, a report, and for an admin
// a suspension.

#include "table/popups/social/Social.h"
#include "table/popups/social/friends/SeatedPlayer.h"

namespace table {

class PopupPlayer : public Popup, public Single<PopupPlayer> {
public:
    static constexpr auto Template = "table/popups/social/friends/PopupPlayer.qml";

    explicit PopupPlayer(Node& node) : Popup(node, {.openSound = {}, .closeSound = {}}) {}

    // `position` is the seat's, in world units. The own seat opens the own profile instead.
    void Show(Vec3 position, const SeatedPlayer& player);

private:
    void Offer(Button* button, bool shown, OnCallback action);

    Ref<Label> playerName = Bind("playerName");
    Ref<Button> buttonProfile = Bind("buttonProfile");
    Ref<Button> buttonFriend = Bind("buttonFriend");
    Ref<Button> buttonReport = Bind("buttonReport");
    Ref<Button> buttonSuspend = Bind("buttonSuspend");
};

} // namespace table
