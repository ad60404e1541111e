#include "games/bdadu/BDaduController.h"
#include "games/table/OwnSeat.h"

#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "games/table/OwnBalance.h"
#include "protocol/tables/BDadu.h"
#include "table/popups/PopupRebuy.h"
#include "table/topbar/UIController.h"

namespace games::bdadu {

namespace wire = protocol::bdadu;

namespace {

constexpr double StandBarSeconds = 2;
constexpr double ToastSeconds = 3;
constexpr int BuyInChips = 10;
} // namespace

void RegisterGame(engine::Scenes& scenes) {
    scenes.Register<BDaduController>(EnumName(EnumScene::SceneBDadu));
}

BDaduController::BDaduController(Node& node)
    : TableController(node, {.scene = EnumScene::SceneBDadu, .chips = 100, .winPanels = 7, .vipCards = 6}) {}

void BDaduController::BuildTable() {
    seats->AddFromScene(LastPlace);
    // A stack of chips on each area of the board, and one at the banker for what it takes.
    Node& stacks = *Bind("posChips").operator Ref<Node>();
    posChips.assign(std::size_t(rules::DiceBet::Last) + 1, {});
    for (const Ref<BDaduItem>& area : board->Areas()) {
        PosChip& stack = Instantiate<PosChip>(stacks);
        stack.node.SetPosition(area->Position());
        posChips.at(std::size_t(area->Kind())) = &stack;
    }
    bankerChips = &Instantiate<PosChip>(stacks);
    bankerChips->node.SetPosition(PlacePosition(0));

    board->onTriple.Add(this, [this](const DiceData& dice) {
        jackpot->Show(dice, [this, dice] { betController->SetWinLose(dice); });
    });
    board->onSettled.Add(this, [this](const DiceData& dice) { betController->SetWinLose(dice); });
    betController->onWinLose.Add(
        this, [this](const DiceData& dice, std::vector<BDaduData>& bets) { winBanner->Show(dice, bets); });

    room->Declare(wire::All);
    AddSeatHandlers();
    AddRoundHandlers();
    OnExperience(3, 2);
    OnPoints("pts");
}

void BDaduController::AddSeatHandlers() {
    room->On(wire::State, [this](const Message& m) { HandleInit(ReadTableState(m)); });
    room->On(wire::AskForState, [](const Message&) { PIO::Send("init"); });
    room->On(wire::Entered, [this](const Message& m) { HandleEntered(Places.ReadEntered(m)); });
    room->On(wire::Left, [this](const Message& m) { HandleLeft(Places.ReadLeft(m)); });
    room->On(wire::Sat, [this](const Message& m) {
        if (const auto seating = Places.ReadSat(m))
            return HandleSit(*seating);
        HideBuyIn();
        PopupManager::EPopupDialog().OKDialog({}, "Information",
                                              SingletonLanguange::Translate(m.GetString(1)));
    });
    room->On(wire::Stood, [this](const Message& m) {
        if (const auto standing = Places.ReadStood(m))
            return HandleStand(*standing);
        RefuseStand(m.GetInt(1));
    });
    room->On(wire::CashedOut, [this](const Message& m) { HandleCash(ReadCashOut(m)); });
    room->On(wire::RebuyOffer, [](const Message& m) {
        const int seconds = m.GetInt(0, 1, 600);
        if (PIO::currentRoom && OwnBalance::Current() >= PIO::currentRoom->Limits(EnumGameType::BDadu).buyMin)
            PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom, seconds - 1);
    });
    room->On(wire::Rebought, [this](const Message& m) { HandleRebuyIn(Places.ReadRebought(m)); });
    room->onJoining.Add(this, [this] { ClearPlaces(); });
}

void BDaduController::ClearPlaces() {
    CancelStand();
    ChipReset();
    seats->RemovePlayer(SeatRing::All);
    for (int place = Seats + 1; place <= LastPlace; ++place)
        if (seats->IsPlace(place) && seats->Place(place).guest)
            seats->Place(place).guest->RemovePlayer();
    betController->RemoveSit();
}

void BDaduController::AddGuest(const PlaceRecord& place) {
    if (seats->IsPlace(place.place) && seats->Place(place.place).guest)
        seats->Place(place.place)
            .guest->SetPlayer(place.place, place.occupant.avatar, place.occupant.connectId);
}

void BDaduController::HandleInit(const TableState& state) {
    ClearPlaces();
    OwnSeat::Leave();
    ShowServerVersion(state.dllVersion);
    if (User::Instance) {
        User::Instance->tableId = state.tableId;
        User::Instance->chips = state.ownChips;
    }
    for (const PlaceRecord& place : state.places) {
        if (IsSeatNumber(place.place))
            seats->Seat(place.place).AddPlayer(place.occupant);
        else
            AddGuest(place);
        SetOnline(true,
                  {place.tableId, place.occupant.firstname, place.occupant.connectId, place.occupant.avatar});
        if (IsUser(place.occupant.connectId))
            OwnSeat::MoveTo(place.place);
    }
    const bool vip = IsVipRoom();
    betController->AddPlayer(vip, state.ownInHand,
                             PIO::currentRoom ? PIO::currentRoom->ListBetBDadu() : std::vector<double>{});
    if (IsSeatNumber(PIO::userSitNo))
        betController->AddSit(state.ownInHand, Guard([this] { PlayerStand(); }));
    FinishTableState();
    if (!BDaduTutorial::Seen())
        tutorial->Show();
}

void BDaduController::HandleEntered(const PlaceRecord& entered) {
    if (IsUser(entered.occupant.connectId))
        return;
    if (IsSeatNumber(entered.place))
        seats->Seat(entered.place).AddPlayer(entered.occupant);
    else
        AddGuest(entered);
}

void BDaduController::HandleLeft(const PlaceLeaving& leaving) {
    if (IsSeatNumber(leaving.place))
        return ClearSeat({.sit = leaving.place, .connectId = leaving.conId});
    if (seats->IsPlace(leaving.place) && seats->Place(leaving.place).guest)
        seats->Place(leaving.place).guest->RemovePlayer();
    if (IsUser(leaving.conId))
        OwnSeat::Leave();
}

void BDaduController::HandleSit(const PlaceSeating& seating) {
    HideBuyIn();
    if (seats->IsPlace(seating.placeLeft) && seats->Place(seating.placeLeft).guest)
        seats->Place(seating.placeLeft).guest->RemovePlayer();
    SeatPlayer({seating.seat.place, seating.seat.occupant});
}

void BDaduController::OnOwnSeatTaken(const SeatRecord& record) {
    betController->AddSit(record.occupant.inHand, Guard([this] { PlayerStand(); }));
}

void BDaduController::PlayerStand() {
    PopupManager::EPopupDialog().OKCancel("Confirm008", "Confirmation", {}, Guard([this] {
                                              if (IsSeatNumber(PIO::userSitNo))
                                                  SendStand(StandBarSeconds, [] {});
                                          }));
}

// Whoever stands up stays to watch from their place.
void BDaduController::HandleStand(const PlaceStanding& standing) {
    const QString& conId = standing.place.occupant.connectId;
    ClearSeat({.sit = standing.seatLeft, .connectId = conId, .balance = standing.chipsAfter});
    if (IsUser(conId) && standing.place.place > 0) {
        OwnSeat::MoveTo(standing.place.place);
        // What the next round's bets may bring from the balance.
        const double largest = PIO::currentRoom ? PIO::currentRoom->Limits(EnumGameType::BDadu).buyMax : 0;
        betController->SetInHand(std::min(standing.chipsAfter, largest));
    }
    if (standing.place.place > 0)
        AddGuest(standing.place);
}

void BDaduController::HandleCash(const CashOut& cash) {
    HideBuyIn();
    if (cash.done)
        seats->Seat(cash.sitNo).SetInHand(cash.inHand);
    if (!IsUser(cash.conId))
        return;
    betController->SetInHand(cash.inHand);
    if (!cash.done)
        return PopupManager::EPopupDialog().OKDialog("Alert047", "Information", {});
    if (User::Instance)
        User::Instance->chips = cash.chipsAfter;
    OwnBalance::Refresh();
    PopupManager::EPopupToast().ShowFormatted("Toast023", QStringList{Util::FormatNumber(cash.amount, 0)},
                                              ToastSeconds);
}

void BDaduController::HandleRebuyIn(const PlaceRebuy& rebuy) {
    if (seats->Seat(rebuy.seat).HasPlayer())
        seats->Seat(rebuy.seat).SetInHand(rebuy.inHand);
    if (!IsUser(rebuy.conId))
        return;
    HideRebuy();
    HideBuyIn();
    betController->SetInHand(rebuy.inHand);
    OwnBalance::Refresh(true);
}

} // namespace games::bdadu
