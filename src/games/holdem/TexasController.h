#pragma once

// The Hold'em table. The room decides everything and paces the hand, and each message acts on the table as it
// finds it; the hand's state is kept only so that a closing, a wait or a countdown that the room repeats does
// nothing. The Handle operations, its own and those of its parts, take records, so the table can also be
// driven with no room.

#include "games/holdem/HoldemShowdown.h"
#include "games/table/TableController.h"

namespace games {

namespace holdem {
void RegisterGame(engine::Scenes& scenes);
} // namespace holdem

class TexasController : public TableController, public Single<TexasController> {
public:
    static constexpr auto Template = "games/holdem/SceneTexas.qml";

    explicit TexasController(Node& node);

    // TexasSeats.cpp: who sits where.
    void HandleInit(const holdem::TableState& state);
    // Asks first, unless the rebuy offer has run out.
    void PlayerStand(bool confirmation);
    void PlayerStand() override { PlayerStand(false); }
    void PlayerLeft() override;

    // TexasController.cpp: the hand's start.
    void HandleCount(double seconds, const QString& caption);
    void HandleReset(bool newRound, bool waiting = false);
    void HandleBlindNCard(const holdem::Deal& deal);
    // The dealer says "GAME RESET" and the table's logo counts down with `text`.
    void DealerCountdown(double seconds, const QString& text, bool tickSound, OnCallback onStart = {},
                         OnCallback onComplete = {});
    // The seats' states clear, they brighten again, the hand display empties and the cards are shuffled.
    void ShuffleCards(bool newRound);

    // TexasBetting.cpp: turns.
    void HandleTurn(const holdem::Turn& turn);

    const Ref<HoldemCards> cards = BindSelf();
    const Ref<HoldemChips> chips = BindSelf();
    // What the seats do, and the board, the pots and the payouts, which the messages run and a harness runs
    // with records of its own.
    const Ref<HoldemActions> actions = BindSelf();
    const Ref<HoldemShowdown> showdown = BindSelf();
    const Ref<BetControllerTexas> betController = Bind("betController");

private:
    // Only a repeat of Closed, Wait or Count is ignored; nothing else reads it.
    enum class EnumTexasState { None, Closed, Wait, Count, Reset, Blind, Turn, Open, Finish };

    void BuildTable() override;
    void OnSeatTaken(const SeatRecord& record) override;
    void OnOwnSeatTaken(const SeatRecord& record) override;
    void OnSeatCleared(int sit, bool own) override;
    void OnOwnSeatLost(const Departure& departure) override;
    void OnOwnLeft() override;
    void OnPlaceMessage(const protocol::MessageSpec& spec, const Message& m) override;
    void AddSeatHandlers();
    void AddHandHandlers();
    void AddBettingHandlers();
    void AddShowdownHandlers();
    void ClearTable();
    void AutoBet(int sit, EnumTexasBet bet, EnumStat stat);

    int dllVersion = 0;
};

} // namespace games
