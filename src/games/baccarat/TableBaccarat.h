#pragma once

// The Baccarat felt: its twelve areas, each a place to tap for a bet, a stack for the chips bet on it and a
// glow for when it has won, and the room's name printed on the cloth.

#include "app/model/BoardBets.h"
#include "games/table/Games.h"
#include "table/objects/chips/PosChip.h"

namespace games {

class BaccaratArea : public Component {
public:
    using Component::Component;

    const Ref<Button> tap = Bind("tap");
    const Ref<Node> glow = Bind("glow");
    const Ref<PosChip> stack = Bind("stack");
};

class TableBaccarat : public Component {
public:
    using Component::Component;

    // Every other area stops glowing.
    void Glow(const std::vector<EnumBaccaratBet>& list);
    void ResetGlow();
    void SetRoomText(const QString& text);
    // Lights the areas for the time that a bet may be placed.
    void SetOpen(bool open);

    // Null for betNone.
    BaccaratArea* Area(EnumBaccaratBet kind) const;
    // In the order of the bet kinds.
    const std::vector<Ref<BaccaratArea>> areas{Bind("bcdraw"),    Bind("bcdrawqiu"),    Bind("bcdrawtwin"),
                                               Bind("bcdrawsix"), Bind("bcplayer"),     Bind("bcbanker"),
                                               Bind("bcplayer9"), Bind("bcbanker9"),    Bind("bcplayer0"),
                                               Bind("bcbanker0"), Bind("bcplayertwin"), Bind("bcbankertwin")};

private:
    void OnCreated() override;

    Ref<Label> roomTextLeft = Bind("roomTextLeft");
    Ref<Label> roomTextRight = Bind("roomTextRight");
};

} // namespace games
