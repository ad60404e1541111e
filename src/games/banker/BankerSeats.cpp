// Who sits and stands where at a banker table, the player's own seat, the bank and the chips on the table.

#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "games/banker/BankerController.h"
#include "games/table/OwnBalance.h"
#include "games/table/OwnSeat.h"
#include "table/popups/PopupBandar.h"
#include "table/popups/PopupEmoji.h"
#include "table/popups/PopupRebuy.h"
#include "table/popups/PopupStand.h"
#include "table/topbar/UIController.h"

namespace games {

using namespace banker;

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

void HideEmoji() {
    if (PopupEmoji::Instance)
        PopupEmoji::Instance->Hide();
}

void ShowStanding() {
    PopupManager::Get<PopupStand>().Show([] { PIO::Send("play"); }, "Generic027");
}

QString ErrorName(int code) {
    const auto error = EnumFromInt<EnumError>(code);
    return error ? EnumName(*error) : ToText(code);
}

} // namespace

void BankerController::AddSeatHandlers() {
    room->On("init", [this](const Message& m) { HandleInit(ReadTableState(m, game)); });
    room->On("sit", [this](const Message& m) { HandleSit(ReadSit(m, game)); });
    room->On("stnd", [this](const Message& m) { HandleStand(ReadStand(m, game)); });
    room->On("left", [this](const Message& m) { HandleLeft(ReadLeft(m, game)); });
    room->On("entr", [this](const Message& m) { HandleEnter(ReadEnter(m, game)); });
    room->On("buy", [this](const Message& m) { HandleBuy(ReadBuy(m, game)); });
    room->On("dealer", [this](const Message& m) { HandleDealer(ReadDealer(m, game)); });
    room->On("cash", [this](const Message& m) { HandleCash(ReadCash(m, game)); });
    room->On("play", [](const Message& m) {
        if (m.GetBool(0))
            HideStand();
    });
    room->On("reb", [this](const Message& m) {
        PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom, std::max(0, m.GetInt(0, 0, 600) - 1),
                                             Guard([this] { PlayerStand(); }), true);
    });
    // The frame's refusals, which here close the banker's popup too.
    const std::pair<const char*, const char*> refusals[] = {{"novip", "Alert019"}, {"nochip", "Alert016"}};
    for (const auto& [type, key] : refusals)
        room->On(type, [this, key, rebuy = QString(type) == "nochip"](const Message&) {
            HidePopups();
            HideBuyIn();
            if (rebuy)
                HideRebuy();
            PopupManager::EPopupDialog().OKDialog(key, "Information");
        });
    room->On("info", [this](const Message& m) {
        HidePopups();
        HideBuyIn();
        HideRebuy();
        PopupManager::EPopupDialog().OKDialog({}, "Information", m.GetString(0));
    });
    room->onJoining.Add(this, [this] {
        betController->RemovePlayer();
        OwnSeat::SetDealer(false);
    });
}

void BankerController::HandleInit(const TableState& state) {
    // After a lost connection the table still shows the round that it was cut off from.
    StopRound();
    StopTimers(-1);
    FoldPlayerTurn();
    deck->CollectAll();
    ChipReset();
    seats->RemovePlayer(SeatRing::All);
    for (int place = FirstGuest; seats->IsPlace(place); ++place)
        seats->Place(place).guest->RemovePlayer();
    playerNames.fill({});
    playerNames[House] = "Dealer";

    ShowServerVersion(state.dllVersion);
    if (User::Instance)
        User::Instance->tableId = state.tableId;
    for (const Member& member : state.members) {
        const Occupant& occupant = member.occupant;
        if (member.place >= FirstGuest && seats->IsPlace(member.place))
            seats->Place(member.place).guest->SetPlayer(member.place, occupant.avatar, occupant.connectId);
        if (seats->IsSeat(member.place)) {
            if (member.stack > 0)
                InitPlayerChips(member.place, member.stack, StackChips);
            seats->Seat(member.place).AddPlayer(occupant);
        }
        if (IsUser(occupant.connectId)) {
            OwnSeat::MoveTo(member.place);
            betController->AddPlayer();
        }
        if (member.place >= House && member.place < FirstGuest)
            playerNames[member.place] = occupant.firstname;
    }
    SetDealer(state.banker, false, false);
    SetBalance(state.chips);
    FinishTableState();
}

void BankerController::HandleSit(const SitAnswer& sit) {
    HidePopups();
    if (!sit.ok)
        return PopupManager::EPopupDialog().OKDialog({}, "Information",
                                                     SingletonLanguange::Translate(sit.reason));
    if (seats->IsPlace(sit.guestPlace) && sit.guestPlace >= FirstGuest)
        seats->Place(sit.guestPlace).guest->RemovePlayer();
    seats->Seat(sit.sit).AddPlayer(sit.occupant);
    if (IsUser(sit.occupant.connectId)) {
        TakeOwnSeat(sit.sit, false);
        OwnSeat::SetDealer(false);
        SetBalance(sit.chips);
        betController->AddSit(sit.occupant.inHand, sit.buyDealer, Guard([this] { StandSoon(); }));
    }
    if (sit.guestPlace < FirstGuest)
        playerNames[sit.guestPlace] = {};
    playerNames[sit.sit] = sit.occupant.firstname;
}

void BankerController::HandleStand(const StandAnswer& stand) {
    if (!stand.ok)
        return RefuseStand(stand.code);
    StopTimers(stand.sit);
    if (seats->Seat(stand.sit).Holds(stand.conId)) {
        seats->RemovePlayer(stand.sit);
        Rows(stand.sit).posChip->ClearStack(true);
    }
    if (stand.guestPlace >= FirstGuest && seats->IsPlace(stand.guestPlace))
        seats->Place(stand.guestPlace).guest->SetPlayer(stand.guestPlace, stand.avatar, stand.conId);
    if (IsUser(stand.conId)) {
        if (game == Game::BQiu)
            FoldPlayerTurn();
        CancelStand();
        LoadingBar::Get().Hide(true);
        HideStand();
        betController->RemoveSit();
        GiveUpOwnSeat();
        OwnSeat::MoveTo(stand.guestPlace);
        OwnSeat::SetDealer(false);
        SetBalance(stand.chips);
    }
    if (stand.sit == curDealerSit)
        SetDealer(House, true, false);
    playerNames[stand.sit] = {};
    if (seats->IsSeat(PIO::userSitNo))
        betController->SetBuyDealer(stand.buyDealer);
}

// A banker's stand waits for the round's end: the panel's bank buttons go, and nothing is said.
bool BankerController::OnStandRefused(int code) {
    if (StandError(code) != StandError::PlayerIsDealer) {
        if (StandError(code) != StandError::RoomIsFull)
            HideStand();
        return false;
    }
    HidePopups();
    betController->HideBet();
    betController->HideReady();
    return true;
}

void BankerController::AddPlayer(int sitNo, const Occupant& occupant) {
    if (!seats->IsSeat(sitNo))
        return;
    seats->Seat(sitNo).AddPlayer(occupant);
    playerNames[sitNo] = occupant.firstname;
}

void BankerController::RemovePlayer(int place) {
    if (place >= FirstGuest) {
        if (seats->IsPlace(place))
            seats->Place(place).guest->RemovePlayer();
    } else if (seats->IsSeat(place)) {
        playerNames[place] = {};
        seats->RemovePlayer(place);
        Rows(place).posChip->ClearStack(true);
    }
}

// A departure names its player, and empties no seat that somebody else holds.
void BankerController::HandleLeft(const LeftNotice& left) {
    if (left.place >= FirstGuest) {
        if (seats->IsPlace(left.place))
            seats->Place(left.place).guest->RemovePlayer();
    } else if (seats->IsSeat(left.place) && seats->Seat(left.place).Holds(left.conId)) {
        playerNames[left.place] = {};
        seats->RemovePlayer(left.place);
        Rows(left.place).posChip->ClearStack(true);
        if (left.place == curDealerSit)
            SetDealer(House, true, false);
    }
    if (seats->IsSeat(PIO::userSitNo))
        betController->SetBuyDealer(left.buyDealer);
    if (IsUser(left.conId)) {
        HideStand();
        betController->RemovePlayer();
        OwnSeat::Leave();
        UIController::BackToLobby();
    }
}

void BankerController::HandleEnter(const EnterNotice& enter) {
    if (enter.from >= FirstGuest && seats->IsPlace(enter.from))
        seats->Place(enter.from).guest->RemovePlayer();
    else if (seats->IsSeat(enter.from) && seats->Seat(enter.from).Holds(enter.conId))
        seats->Seat(enter.from).OutPlayer();
    if (enter.to >= FirstGuest && seats->IsPlace(enter.to) && !IsUser(enter.conId))
        seats->Place(enter.to).guest->SetPlayer(enter.to, enter.avatar, enter.conId);
}

void BankerController::HandleBuy(const BuyAnswer& buy) {
    if (!buy.ok) {
        HideRebuy();
        HidePopups();
        if (!buy.reason.isEmpty())
            PopupManager::EPopupDialog().OKDialog({}, "Information",
                                                  SingletonLanguange::Translate(buy.reason));
        return;
    }
    if (seats->Seat(buy.sit).HasPlayer())
        seats->Seat(buy.sit).SetInHand(buy.inHand);
    if (!IsUser(buy.conId))
        return;
    HideRebuy();
    HidePopups();
    betController->SetInHand(buy.inHand);
    SetBalance(buy.chips);
}

void BankerController::HandleDealer(const DealerAnswer& answer) {
    HidePopups();
    if (!answer.ok) {
        betController->SetDealer(answer.inRotation);
        return PopupManager::EPopupToast().Show({}, SingletonLanguange::Translate(answer.reason));
    }
    if (answer.inRotation) {
        seats->Seat(answer.sit).SetInHand(answer.inHand);
        betController->SetInHand(answer.inHand);
        SetBalance(answer.chips);
    }
    betController->SetDealer(answer.inRotation);
}

void BankerController::HandleCash(const CashAnswer& cash) {
    if (!cash.ok) {
        HidePopups();
        betController->SetInHand(cash.inHand);
        const QString key = cash.code == 0                                        ? "Alert047"
                            : StandError(cash.code) == StandError::PlayerInTurn   ? "Alert049"
                            : StandError(cash.code) == StandError::PlayerIsDealer ? "Alert050"
                                                                                  : QString();
        return PopupManager::EPopupDialog().OKDialog(key, "Information",
                                                     key.isEmpty() ? ErrorName(cash.code) : "");
    }
    if (seats->Seat(cash.sit).HasPlayer())
        seats->Seat(cash.sit).SetInHand(cash.inHand);
    if (!IsUser(cash.conId))
        return;
    HidePopups();
    betController->SetInHand(cash.inHand);
    SetBalance(cash.chips);
    PopupManager::EPopupToast().ShowFormatted("Toast023", {Util::FormatNumber(cash.amount)});
}

// The panel's stand button asks first.
void BankerController::StandSoon() {
    if (PIO::userIsDealer)
        return PlayerStand();
    PopupManager::EPopupDialog().OKCancel("Confirm025", "Confirmation", {}, Guard([this] {
                                              HideEmoji();
                                              SendStand(LeavingSeconds, [] { ShowStanding(); });
                                          }));
}

// A banker stands only when the round is over; the room plays on for anybody else who stands in one.
void BankerController::PlayerStand() {
    if (!PIO::userIsDealer) {
        HideEmoji();
        return SendStand(LeavingSeconds, [] { ShowStanding(); });
    }
    PopupManager::EPopupDialog().OKCancel("Confirm023", "Confirmation", {}, [] {
        PIO::Send("stnd");
        ShowStanding();
    });
}

void BankerController::PlayerLeft() {
    if (!PIO::userIsDealer)
        return TableController::PlayerLeft();
    PopupManager::EPopupDialog().OKCancel("Confirm023", "Confirmation", {}, [] {
        if (!PIO::userIsDealer)
            return UIController::BackToLobby();
        PIO::Send("stnd");
        ShowStanding();
    });
}

} // namespace games
