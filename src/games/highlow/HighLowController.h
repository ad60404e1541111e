#pragma once

// The High-Low table: seven seats against the house's pot, with those who watch standing around them. It
// keeps only the round's state for the messages that repeat themselves; the room decides and paces the rest,
// and each message acts on the table as it finds it.

#include "games/highlow/BetControllerHighLow.h"
#include "games/highlow/HighLowMessages.h"
#include "games/highlow/HighLowMoney.h"
#include "games/highlow/HighLowTiles.h"
#include "games/highlow/HighLowTurn.h"
#include "games/table/TableController.h"

namespace games {

namespace highlow {
void RegisterGame(engine::Scenes& scenes);
} // namespace highlow

// The table's round state.
enum class EnumHighLowState { None, Closed, Wait, Count, Reset, Turn, Bet, Split, Finish };

class HighLowController : public TableController, public Single<HighLowController> {
public:
    static constexpr auto Template = "games/highlow/SceneHighLow.qml";

    explicit HighLowController(Node& node);

    // HighLowSeats.cpp: who sits or stands where.
    void HandleInit(const highlow::TableState& state);
    // The panel's stand button, which asks first, and the rebuy offer's, which does not. The leave-table
    // menu's stand sends the stand alone.
    void StandCallback(bool confirmation);
    void RemovePlayer(int sit);

    // HighLowController.cpp: the round.
    void HandleReset(bool newRound, bool isWaiting);
    void HandleCount(const Message& m);
    void HandleRound();
    void HandleBlind(const highlow::Blinds& blinds);
    void HandleTurn(const highlow::Turn& turn);
    void SelectBet(const highlow::HighLowData& hwdata);
    void HandlePass(const highlow::Pass& pass);
    void HandleFold(int sit, const QString& conId);
    void HandleOpen(const highlow::Open& open);
    void HandleWaitSplit(const Message& m);
    void HandleSplit(const highlow::Split& split);
    void HandleFinish(double total);

    const Ref<HighLowTiles> tiles = BindSelf();
    const Ref<HighLowMoney> money = BindSelf();
    // The options of each turn, which a harness also shows with values of its own.
    const Ref<HighLowTurn> turns = BindSelf();
    const Ref<TableHighLow> tableHighLow = Bind("tableHighLow");
    const Ref<BetControllerHighLow> betController = Bind("betController");

private:
    void BuildTable() override;
    void AddSeatHandlers();
    void OnOwnSeatTaken(const SeatRecord& record) override;
    void OnSeatCleared(int sit, bool own) override;
    void OnOwnSeatLost(const Departure& departure) override;
    void OnOwnLeft() override;
    void OnStackTold(int sit, double inHand) override;
    void OnOwnStack(double inHand) override;
    void OnPlaceMessage(const protocol::MessageSpec& spec, const Message& m) override;
    void AddRoundHandlers();
    // Throws MalformedMessage for a place that the scene does not have.
    int CheckedPlace(int place) const;
    GuestItem* Guest(int place) const;
    void DealerCountdown(double sec, const QString& text);
    // A reset ends the turn and every choice still on its way, whose stakes then show only in the chips in
    // hand.
    void EndChoices();

    // Choices announced whose stakes have not set off yet.
    std::vector<highlow::HighLowData> pendingStakes;
};

} // namespace games
