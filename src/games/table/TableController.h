#pragma once

// The frame that every table stands on. A game derives from it, names its values, adds its seats and puts
// its own messages into the table:
//
//     void BDaduController::BuildTable() {
//         seats->AddFromScene(LastPlace);
//         room->Declare(wire::All);
//         room->On(wire::Reset, [this](const Message& m) { HandleReset(m.GetBool(0)); });
//     }
//
// The scene may have these ids: `felt`, `dealer`, `tableLogo`, and `tableCenter` for the spotlights. With no
// player or room the table is built and joins nothing, so that it can be driven by its drawing operations.

#include "games/table/AchievementShow.h"
#include "games/table/ChipFlights.h"
#include "games/table/Felt.h"
#include "games/table/RoomLink.h"
#include "games/table/SeatRecords.h"
#include "table/base/TableScene.h"
#include "table/objects/scenery/Dealer.h"
#include "table/objects/scenery/TableLogo.h"

namespace games {

// How a game's frame differs from the others'.
struct TableSetup {
    // Its row of TableScene serves when the table is built in a scene of another name.
    EnumScene scene;
    int chips = 100;
    int winPanels = 7;
    int vipCards = 0;
    // The chips that fly between the own profile and the own seat.
    int buyInChips = 10;
    // Places above it are guests'.
    int highestSeat = 7;
    bool logsUnknownTypes = true;
};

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
};

class TableController : public Component, public TableHost {
public:
    void SendEmoji(EnumEmoji enumEmoji) override;
    QStringList GetPlayerIds() const override { return seats->GetPlayerIds(); }
    void StopTickSound() override { seats->StopTickSound(); }
    // These two send "stnd" with no question asked.
    void PlayerStand() override;
    void PlayerLeft() override;
    void OnHomeClicked() override;
    void ShowRoomInfo() override;
    void ShowChatTicker(bool visible) override;

    // The drone carries an admin's text, or an event's banner. One that is busy drops the new errand.
    void HandleDrone(const QString& text);
    void ShowEvent(const QString& title, const QString& dateString);

    // TableSeating.cpp. The seat flow, which a game's seat messages drive.
    // Empties every seat and seats each record: the seats of a table's state.
    void SeatEveryone(const std::vector<SeatRecord>& records);
    void SeatPlayer(const SeatRecord& record);
    // Also for the player's own stand that the room has not answered in time.
    void ClearSeat(const Departure& departure);
    void TakeRebuy(const Rebuy& rebuy);

    // TablePlaces.cpp. The place flow, which a game's place messages drive; it ends in the seat flow.
    void SitFromPlace(const Seating& seating);
    void StandToPlace(const Standing& standing);
    void EnterPlace(const Entering& entering);
    void LeavePlace(const Departure& leaving);
    void TakeTopUp(const SeatChips& topUp);
    void TakeCashOut(const SeatChips& cashOut);
    void RefuseSeat(const Refusal& refusal);
    void RefuseTopUp(const Refusal& refusal);
    void RefuseCashOut(const Refusal& refusal);
    // A guest's place shows its member, or is emptied; a number that is no guest's place is let go.
    void ShowGuest(int place, int avatar, const QString& connectId);
    void HideGuest(int place);

    const Ref<SeatRing> seats = BindSelf();
    const Ref<ChipFlights> chipFlights = BindSelf();
    const Ref<RoomLink> room = BindSelf();
    const Ref<AchievementShow> achievements = BindSelf();

protected:
    TableController(Node& node, TableSetup setup);

    // Before the first frame, once the pools and the shared furniture stand: seats, pieces and handlers.
    virtual void BuildTable() = 0;
    // Dresses felt, carpet and print for the current room, by its status and level.
    virtual void SetTable();

    const TableScene& Scene() const;
    static bool IsVipRoom() { return PIO::RoomStatus() == EnumRoomStatus::VIP; }
    static bool IsPremiumRoom() { return PIO::RoomStatus() == EnumRoomStatus::Premium; }
    static int RoomLevel() { return PIO::currentRoom ? PIO::currentRoom->level : 0; }

    // What follows every table state: the overlay goes, the own profile and the friends are refreshed.
    void FinishTableState();
    // In the panel that only an admin sees.
    static void ShowServerVersion(int dllVersion);

    // The frame reads the game's seat messages and runs the seat flow, with the hooks below for what is the
    // game's own.
    void AddSeatMessages(const SeatMessages& messages);

    // Anybody's arrival, after the seat shows its player.
    virtual void OnSeatTaken(const SeatRecord&) {}
    // The player's own, once the frame has noted the seat and sent the chips to ArrivalOf.
    virtual void OnOwnSeatTaken(const SeatRecord&) {}
    virtual ChipVipDrawer::End ArrivalOf(const SeatRecord& record);
    // Before a seat that a player leaves is emptied: its pieces go.
    virtual void OnSeatCleared(int /*sit*/, bool /*own*/) {}
    // Before the frame gives up the own seat and flies its chips home: the buttons go.
    virtual void OnOwnSeatLost(const Departure&) {}
    // Anybody's departure, last.
    virtual void OnSeatLeft(const Departure&) {}
    // The player's own rebuy, before its chips fly.
    virtual void OnOwnRebuy(const Rebuy&) {}

    // The frame reads the game's place messages and runs the place flow, with the seat flow's hooks and
    // these.
    void AddPlaceMessages(const PlaceMessages& messages);
    // The chips in hand of the own seat, for the game's panel: after a top-up, a cash-out or its refusal.
    virtual void OnOwnStack(double /*inHand*/) {}
    // The player has left the room.
    virtual void OnOwnLeft() {}
    // Any place message, last, for what else a game reads from it.
    virtual void OnPlaceMessage(const protocol::MessageSpec&, const Message&) {}

    // What every game does when the player sits down or gets up; seat, chips and buttons are the game's to
    // draw.
    void TakeOwnSeat(int sit, bool hasTurn);
    void GiveUpOwnSeat();
    // Anybody's rebuy: the dealer tells of it, and the seat shows `inHand`.
    void AnnounceRebuy(int sit, const QString& connectId, const QString& name, double value, double inHand);
    // Shows the "Leaving table ..." bar and sends "stnd", once until the stand is answered. `onSilence` runs
    // when no CancelStand has come in time.
    void SendStand(double barSeconds, OnCallback onSilence);
    void CancelStand() { standCoroutine.Stop(); }
    // The room's refusal of the player's stand, by the room's error code: the stand under way stops, the
    // player keeps the seat, and the refusal is shown. A room that is full sends the player to the lobby.
    void RefuseStand(int code);
    // A game that shows a refusal of its own returns true, and the frame shows nothing more.
    virtual bool OnStandRefused(int /*code*/) { return false; }
    // The round's state, in the game's own enumeration, whose first value is none. The room repeats some of
    // the messages that change it; EnterRound is false for one that finds the table in its state already,
    // which then does nothing. A new connection starts from none.
    template <class State>
    bool EnterRound(State state) {
        return std::exchange(roundState, int(state)) != int(state);
    }
    template <class State>
    void SetRound(State state) {
        roundState = int(state);
    }
    template <class State>
    State Round() const {
        return State(roundState);
    }

    // Closes the scene's buy-in popup.
    void HideBuyIn();
    static void HideRebuy();

    // TableNotices.cpp. Handlers that the games choose among; a game replaces or forgets any of the frame's.
    // A refusal closes the buy-in, and the rebuy offer if asked, and shows the text of `key`.
    void OnRefusal(const QString& type, const QString& key, bool hidesRebuy = false);
    // "rej", "tex", "ncp", and an "info" that closes nothing: QiuQiu and Gaple.
    void OnDominoRefusals();
    // "nosit", "novip", "nochip", and an "info" that closes both popups: the other games.
    void OnBuyRefusals();
    // The same but "nosit", for a table whose room has no such refusal.
    void OnChipRefusals();
    // "exp", in records of `length` values that begin with the place.
    // Shows the value of that name of each record over its place.
    void OnExperience(const protocol::MessageSpec& spec, std::string_view value = "experience");
    void OnPoints(const protocol::MessageSpec& spec);
    // The player's own bet that the room refused, whose chips are back in hand: a stake beyond what the room
    // counts in hand offers the buy-in, and any other is only said to be refused.
    static void ShowRefusedBet(double stake, double roomInHand, OnCallback buyIn);
    // The banner of an event that is running already.
    void OnRunningEvent(const protocol::MessageSpec& spec);

    // TableSocial.cpp
    // A member of the room comes or goes. With a connect id, a friend's online state follows.
    void SetOnline(bool online, const PlayerData& member);
    // "mcrd" and "ceme".
    void OnMiniGame();
    // While the player sits, the side game and its button are put away.
    void OfferMiniGame(bool offered);
    void StartCountDownMiniGame(double seconds);

    const Ref<Felt> felt = BindOptional("felt");
    const Ref<Dealer> dealer = BindOptional("dealer");
    const Ref<TableLogo> tableLogo = BindOptional("tableLogo");

private:
    void OnStart() final;
    void OnDestroyed() override;
    void OnSeatMessage(const protocol::MessageSpec* spec,
                       std::function<void(const SeatFields&, const Message&)> handle);
    void SetOwnBalance(double balance);
    void ForgetLostConnection();
    void AddNoticeHandlers();
    void BuildSocial();
    void HandleFriend(const Message& message);
    void ShowPlayerMenu(int sit);
    void ReloadFriends();
    void ForgetMembers();

    const TableSetup setup;
    RoutineHandle standCoroutine;
    int roundState = 0;
    bool hasShownTable = false;
};

} // namespace games
