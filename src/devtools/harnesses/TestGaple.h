#pragma once

// Drives the Gaple table from the keyboard with seats, tiles and chips made up on the spot, and plays whole
// rounds on it with no room: Space resets, takes the stakes, deals and then plays one turn a press. Seat 1 is
// played by touch, the others by the first rule of the chain: the fitting tile with the most pips.

#include "devtools/harnesses/KeyGroups.h"
#include "games/gaple/GapleController.h"
#include "games/gaple/GapleSign.h"
#include "rules/GapleChain.h"
#include "table/objects/scenery/TableLogo.h"

#include <array>

namespace devtools {

class TestGaple : public KeyGroups {
public:
    static constexpr int OwnSeat = 1;
    static constexpr double Stake = 100'000;
    // What a pass pays, and what each loser of the counting pays its winner.
    static constexpr double PassFee = 10'000;

    TestGaple(engine::Node& node, Flags flags) : KeyGroups(node, flags) {}

    // The step that the next Space press takes.
    int State() const { return state; }
    const std::vector<int>& Hand(int sit) const { return pCards.at(sit); }
    const rules::GapleChain& Chain() const { return chain; }
    double InHand(int sit) const { return inHand.at(sit); }
    double Pot() const { return ingameChips; }

    // Two moves of the round, open so that a test can take a round where play never does: a seat that gives
    // up its lowest tile out of turn, and a touch on seat 1's turn that names any tile of its hand and any
    // end.
    void SkipCard(int sit);
    void OnOwnChoice(int faceIdx, rules::GapleEnd end);

private:
    bool TableIsThere() const override { return games::GapleController::Instance != nullptr; }
    void GameKeys() override;
    void PlayerKeys() override;
    void CardKeys() override;
    void ChipKeys() override;
    void UiKeys() override;

    void GameReset();
    void ResetNShuffleCard();
    void ChipPot(double value);
    void DrawCard();
    void TogglePlayers();
    void ShowAchievements();
    engine::Routine PassChip(int fromSit, int toSit);
    void PayAcross(int fromSit, int toSit, double received, int chips, std::function<void()> onDrawn);
    void OpenSkipCards(bool force);
    engine::Routine CalculateStake();

    // The local round.
    engine::Routine CyclePlayerTurn();
    rules::GapleEnd ComputerEnd(int tile) const;
    void Lay(int sit, int faceIdx, rules::GapleEnd end);
    engine::Routine EndRound(rules::GapleEnding ending);
    void AfterMove(double seconds);

    static games::GapleController& Game() { return *games::GapleController::Instance; }
    int Busy() const { return Game().layout->DealInProgress; }
    std::vector<rules::GapleHand> Hands() const;

    core::Ref<table::TableLogo> tableLogo = Bind("tableLogo");
    core::Ref<games::GapleSign> sign = Bind("gapleSign");
    std::vector<int> sits{1, 3, 5, 7};
    std::array<double, 8> inHand{0, 1'000'000, 0, 1'000'000, 0, 1'000'000, 0, 1'000'000};
    double ingameChips = 0;
    std::vector<int> cards;
    std::vector<std::vector<int>> pCards = std::vector<std::vector<int>>(8);
    std::vector<std::vector<int>> skipped = std::vector<std::vector<int>>(8);
    rules::GapleChain chain;
    int curSitTurn = -1;
    int lastSitTurn = -1;
    int state = 0;
    bool isDrawed = false;
    bool playerVisible = false;
    bool timerVisible = false;
    bool pulseVisible = false;
    bool betVisible = false;
};

} // namespace devtools
