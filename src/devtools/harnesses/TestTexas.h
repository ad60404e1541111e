#pragma once

// Drives the Texas Hold'em table from the keyboard with a deck, nine players and chips made up here. Space
// plays a whole hand: seating, shuffle, blinds, hole cards, two community cards, the pot, three more, and a
// showdown whose winners are chosen here. C deals and opens the cards alone.

#include "devtools/harnesses/KeyGroups.h"
#include "games/holdem/TexasController.h"

namespace devtools {

class TestTexas : public KeyGroups {
public:
    // The seat on which the player sees their own cards.
    static constexpr int TurnSeat = 5;
    static constexpr int HoleCards = 2;

    // Where the keys have got to.
    struct Steps {
        // The next step of Space, of C and of U.
        int game = 0;
        int card = 0;
        int ui = 0;
        // The pot that the next gathering fills.
        int stack = 0;
        double totalGameChips = 0;
        bool playerVisible = false;
        bool timerVisible = false;
    };

    TestTexas(engine::Node& node, Flags flags, bool playerTurn = true);

    const Steps& Progress() const { return steps; }
    const rules::Cards& Deck() const { return cards; }
    const rules::TexasHand& TableDeck() const { return tableDeck; }
    const rules::TexasPlayer& PlayerAt(int sit) const { return texasPlayers.at(std::size_t(sit)); }
    // The seats that the last showdown found winners.
    std::vector<int> Winners() const;

    // Rigs the deck so that the seat holds the Ace and King of the suit and the first three community cards
    // are its Queen, Jack and Ten, by exchanging cards within the deck. No key asks for it.
    void GetRoyalFlush(int sitNo, rules::EnumCardSuit suit);

private:
    bool TableIsThere() const override { return games::TexasController::Instance != nullptr; }
    void OnStart() override;
    void GameKeys() override;
    void PlayerKeys() override;
    void CardKeys() override;
    void ChipKeys() override;
    void UiKeys() override;
    void NextPanelStep();

    void AddPlayer();
    void RemovePlayers();
    void ResetCard();
    // The hands and the community cards as the deck's places have them.
    void TakeHands();
    void DrawPlayerCard(int count, bool drawTurn);
    void DrawTableCard(int from, int to);
    void OpenCard(bool restore);
    void SetWinner();
    void ResetChip();
    void DrawBlind();
    void Bet(double value, int chipCount, app::EnumSound sound);
    // Only pots 0 to 2 exist.
    void RoundTableChip();
    void SplitTableChip();
    void ShowAchievements();
    void SendFriendRequest();

    std::vector<rules::TexasPlayer> texasPlayers;
    rules::Cards cards;
    std::vector<rules::TexasPlayer> tmpPlayers;
    rules::Cards tmpCards;
    rules::TexasHand tableDeck;
    Steps steps;
    std::size_t lastIdx = 0;
    bool playerTurn = true;
    int chatCount = 0;
};

} // namespace devtools
