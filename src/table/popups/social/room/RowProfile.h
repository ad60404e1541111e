/*
 * Declares a row made for reuse: SetData is its one entry point and replaces what the previous
 * player left, including the tap handler.
 */
#pragma once

// A player in the room information. A tap opens their profile.

#include "backend/Portrait.h"
#include "table/popups/social/profile/RankLabels.h"

namespace table {

class RowProfile : public Component {
public:
    static constexpr auto Template = "table/popups/social/room/RowProfile.qml";
    using Component::Component;

    void SetData(const protocol::DatabaseObject& player);

private:
    // The row's own node is the button, so no inner node is bound for the tap.
    Ref<Button> profileButton = BindSelf();
    Ref<backend::Portrait> profileImage = Bind("profileImage");
    Ref<Label> profileName = Bind("profileName");
    Ref<Label> profileLevel = Bind("profileLevel");
    Ref<Label> profileChips = Bind("profileChips");
    Ref<Image> profileLevelImage = Bind("profileLevelImage");
    Ref<Node> profileVip = Bind("profileVip");
    // Has its own callback scope, so each row's rank request can be dropped separately.
    Ref<RankLabels> rank = Bind("rank");
};

} // namespace table
