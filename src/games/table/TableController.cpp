#include "games/table/TableController.h"

#include "app/ui/loading/LoadingBar.h"
#include "app/ui/loading/SingletonLoading.h"
#include "app/util/ColorUtil.h"
#include "games/table/OwnBalance.h"
#include "games/table/SitGate.h"
#include "protocol/tables/Common.h"
#include "table/objects/scenery/Carpet.h"
#include "table/objects/scenery/Carriers.h"
#include "table/objects/scenery/Connection.h"
#include "table/topbar/UIController.h"

using namespace protocol::literals;

namespace games {

namespace {
constexpr double ReadyNoticeSeconds = 1;
constexpr int PremiumCarpet = 9;
constexpr QColor PremiumFelt(0x78, 0x26, 0x27);
} // namespace

TableController::TableController(Node& node, TableSetup setup)
    : Component(node), TableHost(static_cast<const Component&>(*this)), setup(setup) {}

const TableScene& TableController::Scene() const {
    if (const TableScene* active = TableScene::Named(SceneManager().ActiveName()))
        return *active;
    if (const TableScene* own = TableScene::Of(setup.scene))
        return *own;
    // A table whose game has added no row, as one that a test builds, has the plain furniture.
    static const TableScene plain{};
    return plain;
}

void TableController::OnStart() {
    // Baccarat and High-Low leave it to the join.
    if (setup.setsLastGame)
        PIO::LastGameType = Scene().game;
    ChipPooler::Get().InitPooler(setup.chips);
    WinPooler::Get().InitPooler(setup.winPanels);
    VipPooler::Get().InitPooler(setup.vipCards);
    EnvelopeSign::Get();
    LowConnection::Get();
    Instantiate<UIController>(node);
    OwnBalance::Refresh();
    seating->Attach(*this, setup.buyInChips, Scene().buyIn);
    social->Build();
    notices->AddHandlers();
    room->logsUnknownTypes = setup.logsUnknownTypes;
    room->logsLatency = setup.logsLatency;
    room->resetsLowConnection = setup.resetsLowConnection;
    room->joinFailureIsError = setup.joinFailureIsError;
    // The scene names the place where a toast covers none of its pot, tiles or names.
    if (const QVariant toastY = node.Object().property("toastY"); toastY.isValid()) {
        PopupToast::Band band{.y = toastY.toDouble()};
        if (const QVariant x = node.Object().property("toastX"); x.isValid())
            band.x = x.toDouble();
        PopupToast::RestAt(band);
    }
    seats->highestSeat = setup.highestSeat;
    room->onJoining.Add(this, [this] {
        ForgetLostConnection();
        roundState = 0;
    });
    seats->onSitTapped.Set(this, [this](int sit) { RunSitGate(Scene(), sit); });
    // The room asks for the table's state to be asked for again.
    room->On(protocol::common::AskAgain, [](const Message&) { PIO::Send<protocol::common::AskState>(); });

    SetTable();
    BuildTable();
    if (RoomLink::CanJoin())
        room->LoadRoom();
}

void TableController::OnDestroyed() {
    PopupToast::RestAt(PopupToast::Usual);
}

void TableController::SetTable() {
    using enum TableSetup::Dress;
    const bool byLevel = setup.dress == ByLevel;
    const bool premium = byLevel && (IsPremiumRoom() || (!PIO::currentRoom && Scene().premium));
    if (felt && premium)
        felt->Dress(EnumRoomStatus::Premium, PremiumFelt);
    else if (felt && setup.dress == AlwaysVip)
        felt->Dress(EnumRoomStatus::VIP, setup.feltColor);
    else if (felt && byLevel)
        felt->Dress(PIO::RoomStatus(), ColorUtil::GetTableColor(RoomLevel()));
    else if (felt)
        // The felt's picture is grey, made to be coloured: a felt that does not follow the level keeps the
        // first level's colour.
        felt->Dress(IsVipRoom() ? EnumRoomStatus::VIP : EnumRoomStatus::Free, ColorUtil::GetTableColor(0));
    Carpet::Get().SetCarpet(premium ? PremiumCarpet : RoomLevel());
    if (tableLogo && PIO::currentRoom)
        tableLogo->SetInfoText(PIO::currentRoom->AsString());
}

// What waits for an answer from the old connection would wait for ever.
void TableController::ForgetLostConnection() {
    if (!hasShownTable)
        return;
    seating->CancelStand();
    seating->HideBuyIn();
    TableSeating::HideRebuy();
    social->ForgetMembers();
}

void TableController::ShowServerVersion(int dllVersion) {
    core::Log() << "Server dll version " + QString::number(dllVersion);
    UIController::Instance->SetAdminPanel(User::Instance && User::Instance->isAdmin, dllVersion);
}

void TableController::FinishTableState() {
    SingletonLoading::Get().StopLoading(false);
    // With a lost connection the seat's chips went back to the account unannounced.
    OwnBalance::Refresh(std::exchange(hasShownTable, true));
    LoadingBar::Get().Show({}, "Alert031", {}, ReadyNoticeSeconds);
    social->ReloadFriends();
}

void TableController::SendEmoji(EnumEmoji enumEmoji) {
    if (IsSeated())
        PIO::Send<protocol::common::SendEmoji>("emoji"_f = enumEmoji);
}

void TableController::PlayerStand() {
    PIO::Send<protocol::common::Stand>();
}

void TableController::PlayerLeft() {
    PIO::Send<protocol::common::Stand>();
    UIController::BackToLobby();
}

ChipVipDrawer::End TableController::ArrivalOf(const SeatRecord& record) {
    return {seats->Seat(record.sit).playerImage};
}

void TableController::OnHomeClicked() {
    UIController::Instance->OnHomeClicked();
}

} // namespace games
