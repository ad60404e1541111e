#pragma once

// Drives the QiuQiu table from the keyboard with seats, tiles and chips made up on the spot. Space deals two
// and two tiles from the last shuffle and opens the hands; C resets, shuffles, deals all four at once and
// opens.

#include "devtools/harnesses/KeyGroups.h"
#include "games/qiuqiu/QiuQiuController.h"

#include <array>

namespace devtools {

class TestQiuQiu : public KeyGroups {
public:
    // The seat whose tiles are dealt face up to the hand.
    static constexpr int TurnSeat = 4;

    TestQiuQiu(engine::Node& node, Flags flags) : KeyGroups(node, flags) {}

    int State() const { return state; }
    const std::vector<int>& Hand(int sit) const { return pCards.at(sit); }
    double InHand(int sit) const { return inHand.at(sit); }
    double InGame(int sit) const { return inGame.at(sit); }

private:
    bool TableIsThere() const override { return games::QiuQiuController::Instance != nullptr; }
    void GameKeys() override;
    void PlayerKeys() override;
    void CardKeys() override;
    void ChipKeys() override;
    void UiKeys() override;

    void SeatPlayers(bool seated);
    void ResetCard();
    void ShuffleCard();
    void DrawCard(int count);
    void OpenCard();
    void ShowAchievements();
    void Bet(double value, int chipCount, app::EnumSound sound);
    void PaySplit(int winnerCount);
    void VipFlight(bool toSeat);

    static games::QiuQiuController& Game() { return *games::QiuQiuController::Instance; }

    std::vector<int> cards;
    std::vector<std::vector<int>> pCards = std::vector<std::vector<int>>(8);
    std::vector<int> sits{1, 2, 3, 4, 5, 6, 7};
    std::array<double, 8> inHand{5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000};
    std::array<double, 8> inGame{};
    std::vector<double> splitValues;
    int state = 0;
    std::size_t lastIdx = 0;
    int roundIdx = 0;
    bool playerVisible = false;
    bool timerVisible = false;
    bool isRotating = false;
    bool ruleVisible = false;
    int uiState = 0;
    int chatCount = 0;
};

} // namespace devtools
