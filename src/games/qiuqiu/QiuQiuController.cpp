/*
 * Builds the QiuQiu table and answers the messages and player choices that belong to no single
 * part of a round. BuildTable reads the stored settings, lays the felt, gives the seats their
 * places on the ring and then binds the room's messages, ending with the Add methods for seats,
 * rounds and betting. PrepareToJoin wipes what an earlier connection left on the table. The server
 * version that HandleTime stores decides how later presence messages are read, and currentLayout
 * and rotateSit hold the player's choices between calls.
 */
#include "games/qiuqiu/QiuQiuController.h"
#include "protocol/tables/QiuQiu.h"

#include "games/table/SitGate.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "protocol/tables/Common.h"
#include "table/base/SharedSettings.h"

using namespace protocol::literals;

namespace games {

using platform::Settings;

namespace {
// Older servers tell neither the connect id nor the avatar of a member.
constexpr int LastAnonymousVersion = 1488;
// The pots lie spread across the middle of the felt.
constexpr double PotReach = 0.65;
} // namespace

QiuQiuController::QiuQiuController(Node& node)
    : TableController(node, {.scene = EnumScene::SceneQiuQiu,
                             .vipCards = 10,
                             .buyInChips = 20,
                             .logsUnknownTypes = false,
                             .resetsLowConnection = false}) {}

void QiuQiuController::BuildTable() {
    // Whatever number is stored, only that of classic selects it; every other value falls back to
    // simple.
    currentLayout = Settings::GetInt(LayoutSetting) == ToInt(EnumLayout::classic) ? EnumLayout::classic
                                                                                  : EnumLayout::simple;
    rotateSit = Settings::GetInt(RotateSitSetting) == 1;
    chipFlights->defaultStatus = Scene().premium ? EnumRoomStatus::Premium : EnumRoomStatus::Free;
    chips->potReach = PotReach;
    felt->Lay(currentLayout);
    tiles->InitCards();
    for (int sit = 1; sit <= qiuqiu::SeatCount; ++sit)
        seats->Add(sit, *ring->At(sit).posSit);
    // The admin's sign does not follow the ring by itself, so once a turn has come to rest it is
    // moved again to the admin's seat, if there is one.
    ring->onTurned.Set(this, [this] {
        if (roomAdmin->AdminSit() > 0)
            roomAdmin->MoveAdminSign(roomAdmin->AdminSit());
    });

    room->onJoining.Add(this, [this] { PrepareToJoin(); });
    room->Declare(protocol::qiuqiu::All);
    room->On(protocol::qiuqiu::Time, [this](const Message& m) { HandleTime(m); });
    room->On(protocol::common::Presence, [this](const Message& m) {
        const Fields user(protocol::common::Presence, m);
        PlayerData member{.tableId = user.Int("id"), .firstname = user.String("name"), .avatar = -1};
        // dllVersion is 0 until a time message brings a version, so members count as anonymous
        // until then. At 1488 the connect id stays empty and the avatar -1; from 1489 both are
        // read, provided that the message has an avatar.
        if (dllVersion > LastAnonymousVersion && user.Has("avatar")) {
            member.conId = user.String("conId");
            member.avatar = user.Int("avatar");
        }
        social->SetOnline(user.Bool("online"), member);
    });
    room->On(protocol::qiuqiu::DealerRemark, [this](const Message& m) {
        const Fields remark(protocol::qiuqiu::DealerRemark, m);
        dealer->ShowHideText(remark.String("name") + " " + remark.String("text"), Dealer::Remark);
    });
    notices->OnDominoRefusals();
    notices->OnExperience(protocol::qiuqiu::Experience, "gained");
    notices->OnPoints(protocol::qiuqiu::OldPoints);
    notices->OnPoints(protocol::qiuqiu::Points);
    social->OnMiniGame();
    AddSeatHandlers();
    AddRoundHandlers();
    AddBettingHandlers();
}

// Runs when the room signals that it is joining, and brings the table to an empty state before the
// new table state arrives.
void QiuQiuController::PrepareToJoin() {
    PIO::LastRoomStatus = PIO::RoomStatus();
    Settings::DeleteKey(IgnoreLevelSetting);
    betController->Hide();
    // After a lost connection the table still shows the round that it was cut off from, and what was chosen
    // ahead for it.
    betController->ResetToggle();
    seats->StopTimer(SeatRing::All);
    // ClearRound hides the toggle but does not reset it or stop the timers, which is why both are
    // done separately above.
    ClearRound(false);
    if (roomAdmin->AdminSit() > 0)
        roomAdmin->ForgetAdmin();
}

void QiuQiuController::HandleTime(const Message& m) {
    const Fields time(protocol::qiuqiu::Time, m);
    const double serverTime = time.Double("time");
    const std::vector<PlayerData> members = time.ReadRecords([](const Fields& r) {
        return PlayerData{.tableId = r.Int("id"), .firstname = r.String("name"), .avatar = -1};
    });

    // The time and the members are read before this point, so an unreadable one throws before the
    // echo is sent or anyone is shown online.
    PIO::Send<protocol::qiuqiu::EchoTime>("time"_f = serverTime);
    if (time.Has("version")) {
        dllVersion = time.Int("version");
        ShowServerVersion(dllVersion);
    }
    for (const PlayerData& member : members)
        social->SetOnline(true, member);
}

void QiuQiuController::ChangeLayout(EnumLayout targetLayout) {
    // The callback lays currentLayout as it stands when the callback runs, not targetLayout, so it
    // depends on the assignment below having been made. That assignment happens only if the bet
    // controller accepts the change.
    if (targetLayout != currentLayout &&
        betController->ChangeLayout(Guard([this] { felt->Lay(currentLayout); })))
        currentLayout = targetLayout;
}

void QiuQiuController::SetRotateSit(bool on) {
    rotateSit = on;
    // Switching off brings seat 4, which starts at the bottom, back there. Switching on turns the
    // ring at once only for a seated player.
    if (!on)
        ring->BringToBottom(SeatCarousel::BottomSlot);
    else if (IsSeated())
        ring->BringToBottom(PIO::userSitNo);
}

void QiuQiuController::ShowHideMixSwitch(OnCallback onMix, OnCallback onSwitch) {
    betController->ShowHideMixSwitch(std::move(onMix), std::move(onSwitch));
}

void QiuQiuController::SendEmoji(EnumEmoji enumEmoji) {
    // In the editor the emoji is drawn directly, over the player's seat or over seat 4 when not
    // seated, and does not go through the frame.
    if (platform::Device::IsEditor())
        seats->Seat(IsSeated() ? PIO::userSitNo : SeatCarousel::BottomSlot).ShowEmoji(enumEmoji);
    else
        TableController::SendEmoji(enumEmoji);
}

} // namespace games
