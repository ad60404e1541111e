// Who sits and stands where at a banker table: the table's state, the bank, and the hooks of the frame's
// place flow for the banker's seat and the panel.

#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "core/Log.h"
#include "games/banker/BankerController.h"
#include "games/banker/PopupBandar.h"
#include "games/table/OwnBalance.h"
#include "protocol/tables/Banker.h"
#include "protocol/tables/Common.h"
#include "table/base/OwnSeat.h"
#include "table/popups/PopupEmoji.h"
#include "table/popups/PopupRebuy.h"
#include "table/popups/PopupStand.h"
#include "table/topbar/UIController.h"

namespace games {

using namespace banker;
namespace wire = protocol::banker;

namespace {

constexpr int StackChips = 5;
constexpr double LeavingSeconds = 2;

enum class StandError { RoomIsFull = 2, PlayerInTurn = 5, PlayerIsDealer = 6 };

void HidePopups() {
    if (PopupBandar::Instance)
        PopupBandar::Instance->Hide();
}

void HideStand() {
    if (PopupStand::Instance)
        PopupStand::Instance->Hide();
}

void SetBalance(double chips) {
    if (User::Instance)
        User::Instance->chips = chips;
    OwnBalance::Refresh();
}

// The stand is asked for once the bar has come in; while it shows, a second press only writes its text again.
void LeaveTable() {
    if (PopupEmoji::Instance)
        PopupEmoji::Instance->Hide();
    TableSeating::LeaveSeat(LeavingSeconds, true);
}

void ShowStanding() {
    PopupManager::Get<PopupStand>().Show([] { PIO::Send<protocol::banker::KeepPlaying>(); }, "Generic027");
}

} // namespace

void BankerController::AddSeatHandlers() {
    room->On(wire::State, [this](const Message& m) { HandleInit(ReadTableState(m, game)); });
    seating->AddPlaceMessages({.sat = &wire::Sat,
                               .stood = &wire::Stood,
                               .entered = &wire::Entered,
                               .left = &wire::Left,
                               .toppedUp = &wire::Bought,
                               .cashedOut = &wire::CashedOut});
    room->On(wire::Bank, [this](const Message& m) { HandleDealer(ReadDealer(m, game)); });
    room->On(wire::Playing, [](const Message& m) {
        if (PopupStand::Instance)
            PopupStand::Instance->HandleAnswer(Fields(wire::Playing, m).Bool("seated"));
    });
    room->On(wire::RebuyOffer, [this](const Message& m) {
        PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom,
                                             Fields(wire::RebuyOffer, m).Int("seconds", 1, INT_MAX) - 1,
                                             Guard([this] { PlayerStand(); }), true);
    });
    notices->OnBuyRefusals(
        {.seatTaken = &wire::NoSeat, .notVip = &wire::NotVip, .notEnough = &wire::NotEnough});
    // Of the messages that every table may be sent, these are not this table's: they are logged and dropped.
    // The table state names everybody present, each with a place, and "entr" and "left" who comes and goes.
    for (const protocol::MessageSpec* spec :
         {&protocol::common::Presence, &protocol::common::Statistics, &protocol::common::Suspended})
        room->Forget(*spec);
    room->onJoining.Add(this, [this] {
        betController->RemovePlayer();
        OwnSeat::SetDealer(false);
    });
}

void BankerController::HandleInit(const TableState& state) {
    // After a lost connection the table still shows the round that it was cut off from.
    StopRound();
    layout->StopTimers(-1);
    tiles->FoldPlayerTurn();
    tiles->deck->CollectAll();
    money->ChipReset();
    seats->RemovePlayer(SeatRing::All);
    for (int place = FirstGuest; seats->IsPlace(place); ++place)
        seats->Place(place).guest->RemovePlayer();
    layout->ForgetNames();

    ShowServerVersion(state.dllVersion);
    if (User::Instance)
        User::Instance->tableId = state.tableId;
    for (const Member& member : state.members) {
        const Occupant& occupant = member.occupant;
        if (member.place >= FirstGuest && seats->IsPlace(member.place))
            seats->Place(member.place).guest->SetPlayer(member.place, occupant.avatar, occupant.connectId);
        if (seats->IsSeat(member.place)) {
            if (member.stack > 0)
                money->InitPlayerChips(member.place, member.stack, StackChips);
            seats->Seat(member.place).AddPlayer(occupant);
        }
        if (IsUser(occupant.connectId)) {
            OwnSeat::MoveTo(member.place);
            betController->AddPlayer();
        }
        if (member.place >= House && member.place < FirstGuest)
            layout->SetName(member.place, occupant.firstname);
        social->SetOnline(true, {member.tableId, occupant.firstname, occupant.connectId, occupant.avatar});
    }
    money->SetDealer(state.banker, false, false);
    SetBalance(state.chips);
    FinishTableState();
}

// A banker's stand waits for the round's end: the bet buttons go, at Bandar QiuQiu the ready button too, and
// nothing is said.
bool BankerController::OnStandRefused(int code) {
    if (StandError(code) != StandError::PlayerIsDealer) {
        if (StandError(code) != StandError::RoomIsFull)
            HideStand();
        return false;
    }
    HidePopups();
    betController->HideBet();
    if (game == Game::BQiu)
        betController->HideReady();
    return true;
}

void BankerController::OnSeatTaken(const SeatRecord& record) {
    layout->SetName(record.sit, record.occupant.firstname);
}

void BankerController::OnOwnSeatTaken(const SeatRecord& record) {
    OwnSeat::SetDealer(false);
    betController->AddSit(record.occupant.inHand, 0, Guard([this] { StandSoon(); }));
}

void BankerController::OnSeatCleared(int sit, bool) {
    layout->StopTimers(sit);
    layout->SetName(sit, {});
    layout->Rows(sit).posChip->ClearStack(true);
}

void BankerController::OnOwnSeatLost(const Departure&) {
    if (game == Game::BQiu)
        tiles->FoldPlayerTurn();
    HideStand();
    betController->RemoveSit();
    OwnSeat::SetDealer(false);
    OwnSeat::SetInRound(false);
}

// The bank goes back to the house with the banker who stands up or leaves.
void BankerController::OnSeatLeft(const Departure& departure) {
    if (departure.sit == money->CurrentDealer() && !seats->Seat(departure.sit).HasPlayer())
        money->SetDealer(House, true, false);
}

void BankerController::OnOwnLeft() {
    HideStand();
    betController->RemovePlayer();
    UIController::BackToLobby();
}

void BankerController::OnOwnStack(double inHand) {
    betController->SetInHand(inHand);
}

// What the bank costs to take comes with every arrival and departure; the chat's list follows who comes in
// and who leaves the room.
void BankerController::OnPlaceMessage(const protocol::MessageSpec& spec, const Message& m) {
    const Fields f(spec, m);
    if (game == Game::BQiu && &spec == &wire::Sat && f.Form() == 0)
        core::Log() << Format("Sit {0} from place {1}", f.Int("seat"), f.Int("place left"));
    if (f.Has("buy dealer") && seats->IsSeat(PIO::userSitNo))
        betController->SetBuyDealer(Amount(f, "buy dealer"));
    if (&spec == &wire::Entered)
        social->NoteEntry(spec, m);
    else if (&spec == &wire::Left)
        social->NoteLeaving(spec, m);
}

void BankerController::HandleDealer(const DealerAnswer& answer) {
    HidePopups();
    if (!answer.ok) {
        betController->SetDealer(answer.inRotation);
        return PopupManager::EPopupToast().Show({}, answer.reason);
    }
    if (answer.inRotation) {
        seats->Seat(answer.sit).SetInHand(answer.inHand);
        betController->SetInHand(answer.inHand);
        SetBalance(answer.chips);
    }
    betController->SetDealer(answer.inRotation);
}

// The panel's stand button asks first.
void BankerController::StandSoon() {
    if (PIO::userIsDealer)
        return PlayerStand();
    PopupManager::EPopupDialog().OKCancel("Confirm025", "Confirmation", {}, LeaveTable);
}

// A banker stands only when the round is over; the room plays on for anybody else who stands in one.
void BankerController::PlayerStand() {
    if (!PIO::userIsDealer)
        return LeaveTable();
    PopupManager::EPopupDialog().OKCancel("Confirm023", "Confirmation", {}, [] {
        PIO::Send<protocol::common::Stand>();
        ShowStanding();
    });
}

void BankerController::PlayerLeft() {
    if (game == Game::BQiu)
        core::Log() << QString("User is dealer: %1").arg(PIO::userIsDealer ? "True" : "False");
    if (!PIO::userIsDealer)
        return UIController::BackToLobby();
    PopupManager::EPopupDialog().OKCancel("Confirm023", "Confirmation", {}, [] {
        if (!PIO::userIsDealer)
            return UIController::BackToLobby();
        PIO::Send<protocol::common::Stand>();
        ShowStanding();
    });
}

} // namespace games
