// Who sits where: the table's state, arrivals and departures, standing up and buying in again.

#include "app/localization/SingletonLanguange.h"
#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "games/cus/CusController.h"
#include "games/cus/CusRow.h"
#include "games/table/OwnBalance.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/Cus.h"
#include "rules/CusSettlement.h"
#include "table/base/OwnSeat.h"
#include "table/popups/PopupStand.h"
#include "table/topbar/UIController.h"

namespace games::cus {

namespace wire = protocol::cus;

namespace {

constexpr double LeavingBarSeconds = 3;

void HideStandPopup() {
    if (PopupStand::Instance)
        PopupStand::Instance->Hide();
}

} // namespace

void CusController::AddSeatHandlers() {
    room->On(wire::State, [this](const Message& m) { HandleInit(ReadTableState(m)); });
    seating->AddPlaceMessages({.sat = &wire::Joined, .toppedUp = &wire::Bought});
    room->On(wire::Standing, [this](const Message&) { HandleStand(); });
    room->On(wire::Playing, [](const Message&) { HideStandPopup(); });
    social->OnEntered(wire::Entered);
    // Departures are the frame's seat flow, with the hooks below.
    seating->AddSeatMessages({.left = &wire::Left, .kicked = &wire::Kicked});
}

// A second state, after a lost connection or a refresh that the room asks for, finds the table as the first
// left it: everything goes back to the deck first, or the cards and chips of the first would be laid twice.
void CusController::HandleInit(const TableState& state) {
    // The seats' card counts come back where the table showed them, over hands that were dealt; a state on
    // joining lays the hands with their counts hidden, until a deal or a play shows them.
    std::array<bool, sitAvailable.back() + 1> dealt{};
    for (const int sitNo : sitAvailable)
        dealt[std::size_t(sitNo)] = !layout->Seat(sitNo).posCard->Empty();
    ClearTable();
    ShowServerVersion(state.dllVersion);
    dealer->SetDealerImage(state.dealerFigure);
    if (User::Instance)
        User::Instance->tableId = state.tableId;
    std::vector<int> taken;
    for (const SeatState& seat : state.seats) {
        if (seats->IsSeat(seat.sitNo)) {
            taken.push_back(seat.sitNo);
            seats->Seat(seat.sitNo).AddPlayer(seat.occupant);
            if (seat.stake > 0)
                chipFlights->Lay(*layout->Seat(seat.sitNo).posChip, seat.stake, 3, ChipFlights::LaidBetReach,
                                 ChipFlights::LaidBetReach);
            for (int card = 0; card < seat.cardCount; ++card)
                DealCusCard(*layout->Seat(seat.sitNo).posCard, {}, layout->deck->TopCard(), 0, 0, false);
            layout->Seat(seat.sitNo).posCard->SetCardCount(dealt[std::size_t(seat.sitNo)]);
        }
        if (IsUser(seat.occupant.connectId))
            OwnSeat::MoveTo(seat.sitNo);
        social->SetOnline(true,
                          {.tableId = seat.tableId, .firstname = seat.occupant.firstname, .avatar = -1});
    }
    for (const int sitNo : sitAvailable)
        if (!std::ranges::count(taken, sitNo))
            seats->RemovePlayer(sitNo);
    if (!state.tableCards.empty()) {
        const int count = int(state.tableCards.size());
        for (int index = 0; index < count; ++index)
            PlayCusCard(*layout->posTableCards[1], {}, layout->deck->Draw(state.tableCards[index]), index,
                        layout->TableSlot(1, count, index), false, 0);
        rules::Cards shown = state.tableCards;
        cards->SetTableRank(rules::CusEvaluator::GetHandRank(shown));
    }
    // A state in the middle of the player's own game gives the hand back to the fan, which the clearing above
    // has emptied: the player would have no cards to play.
    if (myPlayer && layout->posTurn->Empty() && PIO::userSitNo == myPlayer->sit)
        DrawPlayerTurn();
    if (User::Instance)
        User::Instance->chips = state.chips;
    FinishTableState();
}

// A newcomer waits for the next game.
void CusController::OnSeatTaken(const SeatRecord& record) {
    seats->Seat(record.sit).SetStat(EnumStat::WAIT);
}

void CusController::OnOwnSeatTaken(const SeatRecord&) {
    OwnSeat::SetDealer(false);
    betController->AddPlayer(Guard([this] { PlayerStand(true); }));
}

// A seat that is left or kicked gives up its timer, its stake and its cards; a kick finds them empty already.
void CusController::OnSeatCleared(int sit, bool own) {
    seats->StopTimer(sit);
    layout->Seat(sit).posChip->ClearStack(false);
    if (own)
        return;
    layout->Seat(sit).posCard->MoveAllTo(*layout->deck->posShuffleCenter);
    core::Log() << "REMOVE PLAYER " + QString::number(sit);
}

// The own hand goes back to the deck, and the panel goes.
void CusController::OnOwnSeatLost(const Departure&) {
    core::Log() << "LEFT TABLE";
    layout->posTurn->MoveAllTo(*layout->deck->posShuffleCenter);
    PutAwayOwnSeat();
    myPlayer.reset();
}

void CusController::PutAwayOwnSeat() {
    seating->CancelStand();
    LoadingBar::Get().Hide(false);
    HideStandPopup();
    betController->RemovePlayer();
}

// Once the room has answered, the standing bar is up and nothing more is asked.
void CusController::PlayerStand(bool confirm) {
    if (PopupManager::IsShowing<PopupStand>())
        return;
    const auto stand = [] { TableSeating::LeaveSeat(LeavingBarSeconds, false); };
    if (!confirm)
        return stand();
    const bool inRound = IsSeated() && PIO::userHasTurn;
    PopupManager::EPopupDialog().OKCancel(inRound ? "Confirm023" : "Confirm008", "Confirmation", {},
                                          Guard(stand));
}

void CusController::AskToLeave() {
    if (!IsSeated())
        return UIController::BackToLobby();
    PopupManager::EPopupDialog().OKCancel("Confirm025", "Confirmation", {},
                                          [] { UIController::BackToLobby(); });
}

// Whoever leaves the room leaves the list of those online, after the frame has emptied their seat.
void CusController::OnPlaceMessage(const protocol::MessageSpec& spec, const Message& m) {
    if (&spec != &wire::Left)
        return;
    core::Log() << "LEFT";
    social->NoteLeaving(spec, m);
}

void CusController::HandleStand() {
    core::Log() << "STAND";
    seating->CancelStand();
    LoadingBar::Get().Hide(false);
    betController->HideBet(true);
    PopupManager::Get<PopupStand>().Show([] { PIO::Send<protocol::cus::KeepPlaying>(); });
}

} // namespace games::cus
