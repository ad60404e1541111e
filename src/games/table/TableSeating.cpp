// The seat flow: seating and emptying places, the player's own seat, buying in again, and standing up.

#include "games/table/TableSeating.h"
#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "games/table/OwnBalance.h"
#include "protocol/tables/Common.h"
#include "table/base/OwnSeat.h"
#include "table/popups/PopupBuy.h"
#include "table/popups/PopupRebuy.h"
#include "table/topbar/UIController.h"

namespace games {

namespace {

// Seconds that SendStand waits for an answer before it runs `onSilence`.
constexpr double StandPatience = 5;
constexpr double RefusalSeconds = 3;

} // namespace

// Only a pointer to the game is kept, so the game must outlive the messages that reach its hooks.
void TableSeating::Attach(SeatHooks& game, int chips, BuyInWindow window) {
    hooks = &game;
    buyInChips = chips;
    buyIn = window;
}

void TableSeating::AddSeatMessages(const SeatMessages& messages) {
    OnSeatMessage(messages.joined, [this](const SeatFields& fields, const Message& m) {
        SeatPlayer(fields.ReadSeat(*seats, m));
    });
    // Leaving and being kicked empty the seat in the same way. ReadDeparture is not given the
    // seats, so ClearSeat checks the seat number itself.
    for (const protocol::MessageSpec* departure : {messages.left, messages.kicked})
        OnSeatMessage(departure, [this](const SeatFields& fields, const Message& m) {
            ClearSeat(fields.ReadDeparture(m));
        });
    OnSeatMessage(messages.rebought, [this](const SeatFields& fields, const Message& m) {
        TakeRebuy(fields.ReadRebuy(*seats, m));
    });
}

// Draws the seats only: no hook runs, no chips fly and the own seat is not noted, in contrast to
// SeatPlayer.
void TableSeating::SeatEveryone(const std::vector<SeatRecord>& records) {
    seats->RemovePlayer(SeatRing::All);
    for (const SeatRecord& record : records)
        seats->Seat(record.sit).AddPlayer(record.occupant);
}

void TableSeating::SeatPlayer(const SeatRecord& record) {
    seats->Seat(record.sit).AddPlayer(record.occupant);
    hooks->OnSeatTaken(record);
    if (!IsUser(record.occupant.connectId))
        return;
    TakeOwnSeat(record.sit, record.hasTurn);
    // The chips in hand were paid from the balance: with 1000 before and 200 in hand, the profile
    // ends at 800.
    OwnBalance::FlyToSeat(hooks->ArrivalOf(record), OwnBalance::Current() - record.occupant.inHand,
                          buyInChips);
    hooks->OnOwnSeatTaken(record);
}

// A departure may come for a seat that has been given to somebody else since, or that the player's own stand
// has cleared already: only the seat's own occupant is taken away, and only once.
void TableSeating::ClearSeat(const Departure& departure) {
    const bool own = IsUser(departure.connectId);
    const bool isSeat = seats->IsSeat(departure.sit);
    // Stops the wait even if the seat is empty already, so that `onSilence` does not run after the
    // departure has come.
    if (own)
        CancelStand();
    if (isSeat && seats->Seat(departure.sit).Holds(departure.connectId)) {
        hooks->OnSeatCleared(departure.sit, own);
        seats->RemovePlayer(departure.sit);
    }
    // GiveUpOwnSeat below ends the state that IsSeated asks for, so a second departure for the
    // same stand skips this block and the chips do not fly home twice.
    if (own && IsSeated()) {
        hooks->OnOwnSeatLost(departure);
        LoadingBar::Get().Hide(true);
        // Where the room tells no balance, the chips in hand go back on top of the current one:
        // 800 and 250 in hand make 1050.
        const double balance =
            departure.balance > 0 ? departure.balance : OwnBalance::Current() + departure.inHand;
        if (isSeat)
            OwnBalance::FlyFromSeat({seats->Seat(departure.sit).playerImage}, balance, buyInChips);
        GiveUpOwnSeat();
    }
    // Stands outside the block above, so the offer still comes when the player's own stand has
    // cleared the seat before. The popup needs a real seat to buy into.
    if (own && departure.offerBuyIn && isSeat)
        PopupBuy::Of(buyIn).ShowBuy(departure.sit);
    hooks->OnSeatLeft(departure);
}

void TableSeating::TakeRebuy(const Rebuy& rebuy) {
    AnnounceRebuy(rebuy.sit, rebuy.connectId, rebuy.name, rebuy.amount, rebuy.inHand);
    if (!IsUser(rebuy.connectId))
        return;
    hooks->OnOwnRebuy(rebuy);
    const Player& seat = seats->Seat(rebuy.sit);
    // Chips fly only to a balance that the room told; otherwise the profile is just refreshed.
    if (rebuy.balance > 0)
        OwnBalance::FlyToSeat({seat.playerImage, seat.playerChips, rebuy.inHandBefore, rebuy.inHand},
                              rebuy.balance, buyInChips);
    else
        OwnBalance::Refresh(true);
}

void TableSeating::TakeOwnSeat(int sit, bool hasTurn) {
    OwnSeat::MoveTo(sit);
    OwnSeat::SetInRound(hasTurn);
    HideBuyIn();
    TableSocial::OfferMiniGame(false);
}

void TableSeating::GiveUpOwnSeat() {
    OwnSeat::Leave();
    OwnSeat::SetInRound(false);
    HideRebuy();
    TableSocial::OfferMiniGame(true);
}

void TableSeating::AnnounceRebuy(int sit, const QString& connectId, const QString& name, double value,
                                 double inHand) {
    dealer->ShowHideText(name + " REBUY IN " + Util::FormatChip(value));
    // The dealer tells of the rebuy in any case, but the seat's status and chips change only while
    // that player still holds it.
    if (Player& seat = seats->Seat(sit); seat.Holds(connectId)) {
        seat.SetStat(EnumStat::NONE);
        seat.SetInHand(inHand);
    }
    if (IsUser(connectId)) {
        HideRebuy();
        TableSocial::OfferMiniGame(false);
    }
}

// A stand that is under way is not asked for again.
void TableSeating::SendStand(double barSeconds, OnCallback onSilence) {
    // The running timer is the mark of a stand under way. It ends with CancelStand, called by
    // ClearSeat and RefuseStand, or once StandPatience has passed, and then a new request goes
    // out.
    if (standCoroutine.IsRunning())
        return;
    LeaveSeat(barSeconds, false);
    standCoroutine = After(StandPatience, std::move(onSilence));
}

void TableSeating::LeaveSeat(double barSeconds, bool onceIn) {
    const auto stand = [] { PIO::Send<protocol::common::Stand>(); };
    // With `onceIn` the bar gets the sending as its callback; otherwise it gets none and the
    // message goes out right after Show.
    LoadingBar::Get().Show("Leaving table ...", {}, onceIn ? OnCallback(stand) : OnCallback{}, barSeconds);
    if (!onceIn)
        stand();
}

void TableSeating::RefuseStand(std::optional<int> code) {
    // The timer stops before anything is shown, or `onSilence` could still treat the refused stand
    // as unanswered. The bar is down before the game's hook is asked.
    CancelStand();
    LoadingBar::Get().Hide(true);
    if (!code)
        return PopupManager::EPopupToast().Show({}, "Unable to stand", RefusalSeconds);
    if (hooks->OnStandRefused(*code))
        return;
    const auto error = EnumFromInt<EnumError>(*code);
    // The return to the lobby hangs on the dialog's callback, so it does not happen at once.
    if (error == EnumError::RoomIsFull)
        return PopupManager::EPopupDialog().OKDialog(
            {}, "Information", "Room penuh, anda akan kembali ke lobby", [] { UIController::BackToLobby(); });
    PopupManager::EPopupToast().Show({}, error ? EnumName(*error) : ToText(*code), RefusalSeconds);
}

void TableSeating::HideBuyIn() {
    PopupBuy::Of(buyIn).Hide();
}

void TableSeating::HideRebuy() {
    // The popup may not exist, and then there is nothing to hide.
    if (PopupRebuy::Instance)
        PopupRebuy::Instance->Hide();
}

} // namespace games
