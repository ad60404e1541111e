#pragma once

// The Bandar QiuQiu table from the keyboard. Each press of Space plays the next step of a banker round: a new
// round, blinds and three tiles each, bots' bets, the fourth tile, the opening, then the losers, the returned
// stakes and the winners, each hand settled here against the dealer's with the room's rules. C, in three
// presses, clears the tiles, deals the dealer four doubles and the seats the rest, and opens every hand.

#include "devtools/harnesses/TestBanker.h"

namespace devtools {

class TestBQiu : public TestBanker {
public:
    TestBQiu(engine::Node& node, Flags flags) : TestBanker(node, flags, games::banker::Game::BQiu) {}

    std::vector<int> listTurn;
    // The hands of the last opening, settled.
    std::vector<OpenHand> QiuDatas;
    int cardState = 0;

private:
    void GameKeys() override;
    void CardKeys() override;
    void ChipKeys() override;
    void UiKeys() override;

    void SetCardTurn(double minInHand);
    void SetBetTurn(double minInHand);
    void SetOpenTurn();
    // `count` tiles to each place of the turn, one round after another.
    engine::Routine DrawCard(int count, double delay);
    void OpenCard();
    void CalculateData();
    void DrawSpecial();
    void OpenSpecial();
    // The place's four tiles split their best way, or none while it holds fewer.
    std::optional<OpenHand> Opened(int place);
};

} // namespace devtools
