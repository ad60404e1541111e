#pragma once

// The banker tables, Bandar QiuQiu and Bandar Ceme: one design, with each game's differences where they
// occur. It keeps no phase that the room does not tell: each message acts on the table as it finds it, and
// the Handle operations take records, so the table can also be driven with no room.

#include "games/banker/BankerMessages.h"
#include "games/banker/BankerSeat.h"
#include "games/banker/BetControllerBanker.h"
#include "games/table/TableController.h"
#include "games/table/TileDeck.h"
#include "table/objects/pieces/PosTouch.h"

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
    // Moves the banker's marker and chip to a place: the house, or a seat.
    void SetDealer(int sitNo, bool animate, bool sound);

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

    // The drawing operations, which the messages above run and a harness runs with records of its own.
    // BankerSeats.cpp
    void AddPlayer(int sitNo, const Occupant& occupant);
    // A seat with its stack, or a guest's place.
    void RemovePlayer(int place);
    // BankerController.cpp
    void StartSeatTimer(int sitNo, double milliseconds, bool own, OnCallback onStop = {});
    // Below 0, every seat's.
    void StopTimers(int sitNo);
    // BankerTiles.cpp
    Routine ShuffleCoroutine(bool newShuffle);
    // Each hand its first tile, then each its second, and so on.
    Routine DrawCoroutine(std::vector<banker::DealtHand> hands, double delay);
    Routine OpenPlayerCard(std::vector<banker::DealtHand> hands, double delay);
    void RestoreOpenedCard(int sitNo);
    Routine OpenCoroutine(std::vector<banker::OpenHand> hands, double delay, OnCallback callback);
    // Dims or restores every opened hand with its value.
    void FadeCard(bool opaque);
    // BankerMoney.cpp
    void DrawBlind(const std::vector<banker::DealtHand>& hands, OnCallback callback);
    void DrawBet(const banker::BetAnswer& bet);
    Routine PlayerLose(banker::Opening opening, std::vector<banker::OpenHand> losers, OnCallback callback);
    Routine PlayerReturn(std::vector<banker::OpenHand> draws, OnCallback callback);
    // Each winner is paid a second after the one before, and each stack goes home a second after its last
    // chip is down.
    Routine PlayerWin(banker::Opening opening, std::vector<banker::OpenHand> winners);
    void ShowSign(int sitNo, const QString& text, bool reverse, EnumSound sound, double hideDelay);
    void ShowCleanSweep(int sitNo);
    void ChipReset();

    banker::Game GameOf() const { return game; }
    int CurrentDealer() const { return curDealerSit; }
    // Sequences of tiles that are running; the tests wait for none.
    int DealInProgress() const { return dealInProgress; }
    // The chips on a place's bet stack.
    double StackAt(int place) const { return Rows(place).posChip->CurrentValue(); }
    // A place's rows, bet and marker rest: the house's at 0.
    BankerSeat& Rows(int place) const { return *rows.at(place); }

    const Ref<TileDeck> deck = BindSelf();
    const Ref<BetControllerBanker> betController = Bind("betController");
    const Ref<PosCard> posTurn = Bind("posTurn");
    const Ref<PosTouch> posTouch = Bind("posTurn");
    const Ref<SpriteNode> dealerMarker = Bind("dealerMarker");
    // It rests on the stack of the place that banks.
    Ref<Chip> chipDealer;

protected:
    BankerController(Node& node, banker::Game game);

private:
    // The calls to bet, to arrange the tiles and of the shuffle stay up longer than the other announcements.
    static constexpr double CallSeconds = 5;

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
    bool IsOwn(int sitNo, const QString& conId) const { return sitNo == PIO::userSitNo && IsUser(conId); }
    QString NameAt(int place) const;
    void StandSoon();
    // The round's timed sequences, which a table state stops.
    void Run(Routine routine);
    void StopRound();

    Routine BlindSequence(banker::BlindDeal deal, std::vector<banker::DealtHand> payers);
    Routine ReadySequence(std::vector<banker::DealtHand> players, std::optional<banker::DealtHand> bank,
                          double milliseconds);

    // BankerTiles.cpp
    Routine DrawPlayerTurn(int sitNo, bool hidden);
    Routine RestorePlayerTurn(int sitNo, OnCallback callback);
    void FoldPlayerTurn();
    void ReadyCallback();

    // BankerMoney.cpp
    void InitPlayerChips(int sitNo, double endValue, int count);
    void SendToPlayer(const banker::OpenHand& hand, double delay);
    // A flight of the settlement, which a round's reset lands at once.
    Sequence NewSettlement();
    std::vector<Ref<PosChip>> Stacks() const;
    // The seat at that place, when it holds a player.
    Player* OccupiedSeat(int place) const;
    Vec3 PlacePosition(int place) const;

    const banker::Game game;
    std::array<Ref<BankerSeat>, 8> rows;
    std::array<QString, 8> playerNames;
    int curDealerSit = banker::House;
    int dealInProgress = 0;
    std::array<double, banker::BetCount> bets{};
    // The players of the last deal, then Bandar Ceme's banker, for the ready phase.
    std::vector<banker::DealtHand> readyDatas;
    std::vector<RoutineHandle> roundRoutines;
    std::vector<Sequence> settlements;
    std::vector<RoutineHandle> tripsHome;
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
