#pragma once

// The Bandar Dadu table from the keyboard: made-up players at every place, a bet from each, a roll of the
// harness's own, and the house's takings and payouts settled here with the table's payouts.

#include "games/bdadu/BDaduController.h"

namespace devtools {

class TestBDadu : public engine::Component {
public:
    struct Flags {
        bool game = true;
        bool player = true;
        bool ui = true;
    };

    TestBDadu(engine::Node& node, Flags flags)
        : Component(node), TestGameEnabled(flags.game), TestPlayerEnabled(flags.player),
          TestUIEnabled(flags.ui) {
        // Its frames only read the keys, and a key wakes the loop.
        KeepTheLoopAwake(false);
    }

    bool TestGameEnabled;
    bool TestPlayerEnabled;
    bool TestUIEnabled;

    app::DiceData diceData;
    // The round's bets, and after the roll the winning ones with what each brings back.
    std::vector<app::BDaduData> betDatas, chipDatas;
    // Each kind once.
    std::vector<app::EnumBDaduBet> listLose, listWin;
    // Every place's chips: the house at 0, the seats, then the places of those who watch.
    std::vector<double> InHand;
    double stake = 5'000;
    double totalDealerWin = 0, totalDealerLose = 0;
    int gameState = 0;
    int betState = 0;
    bool playerVisible = false;

    void CalculateData();

private:
    static games::bdadu::BDaduController& Game() { return *games::bdadu::BDaduController::Instance; }

    void OnStart() override;
    void OnFrame() override;
    void TestGame();
    void TestPlayer();
    void TestUI();
    void AddPlayer();
    void RemovePlayers();
    void DrawChip();
    void ShowAchievements();

    int dealerSit = 0;
};

} // namespace devtools
