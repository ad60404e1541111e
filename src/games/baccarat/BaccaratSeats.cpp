// Who sits or stands where: the table's state and the frame's place flow, with the panel's part in it.

#include "app/ui/loading/LoadingBar.h"
#include "games/baccarat/BaccaratController.h"
#include "games/table/OwnBalance.h"
#include "protocol/tables/Baccarat.h"
#include "protocol/tables/Common.h"
#include "table/base/OwnSeat.h"
#include "table/popups/PopupRebuy.h"
#include "table/topbar/UIController.h"

namespace games {

using namespace baccarat;
namespace wire = protocol::baccarat;

namespace {

constexpr double LeavingBarSeconds = 2;

// Like the table's buy-in, only for a player who could afford one.
void ShowRebuy(int seconds) {
    if (PIO::currentRoom && OwnBalance::Current() >= PIO::currentRoom->BuyIn(EnumGameType::Baccarat))
        PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom, seconds - 1);
}

} // namespace

void BaccaratController::AddSeatHandlers() {
    room->On(wire::State, [this, fields = std::make_shared<SeatFields>(wire::State)](const Message& m) {
        HandleInit(ReadTableState(m), fields->ReadMembers(*seats, m));
    });
    seating->AddPlaceMessages({.sat = &wire::Sat,
                               .stood = &wire::Stood,
                               .entered = &wire::Entered,
                               .left = &wire::Left,
                               .toppedUp = &wire::Rebought,
                               .cashedOut = &wire::CashedOut});
    room->On(wire::RebuyOffer,
             [](const Message& m) { ShowRebuy(Fields(wire::RebuyOffer, m).Int("seconds", 1, INT_MAX)); });
    room->On(wire::AskForState, [](const Message&) { PIO::Send<protocol::baccarat::AskState>(); });
}

void BaccaratController::HandleInit(const TableState& state, const std::vector<SeatRecord>& members) {
    ShowServerVersion(state.dllVersion);
    if (User::Instance) {
        User::Instance->tableId = state.tableId;
        User::Instance->chips = state.chips;
    }
    SetDealer(false, state.dealerSit, false);
    // A state that lists the player nowhere leaves them with no place: kept at a seat that the state shows
    // empty or someone else's, the board would go on offering that seat's stand-up and cash-out.
    OwnSeat::Leave();
    std::vector<SeatRecord> taken;
    for (const SeatRecord& member : members) {
        if (IsGuestPlace(member.sit))
            seating->ShowGuest(member.sit, member.occupant.avatar, member.occupant.connectId);
        else if (member.sit != HousePlace)
            taken.push_back(member);
        if (IsUser(member.occupant.connectId))
            OwnSeat::MoveTo(member.sit);
        money->Tell(member.sit, member.occupant.inHand);
        // Listed by name alone.
        TableSocial::ListPresent(
            true, {.tableId = member.tableId, .firstname = member.occupant.firstname, .avatar = -1});
    }
    seating->SeatEveryone(taken);
    money->TellOwn(state.inHand);
    const bool vip = PIO::RoomStatus() == EnumRoomStatus::VIP;
    betController->AddPlayer(vip, state.inHand,
                             PIO::currentRoom ? PIO::currentRoom->BetChips(EnumGameType::Baccarat)
                                              : std::vector<double>{});
    if (IsSeated() && PIO::userSitNo < FirstGuestPlace) {
        seating->TakeOwnSeat(PIO::userSitNo, true);
        betController->AddSit(false, state.inHand, Guard([this] { StandCallback(true); }));
    }
    FinishTableState();
}

void BaccaratController::OnOwnSeatTaken(const SeatRecord& record) {
    money->TellOwn(record.occupant.inHand);
    betController->AddSit(false, record.occupant.inHand, Guard([this] { StandCallback(true); }));
}

void BaccaratController::OnOwnSeatLost(const games::Departure&) {
    betController->RemoveSit();
}

void BaccaratController::OnStackTold(int sit, double inHand) {
    money->Tell(sit, inHand);
}

void BaccaratController::OnOwnStack(double inHand) {
    money->TellOwn(inHand);
    betController->SetInHand(inHand, false);
}

// The chips that are left can no longer be staked this round.
void BaccaratController::OnOwnCashOut(double inHand) {
    money->TellOwn(inHand);
    betController->SetInHand(inHand, true);
}

// Whoever comes in is listed among those present, the player too, and whoever leaves is taken off the list.
// Any answer to a cash-out closes the buy-in and cash-out window. A departure from no place is the room
// emptying the table.
void BaccaratController::OnPlaceMessage(const protocol::MessageSpec& spec, const Message& m) {
    if (&spec == &wire::CashedOut)
        seating->HideBuyIn();
    if (&spec == &wire::Entered) {
        const Fields entry(spec, m);
        TableSocial::ListPresent(true, {.tableId = entry.Int("id"),
                                        .firstname = entry.String("name"),
                                        .conId = entry.String("conId"),
                                        .avatar = entry.Int("avatar")});
    }
    if (&spec != &wire::Left)
        return;
    const Fields left(spec, m);
    TableSocial::ListPresent(false, {.tableId = left.Int("id")});
    if (left.Int("place") >= 0)
        return;
    seats->RemovePlayer(SeatRing::All);
    for (int place = FirstGuestPlace; place <= LastGuestPlace; ++place)
        seating->HideGuest(place);
}

void BaccaratController::StandCallback(bool confirmation) {
    const auto leave = [this] { seating->SendStand(LeavingBarSeconds, [] {}); };
    if (!confirmation)
        return leave();
    PopupManager::EPopupDialog().OKCancel("Confirm008", "Confirmation", {}, Guard(leave));
}

// The room stands up a seat whose player's connection closes, and settles its bets as if it had stayed.
void BaccaratController::PlayerStand() {
    UIController::BackToLobby();
}

void BaccaratController::PlayerLeft() {
    UIController::BackToLobby();
}

} // namespace games
