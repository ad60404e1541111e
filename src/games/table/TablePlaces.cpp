// The places of those who watch, and the player's own chips at the seat: sitting down from a place and
// standing up to one, coming and going, topping up and cashing out.

#include "app/util/Util.h"
#include "games/table/OwnBalance.h"
#include "games/table/TableNotices.h"
#include "games/table/TableSeating.h"
#include "table/base/OwnSeat.h"
#include "table/popups/PopupRebuy.h"

namespace games {

namespace {

constexpr double ToastSeconds = 3;

} // namespace

// Registers one handler for `spec`, or none when it is null. The SeatFields are built once and
// held by a shared pointer, so copies of the handler share them. The seat messages of
// AddSeatMessages come through here too.
void TableSeating::OnSeatMessage(const protocol::MessageSpec* spec,
                                 std::function<void(const SeatFields&, const Message&)> handle) {
    if (spec)
        room->On(*spec, [this, spec, handle, fields = std::make_shared<SeatFields>(*spec)](const Message& m) {
            // The hook runs after the flow has done its part, and also after a refusal, because a
            // `return` inside `handle` only ends `handle`. If `handle` throws, the hook is not
            // reached. `hooks` is null until Attach, which must therefore come before any message.
            handle(*fields, m);
            hooks->OnPlaceMessage(*spec, m);
        });
}

// A success and its refusal arrive under the same declaration, so the handlers for sitting,
// standing, topping up and cashing out ask IsRefusal before they read anything else. Entering and
// leaving have no refusal.
void TableSeating::AddPlaceMessages(const PlaceMessages& messages) {
    OnSeatMessage(messages.sat, [this](const SeatFields& fields, const Message& m) {
        if (fields.IsRefusal(m))
            return RefuseSeat(fields.ReadRefusal(m));
        SitFromPlace(fields.ReadSeating(*seats, m));
    });
    OnSeatMessage(messages.stood, [this](const SeatFields& fields, const Message& m) {
        if (fields.IsRefusal(m))
            return RefuseStand(fields.ReadRefusal(m).error);
        StandToPlace(fields.ReadStanding(*seats, m));
    });
    OnSeatMessage(messages.entered,
                  [this, seated = messages.enteringSeats](const SeatFields& fields, const Message& m) {
                      EnterPlace(fields.ReadEntering(*seats, m), seated);
                  });
    OnSeatMessage(messages.left, [this](const SeatFields& fields, const Message& m) {
        LeavePlace(fields.ReadLeaving(*seats, m));
    });
    OnSeatMessage(messages.toppedUp, [this](const SeatFields& fields, const Message& m) {
        if (fields.IsRefusal(m))
            return RefuseTopUp(fields.ReadRefusal(m));
        TakeTopUp(fields.ReadChips(*seats, m));
    });
    OnSeatMessage(messages.cashedOut, [this](const SeatFields& fields, const Message& m) {
        if (fields.IsRefusal(m))
            return RefuseCashOut(fields.ReadRefusal(m));
        TakeCashOut(fields.ReadChips(*seats, m));
    });
}

// A guest's place may lack its figure, so both the number and the pointer are tested.
void TableSeating::ShowGuest(int place, int avatar, const QString& connectId) {
    if (seats->IsGuest(place) && seats->Place(place).guest)
        seats->Place(place).guest->SetPlayer(place, avatar, connectId);
}

void TableSeating::HideGuest(int place) {
    if (seats->IsGuest(place) && seats->Place(place).guest)
        seats->Place(place).guest->RemovePlayer();
}

void TableSeating::SetOwnBalance(double balance) {
    if (User::Instance)
        User::Instance->chips = balance;
    OwnBalance::Refresh();
}

// The buy-in comes from the balance that the room tells, which the chips fly back to.
void TableSeating::SitFromPlace(const Seating& seating) {
    HideBuyIn();
    HideGuest(seating.placeLeft);
    // SeatPlayer takes the chips in hand off the current balance, so they are added here first.
    // With a told balance of 900 and 100 in hand the chips become 1000, and 1000 - 100 brings the
    // flight back to 900. A balance of 0 counts as not told.
    if (IsUser(seating.seat.occupant.connectId) && seating.balance > 0 && User::Instance)
        User::Instance->chips = seating.balance + seating.seat.occupant.inHand;
    SeatPlayer(seating.seat);
}

// Whoever stands up stays to watch, from a guest's place where the room gives one; the player's own place is
// then the one that the room names, none where it names none.
void TableSeating::StandToPlace(const Standing& standing) {
    const Departure& departure = standing.departure;
    ClearSeat(departure);
    // This has to follow ClearSeat, which ends in OwnSeat::Leave for the player's own seat and
    // would wipe out the place noted here.
    if (IsUser(departure.connectId))
        OwnSeat::MoveTo(standing.placeNamed);
    if (seats->IsGuest(standing.placeTaken))
        ShowGuest(standing.placeTaken, standing.avatar, departure.connectId);
}

// The player's own arrival is the table state's to show.
void TableSeating::EnterPlace(const Entering& entering, bool seated) {
    const QString& connectId = entering.member.occupant.connectId;
    // The place left behind is emptied first, for the player's own move as well. A seat is emptied
    // only while it still holds this member, since somebody else may have been given it meanwhile.
    if (seats->IsGuest(entering.placeLeft))
        HideGuest(entering.placeLeft);
    else if (seats->IsSeat(entering.placeLeft) && seats->Seat(entering.placeLeft).Holds(connectId))
        seats->RemovePlayer(entering.placeLeft);
    if (IsUser(connectId))
        return;
    // An arrival at a seat only draws the player: no OnSeatTaken hook runs and no chips fly, as
    // they would in SeatPlayer. With `seated` false a seat number draws nothing.
    if (seats->IsGuest(entering.member.sit))
        ShowGuest(entering.member.sit, entering.member.occupant.avatar, connectId);
    else if (seated && seats->IsSeat(entering.member.sit))
        seats->Seat(entering.member.sit).AddPlayer(entering.member.occupant);
}

void TableSeating::LeavePlace(const Departure& leaving) {
    if (seats->IsGuest(leaving.sit))
        HideGuest(leaving.sit);
    else if (seats->IsSeat(leaving.sit))
        ClearSeat(leaving);
    // ClearSeat gives up the own seat only if the player was sitting. One who leaves from a
    // guest's place has not passed through that, so the own seat is reset here in either case.
    if (!IsUser(leaving.connectId))
        return;
    OwnSeat::Leave();
    OwnSeat::SetInRound(false);
    hooks->OnOwnLeft();
}

void TableSeating::TakeTopUp(const SeatChips& topUp) {
    // The answer may name a player who has left the seat since; then its figure is not touched,
    // but the own popups and balance below are still updated.
    if (Player& seat = seats->Seat(topUp.sit); seat.Holds(topUp.connectId)) {
        seat.SetInHand(topUp.inHand);
        hooks->OnStackTold(topUp.sit, topUp.inHand);
    }
    if (!IsUser(topUp.connectId))
        return;
    HideRebuy();
    HideBuyIn();
    hooks->OnOwnStack(topUp.inHand);
    // A balance of 0 or less means that the room told none, as in TakeRebuy.
    if (topUp.balance > 0)
        SetOwnBalance(topUp.balance);
    else
        OwnBalance::Refresh(true);
}

void TableSeating::TakeCashOut(const SeatChips& cashOut) {
    if (Player& seat = seats->Seat(cashOut.sit); seat.Holds(cashOut.connectId)) {
        seat.SetInHand(cashOut.inHand);
        hooks->OnStackTold(cashOut.sit, cashOut.inHand);
    }
    if (!IsUser(cashOut.connectId))
        return;
    HideBuyIn();
    hooks->OnOwnCashOut(cashOut.inHand);
    // The balance is written as it comes, 0 included; TakeTopUp has a test for that and this has
    // none.
    SetOwnBalance(cashOut.balance);
    PopupManager::EPopupToast().ShowFormatted("Toast023", {Util::FormatNumber(cashOut.amount, 0)},
                                              ToastSeconds);
}

// The room's reasons are shown as it gives them.
void TableSeating::RefuseSeat(const Refusal& refusal) {
    HideBuyIn();
    Inform({}, refusal.reason);
}

void TableSeating::RefuseTopUp(const Refusal& refusal) {
    HideRebuy();
    HideBuyIn();
    // Without a reason the popups still close, only silently.
    if (!refusal.reason.isEmpty())
        Inform({}, refusal.reason);
}

// A refusal that names its player may be somebody else's; one that does not is the player's own.
void TableSeating::RefuseCashOut(const Refusal& refusal) {
    if (!refusal.connectId.isEmpty() && !IsUser(refusal.connectId))
        return;
    HideBuyIn();
    // The test asks whether the room told the chips, not whether there are any: a told 0 reaches
    // the hook as well. It runs before the `shown` check, so the panel is corrected even when no
    // dialog follows.
    if (refusal.inHand)
        hooks->OnOwnStack(*refusal.inHand);
    if (!refusal.shown)
        return;
    const auto error = EnumFromInt<EnumError>(refusal.error.value_or(0));
    // A missing code and a code of 0 both get the general text. Past this return `refusal.error`
    // is sure to hold a value, which the last line relies on when it dereferences it.
    if (refusal.error.value_or(0) == 0)
        return Inform("Alert047");
    if (error == EnumError::PlayerInTurn)
        return Inform("Alert049");
    if (error == EnumError::PlayerIsDealer)
        return Inform("Alert050");
    // A known error is shown by its name. A number outside EnumError, say 9999, is shown as that
    // number.
    Inform({}, error ? EnumName(*error) : ToText(*refusal.error));
}

} // namespace games
