// Who sits or stands where: the table's state, arrivals and departures, sitting down and standing up, and
// chips bought or cashed out.

#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "games/highlow/HighLowController.h"
#include "games/table/OwnBalance.h"
#include "games/table/OwnSeat.h"
#include "table/popups/PopupBuyIn.h"
#include "table/popups/PopupEmoji.h"
#include "table/popups/PopupRebuy.h"
#include "table/topbar/UIController.h"

#include <set>

namespace games {

using namespace highlow;

namespace {

constexpr double LeavingSeconds = 2;
constexpr double ToastSeconds = 3;
void Inform(const QString& text) {
    PopupManager::EPopupDialog().OKDialog({}, "Information", text);
}

void HideBuyHighLow() {
    if (PopupBuyHighLow::Instance)
        PopupBuyHighLow::Instance->Hide();
}

void SetOwnChips(double chips) {
    if (User::Instance)
        User::Instance->chips = chips;
    OwnBalance::Refresh();
}

} // namespace

int HighLowController::CheckedPlace(int place) const {
    if (!seats->IsPlace(place) || place == HousePlace)
        throw MalformedMessage(Format("no place {0}", place));
    return place;
}

GuestItem* HighLowController::Guest(int place) const {
    return place > LastSeat && seats->IsPlace(place) ? seats->Place(place).guest.Get() : nullptr;
}

void HighLowController::AddSeatHandlers() {
    room->On("init", [this](const Message& m) { HandleInit(ReadTableState(m)); });
    room->On("entr", [this](const Message& m) { HandleEnter(ReadEntry(m)); });
    room->On("left", [this](const Message& m) { HandleLeft(m.GetInt(0), m.GetString(2)); });
    room->On("sit", [this](const Message& m) {
        HideBuyHighLow();
        if (!m.GetBool(0))
            return Inform(m.GetString(1));
        HandleSit(ReadSitDown(m));
    });
    room->On("stnd", [this](const Message& m) {
        if (m.GetBool(0))
            return HandleStand(ReadStandUp(m));
        RefuseStand(m.GetInt(1));
    });
    room->On("buy", [this](const Message& m) {
        if (!m.GetBool(0)) {
            HideRebuy();
            HideBuyHighLow();
            if (m.Count() > 1)
                Inform(m.GetString(1));
            return;
        }
        const ChipAnswer answer = ReadTopUp(m);
        if (Player& seat = seats->Seat(answer.sitNo); seat.HasPlayer())
            seat.SetInHand(answer.inHand);
        if (!IsUser(answer.conId))
            return;
        HideRebuy();
        HideBuyHighLow();
        betController->SetInHand(answer.inHand);
        SetOwnChips(answer.chipsAfter);
    });
    room->On("cash", [this](const Message& m) {
        if (!m.GetBool(0)) {
            HideBuyHighLow();
            betController->SetInHand(CheckedAmount(m.GetDouble(1)));
            if (m.Count() >= 4 && m.GetBool(2))
                PopupManager::EPopupDialog().OKDialog("Alert047", "Information");
            return;
        }
        const ChipAnswer answer = ReadCashOut(m);
        seats->Seat(answer.sitNo).SetInHand(answer.inHand);
        if (!IsUser(answer.conId))
            return;
        HideBuyHighLow();
        betController->SetInHand(answer.inHand);
        SetOwnChips(answer.chipsAfter);
        PopupManager::EPopupToast().ShowFormatted("Toast023", {Util::FormatNumber(answer.amount, 0)},
                                                  ToastSeconds);
    });
    room->On("reb", [](const Message& m) {
        if (PIO::currentRoom)
            PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom, m.GetInt(0, 1, 3600) - 1,
                                                 [] { PIO::Send("stnd"); });
    });
}

// What lay on the table before is cleared first: a second state replaces the first, and only seats have
// spots for stakes.
void HighLowController::HandleInit(const TableState& state) {
    for (const Present& present : state.present)
        CheckedPlace(present.place);
    ShowServerVersion(state.dllVersion);
    if (User::Instance)
        User::Instance->tableId = state.tableId;

    std::vector<std::pair<int, double>> stakes;
    std::set<int> listed;
    for (const Present& present : state.present) {
        listed.insert(present.place);
        if (GuestItem* guest = Guest(present.place)) {
            guest->SetPlayer(present.place, present.occupant.avatar, present.occupant.connectId);
        } else {
            seats->Seat(present.place).AddPlayer(present.occupant);
            stakes.emplace_back(present.place, present.stake);
        }
        if (IsUser(present.occupant.connectId)) {
            OwnSeat::MoveTo(present.place);
            betController->AddPlayer();
            if (IsSeat(present.place))
                betController->SetInHand(present.occupant.inHand);
        }
    }
    money->LayTable(state.pot, stakes);
    for (const int sit : seats->Numbers())
        if (!listed.contains(sit))
            seats->Seat(sit).OutPlayer();
    SetOwnChips(state.chips);
    FinishTableState();
}

void HighLowController::HandleEnter(const Entry& entry) {
    if (entry.oldPlace > 0)
        RemovePlayer(entry.oldPlace);
    if (GuestItem* guest = Guest(entry.place); guest && !IsUser(entry.conId))
        guest->SetPlayer(entry.place, entry.avatar, entry.conId);
}

void HighLowController::HandleLeft(int place, const QString& conId) {
    RemovePlayer(place);
    if (!IsUser(conId))
        return;
    betController->RemovePlayer();
    OwnSeat::Leave();
    OwnSeat::SetInRound(false);
}

void HighLowController::RemovePlayer(int sit) {
    if (sit < 0) {
        seats->RemovePlayer(SeatRing::All);
        for (int place = LastSeat + 1; seats->IsPlace(place); ++place)
            Guest(place)->RemovePlayer();
    } else if (GuestItem* guest = Guest(sit)) {
        guest->RemovePlayer();
    } else if (seats->IsSeat(sit)) {
        seats->RemovePlayer(sit);
    }
}

void HighLowController::HandleSit(const SitDown& sit) {
    if (GuestItem* guest = Guest(sit.guestPlace))
        guest->RemovePlayer();
    Player& seat = seats->Seat(sit.sitNo);
    seat.AddPlayer(sit.occupant);
    if (!IsUser(sit.occupant.connectId))
        return;
    TakeOwnSeat(sit.sitNo, false);
    if (User::Instance)
        User::Instance->chips = sit.chipsAfter;
    OwnBalance::FlyToSeat({seat.playerImage}, sit.chipsAfter, 10);
    betController->AddSit(sit.occupant.inHand, Guard([this] { StandCallback(true); }));
}

void HighLowController::StandCallback(bool confirmation) {
    const auto leave = [this] {
        if (PopupEmoji::Instance)
            PopupEmoji::Instance->Hide();
        SendStand(LeavingSeconds, [] { LoadingBar::Get().Hide(true); });
    };
    if (!confirmation)
        return leave();
    PopupManager::EPopupDialog().OKCancel("Confirm008", "Confirmation", {}, Guard(leave));
}

void HighLowController::HandleStand(const StandUp& stand) {
    const bool own = IsUser(stand.conId);
    StopBet(stand.sitNo, own);
    if (seats->Seat(stand.sitNo).Holds(stand.conId))
        seats->RemovePlayer(stand.sitNo);
    if (GuestItem* guest = Guest(stand.guestPlace))
        guest->SetPlayer(stand.guestPlace, stand.avatar, stand.conId);
    if (!own)
        return;
    CancelStand();
    LoadingBar::Get().Hide(true);
    betController->RemoveSit();
    GiveUpOwnSeat();
    OwnSeat::MoveTo(stand.guestPlace > LastSeat ? stand.guestPlace : PIO::noSeat);
    SetOwnChips(stand.chipsAfter);
}

} // namespace games
