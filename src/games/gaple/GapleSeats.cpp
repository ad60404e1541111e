// Who sits where: the table's state, arrivals and departures, standing up and buying in again.

#include "app/ui/loading/LoadingBar.h"
#include "games/gaple/GapleController.h"
#include "games/table/OwnBalance.h"
#include "table/popups/PopupRebuy.h"
#include "table/popups/PopupStand.h"

#include <QGuiApplication>

namespace games {

using namespace gaple;

namespace {

constexpr int BuyInChips = 10;
constexpr double RebuySeconds = 4;

void HideStandPopup() {
    if (PopupStand::Instance)
        PopupStand::Instance->Hide();
}

void ShowRebuy() {
    if (PIO::currentRoom && OwnBalance::Current() >= PIO::currentRoom->buygaple)
        PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom, RebuySeconds);
}

} // namespace

void GapleController::AddSeatHandlers() {
    room->On("ini", [this](const Message& m) { HandleInit(ReadTableState(m)); });
    room->On("joi", [this](const Message& m) { HandleJoin(ReadJoin(m)); });
    for (const char* type : {"lef", "kic"})
        room->On(type, [this](const Message& m) { HandleLeft(ReadDeparture(m)); });
    room->On("stnd", [this](const Message&) { HandleStand(); });
    room->On("play", [](const Message&) { HideStandPopup(); });
    room->On("reb", [](const Message&) { ShowRebuy(); });
    room->On("rin", [this](const Message& m) { HandleRebuyIn(ReadRebuy(m)); });
    room->On("nosit", [this](const Message& m) {
        const QString text = m.GetString(0);
        if (m.Count() > 1 && User::Instance)
            User::Instance->chips = CheckedAmount(m.GetDouble(1));
        HideBuyIn();
        PopupManager::EPopupToast().Show({}, text);
        OwnBalance::Refresh();
    });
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
    seats->RemovePlayer(SeatRing::All);

    ShowServerVersion(state.dllVersion);
    if (User::Instance)
        User::Instance->tableId = state.tableId;
    for (const PlayerData& member : state.members)
        SetOnline(true, member);
    for (const SeatState& seat : state.seats) {
        seats->Seat(seat.sitNo).AddPlayer(seat.occupant);
        tiles->hands->InitPlayerCards(seat.sitNo, seat.faces);
    }
    tiles->InitTableCards(state.moves);
    money->InitTableChips(state.pot);
    // Passes that are long past leave only their tiles behind.
    seats->SetStat(SeatRing::All, EnumStat::NONE);
    FinishTableState();
}

void GapleController::HandleJoin(const SeatState& joined) {
    Player& seat = seats->Seat(joined.sitNo);
    dealer->ShowHideText(joined.occupant.firstname + " JOINED TABLE", Dealer::Sentence);
    seat.AddPlayer(joined.occupant);
    if (!joined.hasTurn)
        seat.SetStat(EnumStat::WAIT);
    if (!IsUser(joined.occupant.connectId))
        return;
    TakeOwnSeat(joined.sitNo, joined.hasTurn);
    tiles->hands->SetOwnSeat(joined.sitNo);
    ShowButtons();
    OwnBalance::FlyToSeat({seat.playerImage}, OwnBalance::Current() - joined.occupant.inHand, BuyInChips);
}

void GapleController::ShowButtons() {
    betController->ShowBet(Guard([this] { PlayerStand(); }));
}

void GapleController::HandleLeft(const Departure& departure) {
    if (seats->Seat(departure.sitNo).Holds(departure.conId)) {
        seats->RemovePlayer(departure.sitNo);
        tiles->hands->Discard(departure.sitNo);
    }
    if (!IsUser(departure.conId))
        return;
    PutAwayOwnSeat();
    GiveUpOwnSeat();
    const double balance =
        departure.chipsAfter > 0 ? departure.chipsAfter : OwnBalance::Current() + departure.inHand;
    OwnBalance::FlyFromSeat({seats->Seat(departure.sitNo).playerImage}, balance, BuyInChips);
}

void GapleController::PutAwayOwnSeat() {
    CancelStand();
    LoadingBar::Get().Hide(false);
    HideStandPopup();
    betController->HideBet();
    tiles->hands->SetOwnSeat(GapleHands::NoSeat);
}

void GapleController::HandleRebuyIn(const Rebuy& rebuy) {
    AnnounceRebuy(rebuy.sitNo, rebuy.conId, rebuy.name, rebuy.value, rebuy.inHandAfter);
    if (!IsUser(rebuy.conId))
        return;
    const Player& seat = seats->Seat(rebuy.sitNo);
    ShowButtons();
    OwnBalance::FlyToSeat({seat.playerImage, seat.playerChips, rebuy.inHandBefore, rebuy.inHandAfter},
                          rebuy.chipsAfter, BuyInChips);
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
        SendStand(barSeconds, [this] { HandleStand(); });
}

void GapleController::HandleStand() {
    CancelStand();
    LoadingBar::Get().Hide(false);
    PopupManager::Get<PopupStand>().Show([] { PIO::Send("play"); });
}

} // namespace games
