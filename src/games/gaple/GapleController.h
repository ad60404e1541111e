#pragma once

// The Gaple table. It keeps no phase: the room decides everything and paces the round, and each message acts
// on the table as it finds it. The Handle operations take records, so it can also be driven with no room.

#include "games/gaple/BetControllerGaple.h"
#include "games/gaple/GapleMoney.h"
#include "games/gaple/GapleTiles.h"
#include "games/table/TableController.h"

namespace games {

namespace gaple {
void RegisterGame(engine::Scenes& scenes);
} // namespace gaple

class GapleController : public TableController, public Single<GapleController> {
public:
    static constexpr auto Template = "games/gaple/SceneGaple.qml";

    explicit GapleController(Node& node);

    // GapleSeats.cpp: who sits where. Arrivals, departures and rebuys are the frame's.
    void HandleInit(const gaple::TableState& state);
    // Asks first. In a round the room then plays for the player, who may come back until it is over.
    void PlayerStand() override;
    // Leaves without asking, as when the app is sent to the background.
    void StandAtOnce();
    void HandleStand();

    // GapleController.cpp: the round.
    void HandleReset(bool newRound, bool waiting = false);
    void HandleWait();
    void HandleCount();
    void HandlePot(const gaple::Pot& pot);
    void HandleTurn(const gaple::Turn& turn);
    void HandleDraw(const gaple::Move& move);
    void HandleStop(const gaple::Stop& stop);
    void HandleWinPot(const std::vector<WinData>& winDatas);

    const Ref<GapleLayout> layout = BindSelf();
    const Ref<GapleTiles> tiles = BindSelf();
    const Ref<GapleMoney> money = BindSelf();
    const Ref<BetControllerGaple> betController = Bind("betController");

private:
    void BuildTable() override;
    void AddRoundHandlers();
    void ClearRound();

    void AddSeatHandlers();
    void OnSeatTaken(const SeatRecord& record) override;
    void OnOwnSeatTaken(const SeatRecord& record) override;
    void OnSeatCleared(int sit, bool own) override;
    void OnOwnSeatLost(const Departure&) override { PutAwayOwnSeat(); }
    void OnOwnRebuy(const Rebuy&) override { ShowButtons(); }
    void OnApplicationState(Qt::ApplicationState state);
    void ShowButtons();
    void PutAwayOwnSeat();

    bool suspended = false;
};

} // namespace games
