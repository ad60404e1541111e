#pragma once

// The player's friends and friend requests, on two pages of the social side panel. At a table a change goes
// through the room, which tells both players; in the menu it goes straight to the database.

#include "app/ui/loading/LoadingCircle.h"
#include "app/ui/widgets/Badger.h"
#include "app/ui/widgets/CountDown.h"
#include "table/popups/social/friends/FriendItem.h"

namespace table {

class PanelFriend : public Component {
public:
    using Component::Component;

    // Rebuilds the rows; with `refresh`, after reloading the list.
    void LoadFriends(bool refresh);
    // A friend came to a table or left one.
    void UpdateFriendItem(const Friend& entry);

    // The room's word on a change that `mid` made to their friendship with `fid`.
    void FriendRequestSuccess(EnumFriendStatus status, const QString& mid, const QString& mname,
                              const QString& fid);
    void FriendRequestFailed(const QString& reason, int error);

    void ShowContent(bool requests);

private:
    void OnCreated() override;

    void UpdateFriendItems();
    void SetBadger();
    // The switch, its label and the notice follow the stored choice.
    void ShowBlocking();
    void SetRefreshCountdown();
    FriendItem* FindRow(const QString& conid) const;
    FriendActions Actions();
    OnFailed ReportFailure();

    void OnSetFriendRequest(EnumFriendStatus status, const Friend& entry);
    void OnFriendStored(EnumFriendStatus status, const QString& conid);
    void ToggleRequestChange(bool isOn);

    Ref<Node> infoTextFriend = Bind("infoTextFriend");
    Ref<Node> infoTextRequest = Bind("infoTextRequest");
    Ref<Node> infoTextBlock = Bind("infoTextBlock");
    Ref<Node> infoTextFull = Bind("infoTextFull");
    Ref<LoadingCircle> loadingCircle = Bind("loadingCircle");
    Ref<Toggle> toggleBlockRequest = Bind("toggleBlockRequest");
    Ref<Button> buttonInvite = Bind("buttonInvite");
    Ref<Button> buttonRefresh = Bind("buttonRefresh");
    Ref<CountDown> countDown = Bind("countDown");
    Ref<ScrollView> scrollFriend = Bind("scrollFriend");
    Ref<ScrollView> scrollRequest = Bind("scrollRequest");
    Ref<Node> contentFriend = Bind("contentFriend");
    Ref<Node> contentRequest = Bind("contentRequest");
    Ref<Node> panelLoginFacebook = Bind("panelLoginFacebook");
    // These two stand on the side panel's tabs.
    Ref<Badger> badgerOnline = Bind("badgerOnline");
    Ref<Badger> badgerRequest = Bind("badgerRequest");
    Pool<FriendItem> pool{scrollFriend->content, "friendItem_", "friend item"};
    bool reloading = false;
};

} // namespace table
