#pragma once

// Drives the seven-seat table view from the keyboard with seats, tiles and chips made up on the spot. Space
// resets, deals two rounds of one own tile to each seat and two to the table, and opens every hand; P seats
// players, the arrows turn the seats, and digits with Control move the chips.

#include "devtools/harnesses/KeyGroups.h"
#include "devtools/scripts/HoldemViewDeal.h"
#include "devtools/tableview/GameController.h"

#include <array>

namespace devtools {

class TestHoldem : public KeyGroups {
public:
    // The seat whose tiles go to the own hand.
    static constexpr int TurnSeat = 4;
    static constexpr double StartingChips = 5000;

    explicit TestHoldem(engine::Node& node) : KeyGroups(node, {}) {}

    // The step that the next Space press takes.
    int State() const { return state; }
    const HoldemViewDeal& Deal() const { return deal; }
    double InHand(int sit) const { return inHand.at(std::size_t(sit)); }
    double InGame(int sit) const { return inGame.at(std::size_t(sit)); }
    bool LowConnectionOn() const { return lowEnable; }

private:
    bool TableIsThere() const override { return tableview::GameController::Instance != nullptr; }
    void GameKeys() override {}
    void PlayerKeys() override;
    void CardKeys() override;
    void ChipKeys() override;
    void UiKeys() override;

    void SeatPlayers(bool seated);
    void ToggleSeat();
    void NextRoundStep();
    void Blinds();
    // A stake of 0 puts in everything in hand.
    void Bet(double value);
    void PaySplit(int winnerCount);

    static tableview::GameController& Game() { return *tableview::GameController::Instance; }

    HoldemViewDeal deal;
    std::array<double, HoldemViewDeal::SeatCount + 1> inHand{StartingChips, StartingChips, StartingChips,
                                                             StartingChips, StartingChips, StartingChips,
                                                             StartingChips, StartingChips};
    std::array<double, HoldemViewDeal::SeatCount + 1> inGame{};
    std::vector<double> splitValues;
    int roundIdx = 0;
    int state = 0;
    int uiState = 0;
    bool playerVisible = false;
    bool timerVisible = false;
    bool isRotating = false;
    bool lowEnable = false;
    // The hand closes before a deal or the showdown; Space waits for that too.
    engine::RoutineHandle closing;
};

} // namespace devtools
