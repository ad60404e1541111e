#pragma once

// The Baccarat table from the keyboard: made-up players at every place, tiles dealt from a deck of its own,
// a bet from every place, and the round settled here with the table's rules, the house at place 0.

#include "games/baccarat/BaccaratController.h"

namespace devtools {

class TestBaccarat : public engine::Component {
public:
    // The groups that run; the card round's Space would deal into the game round's hands, so it waits.
    struct Flags {
        bool player = true;
        bool card = false;
        bool chip = true;
        bool ui = true;
        bool game = true;
    };

    TestBaccarat(engine::Node& node, Flags flags)
        : Component(node), TestPlayerEnabled(flags.player), TestCardEnabled(flags.card),
          TestChipEnabled(flags.chip), TestUIEnabled(flags.ui), TestGameEnabled(flags.game) {
        // Its frames only read the keys, and a key wakes the loop.
        KeepTheLoopAwake(false);
    }
    using Bet = app::EnumBaccaratBet;
    using BaccaratData = games::baccarat::BaccaratData;

    bool TestPlayerEnabled;
    bool TestCardEnabled;
    bool TestChipEnabled;
    bool TestUIEnabled;
    bool TestGameEnabled;

    // Every place's chips: the house, the seats, then the guests.
    std::vector<double> InHand;
    std::vector<BaccaratData> betDatas;
    std::vector<Bet> listLose, listWin;
    double stake = 5'000;
    double totalDealerWin = 0, totalDealerLose = 0;
    int state = 0;
    int cardState = 0;
    int uiState = 0;
    bool playerVisible = false;

    // The round's result for two side values and four tiles, the lists in the order the house works them.
    void CalculateData();
    std::vector<int> playerCards, bankerCards;

private:
    static games::BaccaratController& Game() { return *games::BaccaratController::Instance; }

    void OnStart() override;
    void OnFrame() override;
    void TestPlayer();
    void TestCard();
    void TestChip();
    void TestUI();
    void TestGame();

    void AddPlayer();
    void RemovePlayers();
    void ShuffleCard();
    void NewRound();
    // The first tile of each side, or the second, which opens both.
    void DrawCard(bool last);
    void OpenCard();
    void DrawChip();
    void DealerWin();
    void DealerLose();
    void BetCountdown();
    void ShowBaseOpen();

    std::vector<int> cards;
    int lastIdx = 0;
    bool glowVisible = false;
    bool betVisible = false;
    int dealerSit = 0;
};

} // namespace devtools
