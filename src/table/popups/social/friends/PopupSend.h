#pragma once

// Sends a friend request to another seat, and flies an envelope until the room has answered. The table hands
// every answer about a new request to this popup, open or not.

#include "backend/Portrait.h"
#include "table/popups/social/Social.h"
#include "table/popups/social/friends/SeatedPlayer.h"

namespace table {

class PopupSend : public Popup, public Single<PopupSend> {
public:
    static constexpr auto Template = "table/popups/social/friends/PopupSend.qml";

    explicit PopupSend(Node& node) : Popup(node, {.openSound = {}, .closeSound = {}}) {}

    void ShowSend(const SeatedPlayer& player);

    // The player's own request went through; ignored unless one is under way.
    void HandleRequestSender(const Friend& entry);
    // Somebody asks this player.
    void HandleRequestReceiver(const Friend& entry);
    void HandleRequestFailed(const QString& reason, int error);

private:
    enum class SendResult { Idle, Sending, Succeeded };

    void OnCreated() override;
    void OnClosed() override;
    void OnCloseClicked() override;

    void SendClick();
    void AnimateSend();
    void ReportSuccess();

    Ref<Button> buttonCancel = Bind("buttonCancel");
    Ref<Button> buttonSend = Bind("buttonSend");
    Ref<backend::Portrait> mimage = Bind("mimage");
    Ref<backend::Portrait> fimage = Bind("fimage");
    Ref<Label> mnameText = Bind("mnameText");
    Ref<Label> fnameText = Bind("fnameText");
    Ref<Label> infoText = Bind("infoText");
    Ref<Node> envelope = Bind("envelope");
    Ref<Node> posEnd = Bind("posEnd");
    SeatedPlayer target;
    SendResult sendResult = SendResult::Idle;
    Sequence flight;
};

} // namespace table
