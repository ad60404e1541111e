// Who sits where: the table's state, arrivals and departures, standing up and buying in again.

#include "app/ui/loading/LoadingBar.h"
#include "games/gaple/GapleController.h"
#include "games/table/OwnBalance.h"
#include "protocol/tables/Gaple.h"
#include "table/popups/PopupRebuy.h"
#include "table/popups/PopupStand.h"

#include <QGuiApplication>

namespace games {

using namespace gaple;
namespace wire = protocol::gaple;

namespace {

constexpr double RebuySeconds = 4;

void HideStandPopup() {
    if (PopupStand::Instance)
        PopupStand::Instance->Hide();
}

void ShowRebuy() {
    if (PIO::currentRoom && OwnBalance::Current() >= PIO::currentRoom->BuyIn(EnumGameType::Gaple))
        PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom, RebuySeconds);
}

} // namespace

void GapleController::AddSeatHandlers() {
    seating->AddSeatMessages({&wire::Joined, &wire::Left, &wire::Kicked, &wire::Rebought});
    room->On(wire::State, [this](const Message& m) { HandleInit(ReadTableState(*seats, m)); });
    room->On(wire::Standing, [this](const Message&) { HandleStand(); });
    room->On(wire::Playing, [](const Message&) { HideStandPopup(); });
    room->On(wire::RebuyOffer, [](const Message&) { ShowRebuy(); });
    notices->OnReasonedRefusal(wire::Refused);
    room->onJoining.Add(this, [this] { PutAwayOwnSeat(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &node,
                     Guard([this](Qt::ApplicationState state) { OnApplicationState(state); }));
}

// A phone that puts the app aside stands its player up. A window that merely loses the focus does not.
void GapleController::OnApplicationState(Qt::ApplicationState state) {
    if (state == Qt::ApplicationSuspended) {
        suspended = true;
        StandAtOnce();
    } else if (state == Qt::ApplicationActive && std::exchange(suspended, false)) {
        core::Log() << "Application active";
        if (!PIO::userHasTurn)
            HideStandPopup();
    }
}

void GapleController::HandleInit(const TableState& state) {
    // After a lost connection the table still shows the round that it was cut off from.
    ClearRound();
    tiles->GatherNow();

    ShowServerVersion(state.dllVersion);
    if (User::Instance)
        User::Instance->tableId = state.tableId;
    for (const PlayerData& member : state.members)
        social->SetOnline(true, member);
    std::vector<SeatRecord> records;
    std::ranges::transform(state.seats, std::back_inserter(records), &SeatState::seat);
    seating->SeatEveryone(records);
    for (const SeatState& seat : state.seats)
        tiles->hands->InitPlayerCards(seat.seat.sit, seat.faces);
    tiles->InitTableCards(state.moves);
    money->InitTableChips(state.pot);
    FinishTableState();
}

void GapleController::OnSeatTaken(const SeatRecord& record) {
    dealer->ShowHideText(record.occupant.firstname + " JOINED TABLE", Dealer::Sentence);
    if (!record.hasTurn)
        seats->Seat(record.sit).SetStat(EnumStat::WAIT);
}

void GapleController::OnOwnSeatTaken(const SeatRecord& record) {
    tiles->hands->SetOwnSeat(record.sit);
    ShowButtons();
}

void GapleController::OnSeatCleared(int sit, bool) {
    tiles->hands->Discard(sit);
}

void GapleController::ShowButtons() {
    betController->ShowBet(Guard([this] { PlayerStand(); }));
}

void GapleController::PutAwayOwnSeat() {
    seating->CancelStand();
    LoadingBar::Get().Hide(false);
    HideStandPopup();
    betController->HideBet();
    tiles->hands->SetOwnSeat(GapleHands::NoSeat);
}

void GapleController::PlayerStand() {
    if (PopupManager::IsShowing<PopupStand>())
        return;
    const bool inRound = IsSeated() && PIO::userHasTurn;
    PopupManager::EPopupDialog().OKCancel(inRound ? "Confirm023" : "Confirm008", "Confirmation", {},
                                          Guard([this] { StandAtOnce(); }));
}

void GapleController::StandAtOnce() {
    constexpr double barSeconds = 3;
    // A spectator has no seat to be offered back.
    if (IsSeated() && !PopupManager::IsShowing<PopupStand>())
        seating->SendStand(barSeconds, [this] { HandleStand(); });
}

void GapleController::HandleStand() {
    seating->CancelStand();
    LoadingBar::Get().Hide(false);
    // The room plays the seat's tiles out while its player sits out, so the bar leaves them in sight.
    PopupManager::Get<PopupStand>().Show([] { PIO::Send<wire::KeepPlaying>(); }, {}, true);
}

} // namespace games
