#pragma once

// Drives the High-Low table from the keyboard with players, tiles, bets and chips made up on the spot, and
// plays an endless local game on it with no room. Space starts the game once: every seat that can pays the
// blind into the pot, then the seats take turns in order, three times round, each opening a tile, naming a
// class for the pair that the next tile will make and staking a share of the pot on it. Seat 4 is played by
// touch on the option buttons; the others choose at random.

#include "devtools/harnesses/KeyGroups.h"
#include "games/highlow/HighLowController.h"

#include <array>

namespace devtools {

class TestHighLow : public KeyGroups {
public:
    using HighLowData = games::highlow::HighLowData;

    // The seat that the developer plays.
    static constexpr int OwnSeat = 4;
    static constexpr int TimesRound = 3;

    TestHighLow(engine::Node& node, Flags flags)
        : KeyGroups(node, flags, {Group::Player, Group::Card, Group::Chip, Group::Ui, Group::Game}) {}

    // The tile order of the current shuffle, and the next to open.
    std::vector<int> cards;
    int lastIdx = 0;
    // The next opening is the first after a shuffle.
    bool newShuffle = false;
    // Open in the current turn: the first tile, then the pair.
    std::vector<int> tableCards;
    // By seat; the house's place 0 is never used.
    std::array<double, 8> InHand{};
    double buyMin = 5'000'000;
    double blind = 50'000;
    // The pot.
    double totalInGame = 0;
    // The last option chosen.
    HighLowData betdata;
    bool playerVisible = false;
    bool guestVisible = false;
    int cardState = 0;
    // 1 once Space has started the game.
    int state = 0;
    int curSitTurn = 0;
    int roundPlayed = 0;

    // What each option costs for a pot, by option number: the blind for a pass, shares of the pot that keep
    // the remainder of the division and the fraction for the others.
    std::array<double, 8> GetBetValues(double pot) const;
    // Whether the game waits for a touch on seat 4's options.
    bool AwaitingTouch() const { return awaitingTouch; }

private:
    bool TableIsThere() const override { return games::HighLowController::Instance != nullptr; }
    void PlayerKeys() override;
    void CardKeys() override;
    void ChipKeys() override;
    void UiKeys() override;
    void GameKeys() override;

    void AddPlayer();
    void RemovePlayers();
    void ToggleGuests();
    void ResetCard();
    void OpenCard(int round, app::OnCallback onCallback, double delayCallback);
    void DrawBlind();
    void DrawBet();
    void DrawLose(bool insurance);
    void DrawWin();
    void Split();
    void ToggleOptionButtons();
    void ToggleWheel();
    void ToggleRotation();
    // Another seat than the one of the last option display, or 0 when the draw gives that one again.
    int DrawOtherSeat();

    void SelectBet(int sit, int betSelected);

    // The endless game, one turn, and the end of a turn.
    engine::Routine ResetGame();
    engine::Routine CyclePlayerTurn();
    engine::Routine SetWinOrLose(int selectedBet);
    void SetWin();
    void SetLose(bool insurance);

    bool betVisible = false;
    // The seat of the option displays of the U and T keys and of the S key.
    int curSit = 0;
    bool isRotate = false;
    bool awaitingTouch = false;
    bool pairShown = false;
};

} // namespace devtools
