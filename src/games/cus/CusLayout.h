#pragma once

// The places of the Cus scene that its cards and its chips both go to: the seats' rows and stacks, the fan
// of the player's own cards, the two table piles and the dealer chip.

#include "games/cus/CusMessages.h"
#include "games/cus/CusSeat.h"
#include "games/table/CardDeck.h"
#include "table/objects/scenery/Dealer.h"

#include <map>

namespace games::cus {

class CusLayout : public Component {
public:
    using Component::Component;

    CusSeat& Seat(int sitNo) const { return *corners.at(sitNo); }
    bool HasSeat(int sitNo) const { return corners.contains(sitNo); }
    std::vector<Ref<PosChip>> SeatStacks() const;
    // The layout points of a row of `count` cards in the fan, from `offset` slots left of its middle, and in
    // a table pile.
    Placement TurnSlot(int count, int offset) const;
    Placement TableSlot(int pile, int count, int index) const;
    // The dealer chip at home and the fan's slots, once the scene stands.
    void Build();
    // To a seat, or home with 0.
    void MoveChipDealer(int sitNo);
    const Chip& ChipDealer() const { return *chipDealer; }
    void ShowDealerText(const QString& text, double seconds) { dealer->ShowHideText(text, seconds); }

    const Ref<CardDeck> deck = BindSelf();
    const Ref<PosCardRm> posTurn = Bind("posTurn");
    const std::array<Ref<PosCardRm>, 2> posTableCards{Bind("posTable0"), Bind("posTable1")};
    const Ref<Dealer> dealer = Bind("dealer");

    // Raised while the cards are dealt, fanned or gathered.
    int DealInProgress = 0;

private:
    void OnCreated() override;

    std::map<int, Ref<CusSeat>> corners;
    Ref<Node> posChipDealerHome = Bind("posChipDealerHome");
    Ref<Chip> chipDealer;
    int curSitChipDealer = 0;
};

// Counts in the table's DealInProgress for as long as it lives: in a routine, until the routine ends or is
// stopped. A table that goes first is left alone.
class DealHold {
public:
    explicit DealHold(CusLayout& table) : table(table) { ++table.DealInProgress; }
    ~DealHold() {
        if (CusLayout* still = table)
            still->DealInProgress = std::max(0, still->DealInProgress - 1);
    }
    DealHold(const DealHold&) = delete;
    DealHold& operator=(const DealHold&) = delete;

private:
    Ref<CusLayout> table;
};

} // namespace games::cus
