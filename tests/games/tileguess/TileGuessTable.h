#pragma once

// The Tile Guess table: four seats against the house. The room deals each seat a tile and a stake, then asks
// each in turn for its guess and shows the second tile; the table draws what it is told, and keeps only the
// round's state.

#include "games/table/PanelPopups.h"
#include "games/table/TableController.h"
#include "games/table/TileDeck.h"

namespace tileguess {

using namespace games;

// The scene's value, which it declares with its name as the program starts (TileGuessGame.cpp).
inline constexpr app::EnumScene Scene{20};

// The guess buttons, and the seated player's emoji and stand buttons.
class GuessPanel : public Component {
public:
    using Component::Component;

    void ShowSeated(OnCallback stand);
    void HideSeated();
    // `pips` are those of the player's first tile; the callback gets true for more.
    void AskGuess(int pips, std::function<void(bool higher)> guess);
    void EndGuess();
    bool IsAsking() const { return guessButtons->IsActive(); }

private:
    void OnCreated() override;
    // In the language of the moment.
    void ShowHint();

    Ref<Toggle> toggleEmoji = Bind("toggleEmoji");
    Ref<Button> buttonStand = Bind("buttonStand");
    Ref<Node> guessButtons = Bind("guessButtons");
    Ref<Label> guessHint = Bind("guessHint");
    Ref<Button> buttonHigher = Bind("buttonHigher");
    Ref<Button> buttonLower = Bind("buttonLower");
    int hintPips = 0;
};

class Table : public TableController, public Single<Table> {
public:
    static constexpr auto Template = "../tests/games/tileguess/SceneTileGuess.qml";

    explicit Table(Node& node);

    // The seat's two tiles and its stake.
    PosCard& Tiles(int sit) const { return *tiles.at(sit); }
    PosChip& Stake(int sit) const { return *stakes.at(sit); }

    const Ref<TileDeck> deck = BindSelf();
    const Ref<GuessPanel> panel = Bind("guessPanel");
    const Ref<PosChip> house = Bind("posTableChip");

private:
    // A deal that the room repeats does nothing.
    enum class State { None, Begun, Dealt, Closed };

    void BuildTable() override;
    void HandleState(const Message& message);
    void HandleNewRound();
    void HandleDeal(const Message& message);
    void HandleTurn(const Message& message);
    void HandlePicked(const Message& message);
    void HandleClosed();
    void ClearRound();
    void Lay(int sit, int tile);

    void OnOwnSeatTaken(const SeatRecord& record) override;
    void OnOwnSeatLost(const Departure&) override;
    void OnOwnRebuy(const Rebuy&) override { ShowButtons(); }
    void OnSeatCleared(int sit, bool own) override;
    void ShowButtons();

    std::map<int, Ref<PosCard>> tiles;
    std::map<int, Ref<PosChip>> stakes;
    // The first tile of each seat in the round, for the hint.
    std::map<int, int> firsts;
};

} // namespace tileguess
