// Who sits or stands where: the table's state, and the panel's part in the frame's place flow.

#include "app/ui/loading/LoadingBar.h"
#include "games/highlow/HighLowController.h"
#include "games/table/OwnBalance.h"
#include "games/table/TableSocial.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/HighLow.h"
#include "table/base/OwnSeat.h"
#include "table/popups/PopupEmoji.h"
#include "table/popups/PopupRebuy.h"

#include <set>

namespace games {

using namespace highlow;
namespace wire = protocol::highlow;

namespace {

constexpr double LeavingSeconds = 2;

// The balance is stored before the refresh, which is passed no amount. Without a user nothing is
// stored, but the refresh still runs.
void SetOwnChips(double chips) {
    if (User::Instance)
        User::Instance->chips = chips;
    OwnBalance::Refresh();
}

// The phone's chat lists everybody in the room by name, with no picture.
void ListInChat(int tableId, const QString& name) {
    TableSocial::ListPresent(true, {.tableId = tableId, .firstname = name, .avatar = -1});
}

} // namespace

// Completes the reader's check, which knows only that the place is not negative: here the house
// and places that the scene lacks are refused too.
int HighLowController::CheckedPlace(int place) const {
    if (!seats->IsPlace(place) || place == HousePlace)
        throw MalformedMessage(Format("no place {0}", place));
    return place;
}

// Null for a seat as well as for a place that the scene lacks, so null means a seat only once the
// place has been checked.
GuestItem* HighLowController::Guest(int place) const {
    return place > LastSeat && seats->IsPlace(place) ? seats->Place(place).guest.Get() : nullptr;
}

void HighLowController::AddSeatHandlers() {
    room->On(wire::State, [this](const Message& m) { HandleInit(ReadTableState(m)); });
    // OnPlaceMessage tells these specs apart by address, so it must compare with the very objects
    // registered here.
    seating->AddPlaceMessages({.sat = &wire::Sat,
                               .stood = &wire::Stood,
                               .entered = &wire::Entered,
                               .left = &wire::Left,
                               .toppedUp = &wire::Rebought,
                               .cashedOut = &wire::CashedOut,
                               .enteringSeats = false});
    // Left unanswered, the offer stands the player up as the stand button does.
    room->On(wire::RebuyOffer, [this](const Message& m) {
        // At least 1 second is asked for, so that one less never falls below 0: 10 becomes 9 and 1
        // becomes 0. Standing up from here skips the confirmation, as false is passed.
        if (PIO::currentRoom)
            PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom,
                                                 Fields(wire::RebuyOffer, m).Int("seconds", 1, INT_MAX) - 1,
                                                 Guard([this] { StandCallback(false); }), true);
    });
}

// Only seats have spots for stakes. The panel's seat is bound only by the answer to sitting down.
void HighLowController::HandleInit(const TableState& state) {
    // All places are checked before anything is touched, so that a bad one in the last record
    // cannot leave the table half drawn.
    for (const Present& present : state.present)
        CheckedPlace(present.place);
    ShowServerVersion(state.dllVersion);
    if (User::Instance)
        User::Instance->tableId = state.tableId;

    std::vector<std::pair<int, double>> stakes;
    // Collects the places that the state names, so that the seats it leaves out can be emptied
    // below.
    std::set<int> listed;
    for (const Present& present : state.present) {
        listed.insert(present.place);
        // A guest gets only a picture and an identity; the record's stake is left aside.
        if (GuestItem* guest = Guest(present.place)) {
            guest->SetPlayer(present.place, present.occupant.avatar, present.occupant.connectId);
        } else {
            seats->Seat(present.place).AddPlayer(present.occupant);
            money->Tell(present.place, present.occupant.inHand);
            // Stakes of 0 go in as well, since LayTable passes over them.
            stakes.emplace_back(present.place, present.stake);
        }
        // Holds for a guest's place as much as for a seat, so the panel learns of its player even
        // when the user only watches.
        if (IsUser(present.occupant.connectId)) {
            OwnSeat::MoveTo(present.place);
            betController->AddPlayer();
        }
        ListInChat(present.tableId, present.occupant.firstname);
    }
    money->LayTable(state.pot, stakes);
    // A state may come to a table already in use, where a seat can still show somebody who has
    // gone. With places 2, 5 and 9 listed, seats 2 and 5 are kept and seat 3 is emptied.
    for (const int sit : seats->Numbers())
        if (!listed.contains(sit))
            seats->Seat(sit).OutPlayer();
    SetOwnChips(state.chips);
    FinishTableState();
}

// A negative number empties the whole table, seats and guests alike. The house and places that the
// scene lacks match no branch and are ignored.
void HighLowController::RemovePlayer(int sit) {
    if (sit < 0) {
        seats->RemovePlayer(SeatRing::All);
        // Ends at the first place that the scene lacks, so the guests' places must be numbered
        // without a gap from 8 on.
        for (int place = LastSeat + 1; seats->IsPlace(place); ++place)
            Guest(place)->RemovePlayer();
    } else if (GuestItem* guest = Guest(sit)) {
        guest->RemovePlayer();
    } else if (seats->IsSeat(sit)) {
        seats->RemovePlayer(sit);
    }
}

// The stand button set up here asks before leaving, unlike the rebuy offer.
void HighLowController::OnOwnSeatTaken(const SeatRecord& record) {
    money->TellOwn(record.occupant.inHand);
    betController->AddSit(record.occupant.inHand, Guard([this] { StandCallback(true); }));
}

void HighLowController::OnSeatCleared(int sit, bool own) {
    turns->StopBet(sit, own);
}

void HighLowController::OnOwnSeatLost(const Departure&) {
    betController->RemoveSit();
}

void HighLowController::OnOwnLeft() {
    betController->RemovePlayer();
}

void HighLowController::OnStackTold(int sit, double inHand) {
    money->Tell(sit, inHand);
}

// The pending payouts are told as well as the panel, or one still on its way could put its older
// amount over this one when it lands.
void HighLowController::OnOwnStack(double inHand) {
    money->TellOwn(inHand);
    betController->SetInHand(inHand);
}

// A departure from no place is the room emptying the table. Whoever comes in, to whatever place, and whoever
// leaves, the phone's chat list follows.
void HighLowController::OnPlaceMessage(const protocol::MessageSpec& spec, const Message& m) {
    if (&spec == &wire::Entered) {
        const Fields entry(wire::Entered, m);
        ListInChat(entry.Int("id"), entry.String("name"));
    } else if (&spec == &wire::Left) {
        const Fields left(wire::Left, m);
        // Only the emptying of the whole table is handled here. Either way the record's id is then
        // taken off the chat list.
        if (left.Int("place") < 0)
            RemovePlayer(-1);
        TableSocial::ListPresent(false, {.tableId = left.Int("id")});
    }
}

// Both ways out share `leave`: without confirmation it runs at once, otherwise it is handed to the
// dialog and this call itself sends nothing.
void HighLowController::StandCallback(bool confirmation) {
    const auto leave = [this] {
        if (PopupEmoji::Instance)
            PopupEmoji::Instance->Hide();
        seating->SendStand(LeavingSeconds, [] { LoadingBar::Get().Hide(true); });
    };
    if (!confirmation)
        return leave();
    PopupManager::EPopupDialog().OKCancel("Confirm008", "Confirmation", {}, Guard(leave));
}

} // namespace games
