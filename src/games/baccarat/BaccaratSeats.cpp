// Who sits or stands where: the table's state, arrivals and departures, standing up, cashing out and buying
// in again.

#include "app/localization/SingletonLanguange.h"
#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "games/baccarat/BaccaratController.h"
#include "games/table/OwnBalance.h"
#include "games/table/OwnSeat.h"
#include "table/popups/PopupBuyIn.h"
#include "table/popups/PopupRebuy.h"
#include "table/topbar/UIController.h"

namespace games {

using namespace baccarat;

namespace {

constexpr double LeavingBarSeconds = 2;
constexpr double ToastSeconds = 3;
constexpr int RebuySeconds = 10;

void HidePopups() {
    PopupManager::Get<PopupBuyBaccarat>().Hide();
}

// Like the table's buy-in, only for a player who could afford one.
void ShowRebuy(int seconds) {
    if (PIO::currentRoom && OwnBalance::Current() >= PIO::currentRoom->buybaccarat)
        PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom, std::max(seconds - 1, 1));
}

} // namespace

void BaccaratController::AddSeatHandlers() {
    room->On("init", [this](const Message& m) { HandleInit(ReadTableState(m)); });
    room->On("entr", [this](const Message& m) { HandleEnter(Places.ReadEntered(m)); });
    room->On("left", [this](const Message& m) { HandleLeft(Places.ReadLeft(m)); });
    room->On("sit", [this](const Message& m) {
        const auto sit = Places.ReadSat(m);
        HandleSit(sit, sit ? QString() : m.GetString(1));
    });
    room->On("stnd", [this](const Message& m) {
        const auto stand = Places.ReadStood(m);
        HandleStand(stand, stand ? 0 : m.GetInt(1));
    });
    room->On("cash", [this](const Message& m) { HandleCashOut(ReadCashOut(m)); });
    room->On("rin", [this](const Message& m) { HandleRebuyIn(Places.ReadRebought(m)); });
    room->On("reb", [](const Message& m) { ShowRebuy(m.Count() > 0 ? m.GetInt(0, 1, 60) : RebuySeconds); });
    room->On("tim", [](const Message&) { PIO::Send("init"); });
}

void BaccaratController::AddGuest(int place, int, int avatar, const QString& conId) {
    if (seats->IsPlace(place) && seats->Place(place).guest)
        seats->Place(place).guest->SetPlayer(place, avatar, conId);
}

void BaccaratController::HandleInit(const TableState& state) {
    ShowServerVersion(state.dllVersion);
    money->SetBank(state.bank);
    if (User::Instance) {
        User::Instance->tableId = state.tableId;
        User::Instance->chips = state.chips;
    }
    for (int place = LastGuestPlace; place >= FirstGuestPlace; --place)
        seats->Place(place).guest->RemovePlayer();
    // A state that lists the player nowhere leaves them with no place.
    OwnSeat::Leave();
    std::vector<SeatRecord> taken;
    for (const PlaceRecord& present : state.present) {
        if (IsGuestPlace(present.place))
            AddGuest(present.place, present.tableId, present.occupant.avatar, present.occupant.connectId);
        else
            taken.push_back({present.place, present.occupant});
        if (IsUser(present.occupant.connectId))
            OwnSeat::MoveTo(present.place);
    }
    SeatEveryone(taken);
    const bool vip = PIO::RoomStatus() == EnumRoomStatus::VIP;
    betController->AddPlayer(vip, state.inHand,
                             PIO::currentRoom ? PIO::currentRoom->ListBetBaccarat() : std::vector<double>{});
    if (IsSeated() && PIO::userSitNo < FirstGuestPlace) {
        TakeOwnSeat(PIO::userSitNo, true);
        betController->AddSit(false, state.inHand, Guard([this] { PlayerStand(); }));
    }
    FinishTableState();
}

void BaccaratController::HandleEnter(const PlaceRecord& present) {
    if (IsUser(present.occupant.connectId))
        return;
    if (IsGuestPlace(present.place))
        AddGuest(present.place, present.tableId, present.occupant.avatar, present.occupant.connectId);
    else
        seats->Seat(present.place).AddPlayer(present.occupant);
}

void BaccaratController::HandleLeft(const PlaceLeaving& departure) {
    if (IsGuestPlace(departure.place))
        seats->Place(departure.place).guest->RemovePlayer();
    else if (departure.place != HousePlace)
        ClearSeat({.sit = departure.place, .connectId = departure.conId});
    if (IsUser(departure.conId))
        OwnSeat::Leave();
}

void BaccaratController::HandleSit(const std::optional<PlaceSeating>& sit, const QString& refusal) {
    HidePopups();
    if (!sit) {
        PopupManager::EPopupDialog().OKDialog({}, "Information", SingletonLanguange::Translate(refusal));
        return;
    }
    if (IsGuestPlace(sit->placeLeft))
        seats->Place(sit->placeLeft).guest->RemovePlayer();
    if (IsUser(sit->seat.occupant.connectId) && User::Instance)
        User::Instance->chips = sit->chipsAfter + sit->seat.occupant.inHand;
    SeatPlayer({sit->seat.place, sit->seat.occupant});
}

void BaccaratController::OnOwnSeatTaken(const SeatRecord& record) {
    betController->AddSit(false, record.occupant.inHand, Guard([this] { PlayerStand(); }));
}

void BaccaratController::OnOwnSeatLost(const games::Departure&) {
    betController->RemoveSit();
}

void BaccaratController::PlayerStand() {
    PopupManager::EPopupDialog().OKCancel("Confirm008", "Confirmation", {},
                                          Guard([this] { LeavingTable(); }));
}

void BaccaratController::LeavingTable() {
    LoadingBar::Get().Show(
        "Leaving table ...", {}, [] { PIO::Send("stnd"); }, LeavingBarSeconds);
}

void BaccaratController::HandleStand(const std::optional<PlaceStanding>& stand, int errorCode) {
    if (!stand)
        return RefuseStand(errorCode);
    const QString& conId = stand->place.occupant.connectId;
    ClearSeat({.sit = stand->seatLeft, .connectId = conId, .balance = stand->chipsAfter});
    if (IsUser(conId))
        OwnSeat::MoveTo(stand->place.place);
    if (IsGuestPlace(stand->place.place))
        AddGuest(stand->place.place, stand->place.tableId, stand->place.occupant.avatar, conId);
}

void BaccaratController::HandleCashOut(const CashOut& cash) {
    HidePopups();
    const bool own = IsUser(cash.conId);
    if (!cash.ok) {
        if (own) {
            betController->SetInHand(cash.inHand, false);
            PopupManager::EPopupDialog().OKDialog("Alert047", "Information");
        }
        return;
    }
    if (!IsGuestPlace(cash.place) && cash.place != HousePlace && seats->Seat(cash.place).Holds(cash.conId))
        seats->Seat(cash.place).SetInHand(cash.inHand);
    if (!own)
        return;
    if (User::Instance)
        User::Instance->chips = cash.chips;
    betController->SetInHand(cash.inHand, true);
    OwnBalance::Refresh();
    PopupManager::EPopupToast().ShowFormatted("Toast023", {Util::FormatNumber(cash.amount, 0)}, ToastSeconds);
}

void BaccaratController::HandleRebuyIn(const PlaceRebuy& rebuy) {
    if (seats->Seat(rebuy.seat).Holds(rebuy.conId))
        seats->Seat(rebuy.seat).SetInHand(rebuy.inHand);
    if (!IsUser(rebuy.conId))
        return;
    HideRebuy();
    HidePopups();
    betController->SetInHand(rebuy.inHand, false);
    OwnBalance::Refresh(true);
}

} // namespace games
