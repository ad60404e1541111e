/*
 * Takes a friend request from the confirm window to the room and back. ShowSend resets the window,
 * SendClick sends the request and starts the flight, and the room's answer moves `sendResult` on
 * from Sending. The flight repeats while that state lasts and closes the window at the end of a
 * round once it has changed. Success is reported on closing, or at once if the window has already
 * gone.
 */
#include "table/popups/social/friends/PopupSend.h"

#include "protocol/tables/Common.h"
#include "table/base/TableScene.h"
#include "table/popups/social/friends/FriendRules.h"
#include "table/popups/social/friends/PanelSocial.h"

using namespace protocol::literals;

namespace table {

namespace {

constexpr double FlightSeconds = 3;
constexpr double FlightHeight = 0.3;

int HighestSeat() {
    const TableScene* scene = TableScene::Of(PIO::CurrentScene());
    // Outside a known table scene the limit is the default that TableScene declares.
    return scene ? scene->highestSeat : TableScene{}.highestSeat;
}

} // namespace

void PopupSend::OnCreated() {
    OnClick(buttonCancel, [this] { Hide(); });
    OnClick(buttonSend, [this] { SendClick(); });
}

void PopupSend::ShowSend(const SeatedPlayer& player) {
    // The window is used again for each request, so an earlier flight and result must not run on
    // into this one.
    flight.Kill();
    sendResult = SendResult::Idle;
    target = player;
    buttonCancel->SetInteractable(true);
    buttonSend->SetInteractable(true);
    infoText->SetText({});
    envelope->SetLocalPosition({});
    envelope->SetLocalEuler({});

    const User* user = User::Instance;
    mnameText->SetText(user ? user->firstname : "Me");
    if (user)
        mimage->Show(user->connectId, user->avatarIdx);
    fnameText->SetText(target.username);
    fimage->SetSprite(target.texture);
    Open();
}

void PopupSend::OnCloseClicked() {
    // While the cancel button is locked, closing by other means is refused as well.
    if (buttonCancel->Interactable())
        Hide();
}

void PopupSend::OnClosed() {
    flight.Kill();
    ReportSuccess();
}

void PopupSend::SendClick() {
    if (!IsSeated())
        return Hide(true, [] { Toast("Toast006"); });
    if (target.sit < 1 || target.sit > HighestSeat())
        return Hide(true, [] { PopupManager::EPopupToast().Show({}, "Invalid sit number"); });
    // Nothing has changed yet, so the window stays open with both buttons usable and the player
    // can press again.
    if (!TableConnected())
        return;
    // Has to be set for the answer to count, since HandleRequestSender ignores it in any other
    // state.
    sendResult = SendResult::Sending;
    PIO::Send<protocol::common::AskFriend>("status"_f = EnumFriendStatus::pending, "seat"_f = target.sit,
                                           "conId"_f = target.conid,
                                           "name"_f = target.username.isEmpty() ? "NoName" : target.username,
                                           "level"_f = target.level, "avatar"_f = std::max(target.avatar, 0));
    infoText->SetText("Sending request ...");
    buttonCancel->SetInteractable(false);
    buttonSend->SetInteractable(false);
    AnimateSend();
}

void PopupSend::AnimateSend() {
    envelope->SetLocalPosition({});
    envelope->SetLocalEuler({});
    flight = NewSequence()
                 .Join(Animate(envelope).Jump(posEnd->Position(), FlightHeight, 1, FlightSeconds))
                 .Join(Animate(envelope).Rotate({0, 0, 360}, FlightSeconds, Turn::Full));
    // A round lasts 3 seconds. If the answer comes after 4, the first round ends with the request
    // still open, unlocks Cancel and flies again, and the second closes the window at 6.
    flight.OnComplete([this] {
        if (sendResult != SendResult::Sending)
            return Hide();
        // The answer may never come, and with both buttons locked the player would stay under this window for
        // good.
        buttonCancel->SetInteractable(true);
        AnimateSend();
    });
}

void PopupSend::ReportSuccess() {
    if (sendResult != SendResult::Succeeded)
        return;
    // Leaving Succeeded first means that one success gives one toast, even though both OnClosed
    // and HandleRequestSender can call this.
    sendResult = SendResult::Idle;
    if (User::Instance)
        User::Instance->FriendDataChanged = true;
    Toast("Toast001");
}

void PopupSend::HandleRequestSender(const Friend& entry) {
    if (sendResult != SendResult::Sending)
        return;
    HandleRequestReceiver(entry);
    // The answer may be to an earlier request that the player gave up on.
    if (entry.conid != target.conid)
        return;
    sendResult = SendResult::Succeeded;
    // An open window is left to finish its round; OnClosed then makes the report.
    if (!IsShowing())
        ReportSuccess();
}

void PopupSend::HandleRequestReceiver(const Friend& entry) {
    // A known friend is updated in place, so that an id does not get a second entry in the list.
    if (Friend* known = FriendRules::Find(entry.conid))
        known->UpdateValue(entry);
    else if (User::Instance)
        User::Instance->friends.push_back(entry);
    if (PanelSocial::Instance)
        PanelSocial::Instance->panelFriend->LoadFriends(false);
}

void PopupSend::HandleRequestFailed(const QString& reason, int error) {
    const auto report = [reason, error] {
        if (PanelSocial::Instance)
            PanelSocial::Instance->panelFriend->FriendRequestFailed(reason, error);
    };
    // With no request of this window under way, the failure belongs to some other change and goes
    // straight to the friends panel.
    if (sendResult != SendResult::Sending)
        return report();
    sendResult = SendResult::Idle;
    if (IsShowing())
        Hide(report);
    else
        report();
}

} // namespace table
