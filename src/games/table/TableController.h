#pragma once

// The frame that every table stands on. A game derives from it, names its values, adds its seats and puts
// its own messages into the table; the seat flow, the notices and the social ties are its parts:
//
//     void BDaduController::BuildTable() {
//         seats->AddFromScene(LastPlace);
//         room->Declare(wire::All);
//         room->On(wire::Reset, [this](const Message& m) { HandleReset(Fields(wire::Reset, m).Bool("new
//         round")); });
//     }
//
// The scene may have these ids: `felt`, `dealer`, `tableLogo`, and `tableCenter` for the spotlights. With no
// player or room the table is built and joins nothing, so that it can be driven by its drawing operations.

#include "games/table/AchievementShow.h"
#include "games/table/ChipFlights.h"
#include "games/table/Felt.h"
#include "games/table/TableNotices.h"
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
    // Whether the lobby returns to this game after the table.
    bool setsLastGame = true;
    // How the room link reports: the latency it measures, the low-connection mark that arriving messages
    // clear, and a refused join in the error log rather than the debug log.
    bool logsLatency = true;
    bool resetsLowConnection = true;
    bool joinFailureIsError = false;
    // How the felt is dressed: by the room's level, with a premium dress of its own (the domino tables); as
    // the room comes, VIP or plain; or always as VIP, in `feltColor`.
    enum class Dress { ByLevel, AsItComes, AlwaysVip };
    Dress dress = Dress::ByLevel;
    QColor feltColor;
};

class TableController : public Component, public TableHost, public SeatHooks {
public:
    void SendEmoji(EnumEmoji enumEmoji) override;
    QStringList GetPlayerIds() const override { return seats->GetPlayerIds(); }
    void StopTickSound() override { seats->StopTickSound(); }
    // These two send "stnd" with no question asked.
    void PlayerStand() override;
    void PlayerLeft() override;
    void OnHomeClicked() override;
    void ShowRoomInfo() override { social->ShowRoomInfo(); }
    void ShowChatTicker(bool visible) override { TableSocial::ShowChatTicker(visible); }

    const Ref<SeatRing> seats = BindSelf();
    const Ref<ChipFlights> chipFlights = BindSelf();
    const Ref<RoomLink> room = BindSelf();
    const Ref<AchievementShow> achievements = BindSelf();
    // The seat and place flows, with this table's hooks.
    const Ref<TableSeating> seating = BindSelf();
    const Ref<TableNotices> notices = BindSelf();
    const Ref<TableSocial> social = BindSelf();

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

    // Where the chips land that fly to the player's own seat.
    ChipVipDrawer::End ArrivalOf(const SeatRecord& record) override;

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

    const Ref<Felt> felt = BindOptional("felt");
    const Ref<Dealer> dealer = BindOptional("dealer");
    const Ref<TableLogo> tableLogo = BindOptional("tableLogo");

private:
    void OnStart() final;
    void OnDestroyed() override;
    void ForgetLostConnection();

    const TableSetup setup;
    int roundState = 0;
    bool hasShownTable = false;
};

} // namespace games
