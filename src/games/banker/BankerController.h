#pragma once

// The banker tables, Bandar QiuQiu and Bandar Ceme: one design, with each game's differences where they
// occur. It keeps no phase that the room does not tell: each message acts on the table as it finds it, and
// the Handle operations take records, so the table can also be driven with no room.

#include "games/banker/BankerMoney.h"
#include "games/banker/BankerTiles.h"
#include "games/table/TableController.h"

namespace games {

namespace banker {
// The scenes of Bandar QiuQiu and Bandar Ceme.
void RegisterGame(engine::Scenes& scenes);
} // namespace banker

// The round's state, of which the room repeats the countdown and the closing.
enum class BankerState { None, Closed, Count, Reset, Blind, Bet, Card, Ready, Open, Finish };

class BankerController : public TableController, public Single<BankerController> {
public:
    // BankerSeats.cpp: who sits where, the bank and the chips on the table.
    void HandleInit(const banker::TableState& state);
    void HandleDealer(const banker::DealerAnswer& dealer);
    // Asks first; the room plays on for a player who stands in a round.
    void PlayerStand() override;
    bool OnStandRefused(int code) override;
    void PlayerLeft() override;

    // BankerController.cpp: the round.
    // A countdown in the dealer's bubble, under `caption` or the usual one; stopping it may leave `caption`.
    void HandleCount(bool start, int seconds, const QString& caption = {});
    void HandleReset(bool newRound);
    void HandleFinish();
    void HandleBlind(const banker::BlindDeal& deal);
    void HandleBet(const banker::BetAnswer& bet);
    void HandleLastCard(const banker::LastDeal& deal);
    void HandleReady(const banker::ReadySign& ready);
    void HandleOpen(const banker::Opening& opening);

    // The drawing, which the messages above run and a harness runs with records of its own.
    const Ref<BankerLayout> layout = BindSelf();
    const Ref<BankerTiles> tiles = BindSelf();
    const Ref<BankerMoney> money = BindSelf();
    const Ref<BetControllerBanker> betController = Bind("betController");

protected:
    BankerController(Node& node, banker::Game game);

private:
    void BuildTable() override;
    void AddRoundHandlers();
    void AddSeatHandlers();
    void OnSeatTaken(const SeatRecord& record) override;
    void OnOwnSeatTaken(const SeatRecord& record) override;
    void OnSeatCleared(int sit, bool own) override;
    void OnOwnSeatLost(const Departure& departure) override;
    void OnSeatLeft(const Departure& departure) override;
    void OnOwnLeft() override;
    void OnOwnStack(double inHand) override;
    void OnPlaceMessage(const protocol::MessageSpec& spec, const Message& m) override;
    void StandSoon();
    // The round's timed sequences, which a table state stops.
    void Run(Routine routine);
    void StopRound();

    Routine BlindSequence(banker::BlindDeal deal, std::vector<banker::DealtHand> payers);
    Routine OwnReady(banker::DealtHand hand, double milliseconds);
    Routine ReadySequence(std::vector<banker::DealtHand> players, std::optional<banker::DealtHand> bank,
                          double milliseconds);

    const banker::Game game;
    std::array<double, banker::BetCount> bets{};
    // The players of the last deal, then Bandar Ceme's banker, for the ready phase.
    std::vector<banker::DealtHand> readyDatas;
    std::vector<RoutineHandle> roundRoutines;
    // Until the round goes on, a second countdown is the same one.
    bool counting = false;
};

class BQiuController : public BankerController {
public:
    static constexpr auto Template = "games/banker/SceneBQiu.qml";
    explicit BQiuController(Node& node) : BankerController(node, banker::Game::BQiu) {}
};

class BCemeController : public BankerController {
public:
    static constexpr auto Template = "games/banker/SceneBCeme.qml";
    explicit BCemeController(Node& node) : BankerController(node, banker::Game::BCeme) {}
};

} // namespace games
