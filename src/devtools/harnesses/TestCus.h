#pragma once

// Drives the Cus table from the keyboard with four made-up players, and plays whole games of Cus on it with
// no room. Space seats the players, shuffles and deals thirteen each with the blinds, and then plays the
// turns, by the computer player or on the action panel, up to the end of the game and its payments. While
// the game's keys are on, the seat, card and chip keys are off.

#include "devtools/harnesses/CusBot.h"
#include "devtools/harnesses/KeyGroups.h"
#include "games/cus/CusController.h"

namespace devtools {

class TestCus : public KeyGroups {
public:
    using CusPlayer = games::cus::CusPlayer;

    struct Setup {
        // The operator's seat, played on the panel while autoPlay is on; 0 for none.
        int mySit = 0;
        // The computer player plays every seat but mySit; off, every seat is played on the panel.
        bool autoPlay = true;
        // Each turn starts the next by itself, so that one press of Space plays a whole game.
        bool autoTurn = true;
        // The cards are dealt face up.
        bool openCard = true;
    };

    TestCus(engine::Node& node, Flags flags, Setup setup);

    // Index 0 is a placeholder that no seat holds; index n is the player of seat n.
    std::vector<CusPlayer> cusPlayers;
    // The deck that the next deal takes its cards from.
    rules::Cards cards;
    // The players in the order of play of the current game.
    std::vector<CusPlayer*> listTurn;
    CusPlayer* pInTurn = nullptr;
    // The last game's, which leads the next.
    CusPlayer* winner = nullptr;
    CusBot bot;

    const int mySit;
    const bool autoPlay;
    const bool autoTurn;
    const bool openCard;
    // Each player's blind, and the price of each card but a two that a loser still holds.
    double blindVal = 500;
    // The price of each two that a loser still holds, and half that of each two in the winner's last play.
    double cusVal = 5000;
    double maxSec = 10'000;

    int gameState = 0;
    int cardState = 0;
    // The turns played in this game.
    int roundIndex = 0;
    // The index in listTurn of the player in turn.
    int curSit = 0;
    // The player in turn leads a trick.
    bool firstTurn = false;
    bool playerVisible = false;
    bool timerVisible = false;

    bool AnyInTurn() const;
    CusPlayer& NextUser() const;

private:
    bool TableIsThere() const override { return games::cus::CusController::Instance != nullptr; }
    void GameKeys() override;
    void PlayerKeys() override;
    void CardKeys() override;
    void ChipKeys() override;
    void UiKeys() override {}

    void AddPlayer();
    void RemovePlayers();
    void ShowAchievements();
    void SendFriendRequest();
    void SetListTurn();
    void ResetCard();
    void DrawPlayerCard(int count);
    void DrawBlind();
    void ClearPass();

    engine::Routine CyclePlayerTurn();
    engine::Routine WaitPlayerTurn();
    engine::Routine SelfDecision(int sit, double milliseconds);
    engine::Routine OpenCard(int winnerSit);
    engine::Routine SetWinner(int winnerSit);

    static games::cus::CusController& Game() { return *games::cus::CusController::Instance; }
};

} // namespace devtools
