#pragma once

// A row of the Baccarat history: the time of a round, and a mark in the column of each bet that won.

#include "app/model/BoardBets.h"
#include "games/table/Games.h"

namespace games {

class BaccaratScoreItem : public Component {
public:
    static constexpr auto Template = "games/baccarat/BaccaratScoreItem.qml";
    using Component::Component;

    void SetValue(const std::vector<EnumBaccaratBet>& listWin);
    void Reset();

private:
    Ref<Label> time = Bind("time");
};

} // namespace games
