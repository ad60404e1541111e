// Who sits where: the table's state, arrivals and departures, standing up and buying in again.

#include "app/ui/loading/LoadingBar.h"
#include "games/holdem/TexasController.h"
#include "games/table/OwnBalance.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/Holdem.h"
#include "table/base/OwnSeat.h"
#include "table/popups/PopupEmoji.h"
#include "table/popups/PopupRebuy.h"
#include "table/topbar/UIController.h"

namespace games {

using namespace holdem;
namespace wire = protocol::holdem;

namespace {
constexpr int RestoredBetChips = 3;
constexpr int RestoredPotChips = 5;
constexpr double BarSeconds = 2;
} // namespace

void TexasController::AddSeatHandlers() {
    room->On(wire::State, [this](const Message& m) { HandleInit(ReadTableState(m)); });
    // The seat flow is the frame's; a refusal comes in the same message.
    seating->AddPlaceMessages(
        {.sat = &wire::Seated, .stood = &wire::Stood, .left = &wire::Left, .toppedUp = &wire::Rebought});
    social->OnEntered(wire::Entered);
    room->On(wire::RebuyOffer, [this](const Message& m) {
        const int seconds = Fields(wire::RebuyOffer, m).Int("seconds", 1, INT_MAX);
        PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom, seconds - 1,
                                             Guard([this] { PlayerStand(false); }), true);
    });
}

// Everything that an earlier state left on the table goes first, so that nothing lies there twice.
void TexasController::ClearTable() {
    seats->StopTimer(SeatRing::All);
    cards->CollectAll();
    chips->ChipReset();
    betController->HideBet();
    betController->HideToggle();
    showdown->Forget();
}

void TexasController::HandleInit(const TableState& state) {
    ClearTable();
    dllVersion = state.dllVersion;
    ShowServerVersion(dllVersion);
    dealer->SetDealerImage(state.dealerImage);
    if (User::Instance)
        User::Instance->tableId = state.tableId;
    cards->LayBoard(state.board);
    for (int pot = 0; pot < PotCount; ++pot)
        if (state.pots[std::size_t(pot)] > 0)
            chips->InitRoundChips(pot, state.pots[std::size_t(pot)], RestoredPotChips);

    std::vector<SeatRecord> records;
    actions->ForgetNames();
    for (const StateSeat& record : state.seats) {
        // One that names no seat seats nobody, but may still tell the player where they are.
        if (IsUser(record.occupant.connectId))
            OwnSeat::MoveTo(record.sitNo);
        social->SetOnline(true, {.tableId = record.tableId, .firstname = record.occupant.firstname});
        if (!seats->IsSeat(record.sitNo))
            continue;
        records.push_back({.sit = record.sitNo, .occupant = record.occupant});
        actions->SetName(record.sitNo, record.occupant.firstname);
    }
    seating->SeatEveryone(records);
    // A room that no longer seats the player, as after the service has restarted, leaves them watching:
    // the panel would go on offering the actions of a seat that they no longer have.
    if (!seats->IsSeat(PIO::userSitNo))
        betController->RemovePlayer();
    int firstDealt = 0;
    for (const StateSeat& record : state.seats) {
        if (!seats->IsSeat(record.sitNo))
            continue;
        if (record.bet > 0)
            chips->InitPlayerChips(record.sitNo, record.bet, RestoredBetChips);
        if (record.holdsCards) {
            cards->LayHole(record.sitNo);
            firstDealt = firstDealt > 0 ? firstDealt : record.sitNo;
        }
    }
    // The button leaves the middle of the felt for the seat that the deal began at: left where the board
    // lies, it would cover a card of it.
    if (firstDealt > 0)
        cards->PutDealerChip(firstDealt);
    if (User::Instance)
        User::Instance->chips = state.chips;
    FinishTableState();
}

void TexasController::OnSeatTaken(const SeatRecord& record) {
    actions->SetName(record.sit, record.occupant.firstname);
}

void TexasController::OnOwnSeatTaken(const SeatRecord&) {
    OwnSeat::SetDealer(false);
    betController->AddPlayer(Guard([this] { PlayerStand(true); }));
}

void TexasController::OnSeatCleared(int sit, bool) {
    seats->StopTimer(sit);
    actions->SetName(sit, {});
    cards->Fold(sit);
}

void TexasController::OnOwnSeatLost(const Departure&) {
    betController->RemovePlayer();
}

// The player who has left the room, from a seat or from watching, goes back to the lobby.
void TexasController::OnOwnLeft() {
    betController->RemovePlayer();
    UIController::BackToLobby();
}

// Whoever leaves the room leaves the list of those online, after the frame has emptied their seat.
void TexasController::OnPlaceMessage(const protocol::MessageSpec& spec, const Message& m) {
    if (&spec != &wire::Left)
        return;
    const Exit exit = ReadExit(m);
    social->SetOnline(false, {.tableId = exit.tableId, .conId = exit.conId});
}

void TexasController::PlayerStand(bool confirmation) {
    if (confirmation)
        return PopupManager::EPopupDialog().OKCancel("Confirm025", "Confirmation", {},
                                                     Guard([this] { PlayerStand(false); }));
    // Sent once the bar has come in; while it shows, a second press only writes its text again.
    if (PopupEmoji::Instance)
        PopupEmoji::Instance->Hide();
    TableSeating::LeaveSeat(BarSeconds, true);
}

void TexasController::PlayerLeft() {
    if (!IsSeated())
        return UIController::BackToLobby();
    PopupManager::EPopupDialog().OKCancel("Confirm025", "Confirmation", {},
                                          [] { UIController::BackToLobby(); });
}

} // namespace games
