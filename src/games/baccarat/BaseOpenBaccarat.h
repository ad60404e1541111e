#pragma once

// The result over the table once both sides are open: a banner that names it, a word beside each side that
// holds something special, and effects that grow with the result, up to a shower of chips for the jackpots.

#include "app/model/BoardBets.h"
#include "app/model/TableRecords.h"
#include "games/table/Games.h"
#include "table/objects/chips/Chip.h"

namespace games {

// Of each side: its two tiles and its value.
struct BaccaratHand {
    std::array<int, 2> tiles{};
    int value = 0;
};

class BaseOpenBaccarat : public Component {
public:
    using Component::Component;

    // Clears what was shown.
    void ShowHideBase(bool active);
    // `winStat` 1 the player side won, 2 the banker side; a draw and the jackpots name themselves.
    void ShowValue(const std::vector<EnumBaccaratBet>& listWin, int winStat, const BaccaratHand* player,
                   const BaccaratHand* banker);
    void HideValue();

private:
    void OnCreated() override { SetActive(false); }
    // True when the side shows a burst.
    bool ShowSide(Label& label, Node& burst, Node& confetti, const BaccaratHand& hand, bool six);
    void PunchYoYo(Label& label);
    void ShowEffect(bool fire, bool fountain);
    void ShowLight();
    void ChipEffect();
    void ResetChips();

    Ref<Label> textSpecial = Bind("textSpecial");
    Ref<Label> textJackpot = Bind("textJackpot");
    Ref<Label> playerSpecial = Bind("playerSpecial");
    Ref<Label> bankerSpecial = Bind("bankerSpecial");
    Ref<Node> playerExplode = Bind("playerExplode");
    Ref<Node> bankerExplode = Bind("bankerExplode");
    Ref<Node> playerConfeti = Bind("playerConfeti");
    Ref<Node> bankerConfeti = Bind("bankerConfeti");
    Ref<Node> fireEffect = Bind("fireEffect");
    Ref<Node> fountain = Bind("fountain");
    Ref<Node> lightSpark = Bind("lightSpark");
    Tween sequenceLight;
    Tween sequenceDraw;
    std::vector<Ref<table::Chip>> listChips;
};

} // namespace games
