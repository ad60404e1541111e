#pragma once

// The Bandar Ceme table from the keyboard. Each press of Space plays the next step of a banker round: a new
// round, blinds and a tile each shown face up, the second tile, the losers, the winners, each hand settled
// here against the dealer's with the room's rules and the harness's own multiples. C dims and restores the
// opened hands.

#include "devtools/harnesses/TestBanker.h"

namespace devtools {

class TestCeme : public TestBanker {
public:
    // A six pair wins four times the stake, a twin pair three times, a nine twice, any higher value once.
    static constexpr rules::CemeMultiples Multiples{.six = 4, .twin = 3, .nine = 2, .plain = 1};

    TestCeme(engine::Node& node, Flags flags) : TestBanker(node, flags, games::banker::Game::BCeme) {}

    // The hands of the last opening, each winner's with its win.
    std::vector<OpenHand> cemeDatas;
    // The seats dealt at the round's first step, which stay in it to the end whatever they stake.
    std::vector<int> roundSeats;
    bool cardIsFade = false;

private:
    void GameKeys() override;
    void CardKeys() override;
    void ChipKeys() override;
    void UiKeys() override;
    void ToggleDealerPopup();
    void BeforeBotBet(int sit) override { Game().tiles->RestoreOpenedCard(sit); }

    // The seats after the dealer that hold the blind; with the dealer first and last, or only last.
    std::vector<int> GetListTurn(bool includeDealer, bool round) const;
    // One tile to each place of the turn, a place listed twice getting two.
    engine::Routine DrawCard(const std::vector<int>& turn, double delay);
    // Each seat's first tile face up.
    engine::Routine OpenPlayerCard(const std::vector<int>& turn, double delay);
    engine::Routine FirstDeal(std::vector<int> turn);
    engine::Routine LastDeal(std::vector<int> turn);
    void CalculateWinner(const std::vector<int>& turn);
    void OpenCard(const std::vector<int>& openTurn);
};

} // namespace devtools
