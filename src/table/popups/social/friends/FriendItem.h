/*
 * Declares a row that shows one entry and leaves requests to the callbacks it is given. The panel
 * finds a row by ConId, and reads Locked to keep the lock when it refills a single row.
 */
#pragma once

// A row of the friends panel: a friend, or a request in either direction.

#include "backend/Portrait.h"
#include "table/popups/social/Social.h"

namespace table {

// The row's buttons keep copies of these, so they must stay callable for as long as the row can be
// clicked.
struct FriendActions {
    OnCallback onBuyVip;
    std::function<void(const Friend&)> onJoinFriend;
    std::function<void(EnumFriendStatus, const Friend&)> onSetFriendRequest;
};

class FriendItem : public Component {
public:
    static constexpr auto Template = "table/popups/social/friends/FriendItem.qml";
    using Component::Component;

    // A locked row lies beyond the player's friend limit.
    void SetValue(bool isLocked, const Friend& entry, const FriendActions& actions);
    // Forgets the id along with the portrait, so that the next SetValue loads the picture even for
    // the same friend.
    void Reset();

    const QString& ConId() const { return conid; }
    bool Locked() const { return locked; }

private:
    void ShowStatus(const Friend& entry);

    Ref<backend::Portrait> friendImage = Bind("friendImage");
    Ref<Image> friendRank = Bind("friendRank");
    Ref<Label> labelName = Bind("labelName");
    Ref<Label> labelLevel = Bind("labelLevel");
    Ref<Label> labelOnline = Bind("labelOnline");
    Ref<Label> labelStatus = Bind("labelStatus");
    Ref<Button> btnJoin = Bind("btnJoin");
    Ref<Button> btnProfile = Bind("btnProfile");
    Ref<Button> btnApprove = Bind("btnApprove");
    Ref<Button> btnReject = Bind("btnReject");
    Ref<Button> btnDelete = Bind("btnDelete");
    Ref<Button> buttonLock = Bind("buttonLock");
    // Empty before the first SetValue and after Reset.
    QString conid;
    bool locked = false;
};

} // namespace table
