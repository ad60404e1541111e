// Who sits where: the table's state, arrivals and departures, standing up and buying in again.

#include "app/ui/loading/LoadingBar.h"
#include "games/holdem/TexasController.h"
#include "games/table/OwnBalance.h"
#include "table/popups/PopupRebuy.h"
#include "table/topbar/UIController.h"

namespace games {

using namespace holdem;

namespace {
constexpr int RestoredBetChips = 3;
constexpr int RestoredPotChips = 5;
constexpr int BuyInChips = 20;
constexpr double BarSeconds = 2;
constexpr double ToastSeconds = 3;
} // namespace

void TexasController::AddSeatHandlers() {
    room->On("init", [this](const Message& m) { HandleInit(ReadTableState(m)); });
    room->On("sit", [this](const Message& m) {
        if (const auto seated = ReadSeated(*seats, m))
            return HandleSit(*seated);
        HideBuyIn();
        PopupManager::EPopupDialog().OKDialog({}, "Information", m.GetString(1));
    });
    room->On("stnd", [this](const Message& m) {
        if (const auto standing = ReadStanding(m))
            return HandleStand(*standing);
        const int code = m.GetInt(1);
        if (code == int(EnumError::RoomIsFull))
            return PopupManager::EPopupDialog().OKDialog({}, "Information",
                                                         "Room penuh, anda akan kembali ke lobby",
                                                         [] { UIController::BackToLobby(); });
        const auto error = EnumFromInt<EnumError>(code);
        PopupManager::EPopupToast().Show({}, error ? EnumName(*error) : QString::number(code), ToastSeconds);
    });
    room->On("lef", [this](const Message& m) { HandleLeft(ReadDeparture(m)); });
    room->On("entr", [this](const Message& m) {
        SetOnline(true, {.tableId = m.GetInt(2),
                         .firstname = m.GetString(4),
                         .conId = m.GetString(3),
                         .avatar = m.GetInt(5)});
    });
    room->On("buy", [this](const Message& m) {
        if (const auto bought = ReadBought(*seats, m))
            return HandleBuy(*bought);
        HideRebuy();
        HideBuyIn();
        if (m.Count() > 1)
            PopupManager::EPopupDialog().OKDialog({}, "Information", m.GetString(1));
    });
    room->On("reb", [this](const Message& m) {
        const int seconds = m.GetInt(0, 1, INT_MAX);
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
    winValues.fill(0);
    tmpPlayers.clear();
    hasOpen = false;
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

    std::array<bool, HighestSeat + 1> taken{};
    for (const SeatRecord& record : state.seats) {
        if (seats->IsSeat(record.sitNo)) {
            taken[std::size_t(record.sitNo)] = true;
            playerNames[std::size_t(record.sitNo)] = record.occupant.firstname;
            seats->Seat(record.sitNo).AddPlayer(record.occupant);
            if (record.bet > 0)
                chips->InitPlayerChips(record.sitNo, record.bet, RestoredBetChips);
            if (record.holdsCards)
                cards->LayHole(record.sitNo);
        }
        if (IsUser(record.occupant.connectId))
            PIO::userSitNo = record.sitNo;
        SetOnline(true, {.tableId = record.tableId, .firstname = record.occupant.firstname});
    }
    for (int sit = 1; sit <= HighestSeat; ++sit)
        if (!taken[std::size_t(sit)]) {
            seats->RemovePlayer(sit);
            playerNames[std::size_t(sit)].clear();
        }
    if (User::Instance)
        User::Instance->chips = state.chips;
    FinishTableState();
}

void TexasController::HandleSit(const Seated& seated) {
    HideBuyIn();
    seats->Seat(seated.sitNo).AddPlayer(seated.occupant);
    playerNames[std::size_t(seated.sitNo)] = seated.occupant.firstname;
    if (!IsUser(seated.occupant.connectId))
        return;
    TakeOwnSeat(seated.sitNo, false);
    PIO::userIsDealer = false;
    OwnBalance::FlyToSeat({seats->Place(seated.sitNo)}, seated.chips, BuyInChips);
    betController->AddPlayer(Guard([this] { PlayerStand(true); }));
}

void TexasController::HandleStand(const Standing& standing) {
    if (seats->IsSeat(standing.sitNo)) {
        seats->StopTimer(standing.sitNo);
        if (seats->Seat(standing.sitNo).Holds(standing.conId))
            seats->RemovePlayer(standing.sitNo);
        playerNames[std::size_t(standing.sitNo)].clear();
        cards->Fold(standing.sitNo);
    }
    if (!IsUser(standing.conId))
        return;
    CancelStand();
    LoadingBar::Get().Hide(true);
    betController->RemovePlayer();
    GiveUpOwnSeat();
    PIO::userSitNo = standing.newPlace;
    if (seats->IsSeat(standing.sitNo))
        OwnBalance::FlyFromSeat({seats->Seat(standing.sitNo).playerImage}, standing.chips, BuyInChips);
    else
        OwnBalance::Refresh();
}

void TexasController::HandleLeft(const Departure& departure) {
    SetOnline(false, {.tableId = departure.tableId, .conId = departure.conId});
    // Only the one who left goes: the seat may be somebody else's by now.
    if (seats->IsSeat(departure.sitNo) && seats->Seat(departure.sitNo).Holds(departure.conId)) {
        playerNames[std::size_t(departure.sitNo)].clear();
        seats->RemovePlayer(departure.sitNo);
    }
    if (!IsUser(departure.conId))
        return;
    betController->RemovePlayer();
    GiveUpOwnSeat();
    UIController::BackToLobby();
}

void TexasController::HandleBuy(const Bought& bought) {
    if (Player& seat = seats->Seat(bought.sitNo); seat.Holds(bought.conId))
        seat.SetInHand(bought.inHand);
    if (!IsUser(bought.conId))
        return;
    HideRebuy();
    HideBuyIn();
    if (User::Instance)
        User::Instance->chips = bought.chips;
    OwnBalance::Refresh();
}

void TexasController::PlayerStand(bool confirmation) {
    if (confirmation)
        return PopupManager::EPopupDialog().OKCancel("Confirm025", "Confirmation", {},
                                                     Guard([this] { PlayerStand(false); }));
    const int sit = PIO::userSitNo;
    const QString conId = User::Instance ? User::Instance->connectId : QString();
    // Without an answer the player is let go all the same.
    SendStand(BarSeconds,
              [this, sit, conId] { HandleStand({.newPlace = PIO::noSeat, .sitNo = sit, .conId = conId}); });
}

void TexasController::PlayerLeft() {
    if (!IsSeated())
        return UIController::BackToLobby();
    PopupManager::EPopupDialog().OKCancel("Confirm025", "Confirmation", {},
                                          [] { UIController::BackToLobby(); });
}

} // namespace games
