#pragma once

// The seat flow that every table runs, and at the tables where those who watch have places the place flow
// that ends in it: seating and emptying places, the player's own seat, the chips between the profile and
// the seat, the buy-in offered again, rebuys, top-ups and cash-outs, and the refusals. A game's seat and
// place messages drive it, or a harness with records of its own; the game draws what is its own through
// the hooks.

#include "games/table/RoomLink.h"
#include "games/table/SeatRecords.h"
#include "games/table/TableSocial.h"
#include "table/base/TableScene.h"
#include "table/objects/scenery/Dealer.h"

namespace games {

// The declarations of a game's seat messages, from which the frame reads them. Any may be missing.
struct SeatMessages {
    const protocol::MessageSpec* joined = nullptr;
    const protocol::MessageSpec* left = nullptr;
    const protocol::MessageSpec* kicked = nullptr;
    const protocol::MessageSpec* rebought = nullptr;
};

// The declarations of a game's place messages, at the tables where those who watch have places of their own:
// sitting down from a place, standing up to one, coming in at a place or moving to another, leaving the room,
// and the answers to a top-up and to a cash-out. Any may be missing.
struct PlaceMessages {
    const protocol::MessageSpec* sat = nullptr;
    const protocol::MessageSpec* stood = nullptr;
    const protocol::MessageSpec* entered = nullptr;
    const protocol::MessageSpec* left = nullptr;
    const protocol::MessageSpec* toppedUp = nullptr;
    const protocol::MessageSpec* cashedOut = nullptr;
    // Whether an arrival at a seat shows its player there, or only ever a watcher's figure.
    bool enteringSeats = true;
};

// What is a game's own in the seat and place flows.
class SeatHooks {
public:
    // Anybody's arrival, after the seat shows its player.
    virtual void OnSeatTaken(const SeatRecord&) {}
    // The player's own, once the frame has noted the seat and sent the chips to ArrivalOf.
    virtual void OnOwnSeatTaken(const SeatRecord&) {}
    virtual ChipVipDrawer::End ArrivalOf(const SeatRecord& record) = 0;
    // Before a seat that a player leaves is emptied: its pieces go.
    virtual void OnSeatCleared(int /*sit*/, bool /*own*/) {}
    // Before the frame gives up the own seat and flies its chips home: the buttons go.
    virtual void OnOwnSeatLost(const Departure&) {}
    // Anybody's departure, last.
    virtual void OnSeatLeft(const Departure&) {}
    // The player's own rebuy, before its chips fly.
    virtual void OnOwnRebuy(const Rebuy&) {}
    // A seat's chips in hand as the answer to its player's top-up or cash-out tells them, once the seat shows
    // them: a payout still on its way there must not take them back.
    virtual void OnStackTold(int /*sit*/, double /*inHand*/) {}
    // The chips in hand of the own seat, for the game's panel: after a top-up, a cash-out or its refusal.
    virtual void OnOwnStack(double /*inHand*/) {}
    // The chips in hand after the own cash-out, where a game's panel does more than show them.
    virtual void OnOwnCashOut(double inHand) { OnOwnStack(inHand); }
    // The player has left the room.
    virtual void OnOwnLeft() {}
    // Any place message, last, for what else a game reads from it.
    virtual void OnPlaceMessage(const protocol::MessageSpec&, const Message&) {}
    // A game that shows a refusal of the player's stand of its own returns true, and the frame shows nothing
    // more.
    virtual bool OnStandRefused(int /*code*/) { return false; }

protected:
    ~SeatHooks() = default;
};

class TableSeating : public Component {
public:
    using Component::Component;

    // Before any message: the game's hooks, the chips that fly between the own profile and the own seat, and
    // the scene's buy-in.
    void Attach(SeatHooks& game, int buyInChips, BuyInWindow buyIn);

    // TableSeating.cpp. The seat flow, which a game's seat messages drive.
    void AddSeatMessages(const SeatMessages& messages);
    // Empties every seat and seats each record: the seats of a table's state.
    void SeatEveryone(const std::vector<SeatRecord>& records);
    void SeatPlayer(const SeatRecord& record);
    // Also for the player's own stand that the room has not answered in time.
    void ClearSeat(const Departure& departure);
    void TakeRebuy(const Rebuy& rebuy);
    // What every game does when the player sits down or gets up; seat, chips and buttons are the game's to
    // draw.
    void TakeOwnSeat(int sit, bool hasTurn);
    void GiveUpOwnSeat();
    // Anybody's rebuy: the dealer tells of it, and the seat shows `inHand`.
    void AnnounceRebuy(int sit, const QString& connectId, const QString& name, double value, double inHand);
    // Shows the "Leaving table ..." bar and sends "stnd", once until the stand is answered. `onSilence` runs
    // when no CancelStand has come in time.
    void SendStand(double barSeconds, OnCallback onSilence);
    // Shows the "Leaving table ..." bar and sends "stnd", at once or once the bar has come in; while the bar
    // shows, a second request only writes its text again, and sends nothing when it waits for the bar.
    static void LeaveSeat(double barSeconds, bool onceIn);
    void CancelStand() { standCoroutine.Stop(); }
    // The room's refusal of the player's stand, by the room's error code: the stand under way stops, the
    // player keeps the seat, and the refusal is shown. A room that is full sends the player to the lobby.
    // With no code, one that cannot be read.
    void RefuseStand(std::optional<int> code);
    // Closes the scene's buy-in popup, and the rebuy offer.
    void HideBuyIn();
    static void HideRebuy();

    // TablePlaces.cpp. The place flow, which a game's place messages drive; it ends in the seat flow.
    void AddPlaceMessages(const PlaceMessages& messages);
    void SitFromPlace(const Seating& seating);
    void StandToPlace(const Standing& standing);
    void EnterPlace(const Entering& entering, bool seated = true);
    void LeavePlace(const Departure& leaving);
    void TakeTopUp(const SeatChips& topUp);
    void TakeCashOut(const SeatChips& cashOut);
    void RefuseSeat(const Refusal& refusal);
    void RefuseTopUp(const Refusal& refusal);
    void RefuseCashOut(const Refusal& refusal);
    // A guest's place shows its member, or is emptied; a number that is no guest's place is let go.
    void ShowGuest(int place, int avatar, const QString& connectId);
    void HideGuest(int place);

private:
    void OnSeatMessage(const protocol::MessageSpec* spec,
                       std::function<void(const SeatFields&, const Message&)> handle);
    static void SetOwnBalance(double balance);

    Ref<SeatRing> seats = BindSelf();
    Ref<RoomLink> room = BindSelf();
    Ref<TableSocial> social = BindSelf();
    Ref<Dealer> dealer = BindOptional("dealer");
    SeatHooks* hooks = nullptr;
    int buyInChips = 10;
    BuyInWindow buyIn = nullptr;
    RoutineHandle standCoroutine;
};

} // namespace games
