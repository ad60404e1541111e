#pragma once

// The Baccarat table. It keeps no phase: the room decides and paces every round, and each message acts on the
// table as it finds it. The Handle operations take records, so it can also be driven with no room.

#include "games/baccarat/BaccaratMoney.h"
#include "games/baccarat/BaccaratTiles.h"
#include "games/table/TableController.h"

namespace games {

namespace baccarat {
void RegisterGame(engine::Scenes& scenes);
} // namespace baccarat

class BaccaratController : public TableController, public Single<BaccaratController> {
public:
    static constexpr auto Template = "games/baccarat/SceneBaccarat.qml";

    explicit BaccaratController(Node& node);

    // BaccaratSeats.cpp: who sits or stands where.
    void HandleInit(const baccarat::TableState& state, const std::vector<SeatRecord>& members);
    // The board's stand button asks first.
    void StandCallback(bool confirmation);
    // The leave-table menu goes straight to the lobby, whose closing of the connection stands the seat up.
    void PlayerStand() override;
    void PlayerLeft() override;
    void HideBet() override { betController->HideBet(); }

    // BaccaratController.cpp: the round.
    void HandleReset(bool newRound);
    void HandleCount(int seconds);
    void HandleTurn(int seconds);
    void HandleBet(const baccarat::BetAnswer& answer);
    void HandleCard(const std::array<int, 2>& faces);
    void HandleOpen(const baccarat::Opening& opening);
    void HandleLose(const baccarat::Collection& collection);
    void HandleWin(const baccarat::Payouts& payouts);
    // No list puts every glow out.
    void SetTableGlow(const std::vector<EnumBaccaratBet>& list);
    // Shows or hides the dealer sign, and takes it to a place: the house's or a seat's. Animated, it spins
    // its way there and the dealer names the new dealer as it sets off.
    void SetDealer(bool active, int sitNo, bool animate);
    // The place that the dealer sign stands at, or is on its way to.
    int DealerSit() const { return dealerSit; }

    // The table's animations that are running: tiles, chips and settlement.
    int DealInProgress() const { return tiles->running + money->running; }

    // For a harness that plays the room's part.
    using TableController::dealer;
    using TableController::IsVipRoom;

    const Ref<BaccaratTiles> tiles = BindSelf();
    const Ref<BaccaratMoney> money = BindSelf();
    const Ref<TableBaccarat> tableBaccarat = Bind("tableBaccarat");
    const Ref<BetControllerBaccarat> betController = Bind("betController");
    const Ref<BaseOpenBaccarat> baseOpen = Bind("baseOpen");
    const Ref<PanelScore> panelScore = Bind("panelScore");
    const Ref<Node> dealerSign = Bind("dealerSign");
    const Ref<Node> posDealerSign = Bind("posDealerSign");
    const Ref<Node> tableCenter = Bind("tableCenter");

private:
    void BuildTable() override;
    void OnOwnSeatTaken(const SeatRecord& record) override;
    void OnOwnSeatLost(const games::Departure& departure) override;
    void OnStackTold(int sit, double inHand) override;
    void OnOwnStack(double inHand) override;
    void OnOwnCashOut(double inHand) override;
    void OnPlaceMessage(const protocol::MessageSpec& spec, const Message& m) override;
    void AddSeatHandlers();
    void AddRoundHandlers();
    void ClearRound();
    void OnBet(EnumBaccaratBet area, double value, Vec3 fromPos);
    void DealerCountdown(int seconds, const QString& text, bool tickSound, OnCallback onStart,
                         OnCallback onComplete);

    // The areas of the round: those that lost, and all the others.
    std::vector<EnumBaccaratBet> tmpLose;
    std::vector<EnumBaccaratBet> tmpWin;
    int dealerSit = baccarat::HousePlace;
    Sequence dealerSignMove;
};

} // namespace games
