#include "games/bdadu/BDaduController.h"
#include "table/base/OwnSeat.h"

#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "games/table/OwnBalance.h"
#include "protocol/tables/BDadu.h"
#include "protocol/tables/Common.h"
#include "table/popups/PopupRebuy.h"
#include "table/topbar/UIController.h"

#include <set>

namespace games::bdadu {

namespace wire = protocol::bdadu;

namespace {

constexpr double StandBarSeconds = 2;
} // namespace

BDaduController::BDaduController(Node& node)
    : TableController(node, {.scene = EnumScene::SceneBDadu,
                             .chips = 100,
                             .winPanels = 7,
                             .vipCards = 6,
                             .highestSeat = Seats}) {}

void BDaduController::BuildTable() {
    seats->AddFromScene(LastPlace);
    money->Build();

    board->onTriple.Add(this, [this](const DiceData& dice) {
        Jackpot().Show(dice, [this, dice] { betController->SetWinLose(dice); });
    });
    board->onSettled.Add(this, [this](const DiceData& dice) { betController->SetWinLose(dice); });
    betController->onWinLose.Add(
        this, [this](const DiceData& dice, std::vector<BDaduData>& bets) { WinBanner().Show(dice, bets); });

    room->Declare(wire::All);
    AddSeatHandlers();
    AddRoundHandlers();
    notices->OnExperience(protocol::bdadu::Experience);
    notices->OnPoints(protocol::bdadu::Points);
}

void BDaduController::AddSeatHandlers() {
    room->On(wire::State, [this, fields = std::make_shared<SeatFields>(wire::State)](const Message& m) {
        HandleInit(ReadTableState(m), fields->ReadMembers(*seats, m));
    });
    room->On(wire::AskForState, [](const Message&) { PIO::Send<wire::AskState>(); });
    seating->AddPlaceMessages({.sat = &wire::Sat,
                               .stood = &wire::Stood,
                               .entered = &wire::Entered,
                               .left = &wire::Left,
                               .toppedUp = &wire::Rebought,
                               .cashedOut = &wire::CashedOut});
    room->On(wire::RebuyOffer, [](const Message& m) {
        const int seconds = Fields(wire::RebuyOffer, m).Int("seconds", 1, INT_MAX);
        if (PIO::currentRoom && OwnBalance::Current() >= PIO::currentRoom->Limits(EnumGameType::BDadu).buyMin)
            PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom, seconds - 1);
    });
    room->onJoining.Add(this, [this] { ClearPlaces(); });
}

void BDaduController::ClearPlaces() {
    seating->CancelStand();
    money->ChipReset();
    if (jackpot)
        jackpot->Hide();
    seats->RemovePlayer(SeatRing::All);
    for (int place = Seats + 1; place <= LastPlace; ++place)
        seating->HideGuest(place);
    betController->RemoveSit();
}

// A state may come in the middle of a round: it names who is where, and leaves the board's chips, the payouts
// in flight and the watchers it does not list as they are.
void BDaduController::HandleInit(const TableState& state, const std::vector<SeatRecord>& members) {
    // A state that lists the player nowhere leaves them with no place: kept at a seat that the state shows
    // empty or someone else's, the panel would go on offering that seat's stand-up.
    OwnSeat::Leave();
    ShowServerVersion(state.dllVersion);
    if (User::Instance) {
        User::Instance->tableId = state.tableId;
        User::Instance->chips = state.ownChips;
    }
    std::set<int> seated;
    for (const SeatRecord& member : members) {
        if (IsSeatNumber(member.sit)) {
            seated.insert(member.sit);
            seats->Seat(member.sit).AddPlayer(member.occupant);
        } else {
            seating->ShowGuest(member.sit, member.occupant.avatar, member.occupant.connectId);
        }
        money->TellStack(member.sit, member.occupant.inHand);
        social->SetOnline(true, {member.tableId, member.occupant.firstname, member.occupant.connectId,
                                 member.occupant.avatar});
        if (IsUser(member.occupant.connectId))
            OwnSeat::MoveTo(member.sit);
    }
    for (const int sit : seats->Numbers())
        if (!seated.contains(sit))
            seats->Seat(sit).OutPlayer();
    money->TellOwnStack(state.ownInHand);
    const bool vip = IsVipRoom();
    betController->AddPlayer(vip, state.ownInHand,
                             PIO::currentRoom ? PIO::currentRoom->BetChips(EnumGameType::BDadu)
                                              : std::vector<double>{});
    if (IsSeatNumber(PIO::userSitNo))
        betController->AddSit(state.ownInHand, Guard([this] { StandCallback(true); }));
    FinishTableState();
    if (!BDaduTutorial::Seen())
        Tutorial().Show();
}

BDaduTutorial& BDaduController::Tutorial() {
    return InstantiateOnce(tutorial, node);
}

BDaduJackpot& BDaduController::Jackpot() {
    return InstantiateOnce(jackpot, node);
}

BDaduWin& BDaduController::WinBanner() {
    return InstantiateOnce(winBanner, node);
}

void BDaduController::OnOwnSeatTaken(const SeatRecord& record) {
    money->TellOwnStack(record.occupant.inHand);
    betController->AddSit(record.occupant.inHand, Guard([this] { StandCallback(true); }));
}

// Whoever stands up stays to watch, and brings to the next round's bets what the balance affords.
void BDaduController::OnOwnSeatLost(const Departure& departure) {
    betController->RemoveSit();
    const double largest = PIO::currentRoom ? PIO::currentRoom->Limits(EnumGameType::BDadu).buyMax : 0;
    if (departure.balance > 0) {
        money->TellOwnStack(std::min(departure.balance, largest));
        betController->SetInHand(std::min(departure.balance, largest));
    }
}

void BDaduController::OnOwnStack(double inHand) {
    money->TellStack(PIO::userSitNo, inHand);
    money->TellOwnStack(inHand);
    betController->SetInHand(inHand);
}

void BDaduController::OnStackTold(int sit, double inHand) {
    money->TellStack(sit, inHand);
}

// Whoever comes in is listed among those present, the player too, and whoever leaves is taken off the list.
void BDaduController::OnPlaceMessage(const protocol::MessageSpec& spec, const Message& m) {
    if (&spec == &wire::Entered)
        return social->NoteEntry(spec, m);
    if (&spec == &wire::Left)
        social->NoteLeaving(spec, m);
}

void BDaduController::StandCallback(bool confirmation) {
    // Sent once the bar has come in; while it shows, a second request sends nothing.
    const auto leave = [] { TableSeating::LeaveSeat(StandBarSeconds, true); };
    if (!confirmation)
        return leave();
    PopupManager::EPopupDialog().OKCancel("Confirm008", "Confirmation", {}, Guard(leave));
}

} // namespace games::bdadu
