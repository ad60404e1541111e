// The player's own seat: taking it, buying in again, and standing up.

#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "games/table/OwnBalance.h"
#include "games/table/TableController.h"
#include "protocol/tables/Common.h"
#include "table/base/OwnSeat.h"
#include "table/popups/PopupBuy.h"
#include "table/popups/PopupRebuy.h"
#include "table/topbar/UIController.h"

namespace games {

namespace {

constexpr double StandPatience = 5;
constexpr double RefusalSeconds = 3;

} // namespace

void TableController::AddSeatMessages(const SeatMessages& messages) {
    OnSeatMessage(messages.joined, [this](const SeatFields& fields, const Message& m) {
        SeatPlayer(fields.ReadSeat(*seats, m));
    });
    for (const protocol::MessageSpec* departure : {messages.left, messages.kicked})
        OnSeatMessage(departure, [this](const SeatFields& fields, const Message& m) {
            ClearSeat(fields.ReadDeparture(m));
        });
    OnSeatMessage(messages.rebought, [this](const SeatFields& fields, const Message& m) {
        TakeRebuy(fields.ReadRebuy(*seats, m));
    });
}

void TableController::SeatEveryone(const std::vector<SeatRecord>& records) {
    seats->RemovePlayer(SeatRing::All);
    for (const SeatRecord& record : records)
        seats->Seat(record.sit).AddPlayer(record.occupant);
}

void TableController::SeatPlayer(const SeatRecord& record) {
    seats->Seat(record.sit).AddPlayer(record.occupant);
    OnSeatTaken(record);
    if (!IsUser(record.occupant.connectId))
        return;
    TakeOwnSeat(record.sit, record.hasTurn);
    OwnBalance::FlyToSeat(ArrivalOf(record), OwnBalance::Current() - record.occupant.inHand,
                          setup.buyInChips);
    OnOwnSeatTaken(record);
}

ChipVipDrawer::End TableController::ArrivalOf(const SeatRecord& record) {
    return {seats->Seat(record.sit).playerImage};
}

// A departure may come for a seat that has been given to somebody else since, or that the player's own stand
// has cleared already: only the seat's own occupant is taken away, and only once.
void TableController::ClearSeat(const Departure& departure) {
    const bool own = IsUser(departure.connectId);
    const bool isSeat = seats->IsSeat(departure.sit);
    if (own)
        CancelStand();
    if (isSeat && seats->Seat(departure.sit).Holds(departure.connectId)) {
        OnSeatCleared(departure.sit, own);
        seats->RemovePlayer(departure.sit);
    }
    if (own && IsSeated()) {
        OnOwnSeatLost(departure);
        LoadingBar::Get().Hide(true);
        const double balance =
            departure.balance > 0 ? departure.balance : OwnBalance::Current() + departure.inHand;
        if (isSeat)
            OwnBalance::FlyFromSeat({seats->Seat(departure.sit).playerImage}, balance, setup.buyInChips);
        GiveUpOwnSeat();
    }
    if (own && departure.offerBuyIn && isSeat)
        PopupBuy::Of(Scene().buyIn).ShowBuy(departure.sit);
    OnSeatLeft(departure);
}

void TableController::TakeRebuy(const Rebuy& rebuy) {
    AnnounceRebuy(rebuy.sit, rebuy.connectId, rebuy.name, rebuy.amount, rebuy.inHand);
    if (!IsUser(rebuy.connectId))
        return;
    OnOwnRebuy(rebuy);
    const Player& seat = seats->Seat(rebuy.sit);
    if (rebuy.balance > 0)
        OwnBalance::FlyToSeat({seat.playerImage, seat.playerChips, rebuy.inHandBefore, rebuy.inHand},
                              rebuy.balance, setup.buyInChips);
    else
        OwnBalance::Refresh(true);
}

void TableController::TakeOwnSeat(int sit, bool hasTurn) {
    OwnSeat::MoveTo(sit);
    OwnSeat::SetInRound(hasTurn);
    HideBuyIn();
    OfferMiniGame(false);
}

void TableController::GiveUpOwnSeat() {
    OwnSeat::Leave();
    OwnSeat::SetInRound(false);
    HideRebuy();
    OfferMiniGame(true);
}

void TableController::AnnounceRebuy(int sit, const QString& connectId, const QString& name, double value,
                                    double inHand) {
    dealer->ShowHideText(name + " REBUY IN " + Util::FormatChip(value));
    if (Player& seat = seats->Seat(sit); seat.Holds(connectId)) {
        seat.SetStat(EnumStat::NONE);
        seat.SetInHand(inHand);
    }
    if (IsUser(connectId)) {
        HideRebuy();
        OfferMiniGame(false);
    }
}

// A stand that is under way is not asked for again.
void TableController::SendStand(double barSeconds, OnCallback onSilence) {
    if (standCoroutine.IsRunning())
        return;
    LoadingBar::Get().Show("Leaving table ...", {}, {}, barSeconds);
    PIO::Send<protocol::common::Stand>();
    standCoroutine = After(StandPatience, std::move(onSilence));
}

void TableController::RefuseStand(int code) {
    CancelStand();
    LoadingBar::Get().Hide(true);
    if (OnStandRefused(code))
        return;
    const auto error = EnumFromInt<EnumError>(code);
    if (error == EnumError::RoomIsFull)
        return PopupManager::EPopupDialog().OKDialog(
            {}, "Information", "Room penuh, anda akan kembali ke lobby", [] { UIController::BackToLobby(); });
    PopupManager::EPopupToast().Show({}, error ? EnumName(*error) : ToText(code), RefusalSeconds);
}

void TableController::HideBuyIn() {
    PopupBuy::Of(Scene().buyIn).Hide();
}

void TableController::HideRebuy() {
    if (PopupRebuy::Instance)
        PopupRebuy::Instance->Hide();
}

void TableController::PlayerStand() {
    PIO::Send<protocol::common::Stand>();
}

void TableController::PlayerLeft() {
    PIO::Send<protocol::common::Stand>();
    UIController::BackToLobby();
}

} // namespace games
