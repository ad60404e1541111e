#pragma once

// The chain on the table: its tiles, and the two markers with which the player picks an end.

#include "app/model/TableRecords.h"
#include "app/ui/widgets/SpriteTouch.h"
#include "games/gaple/ChainLayout.h"
#include "table/objects/pieces/PosCard.h"

namespace games {

using namespace table;

class GapleChainRow : public Component {
public:
    using Component::Component;

    // As the first tile, or as the next of its arm. `place` is none of IsUknown and IsSkipped.
    void Lay(Card& card, EnumGapleCard place);
    // Takes every tile off, plain and opaque again.
    void ClearTo(PosCard& pile);

    // Marks the next slot of each arm, until one is tapped.
    void SelectPosition(OnCallback onSelectTop, OnCallback onSelectBot);
    void ResetSelection();

    const Ref<PosCard> row = BindSelf();
    const Ref<SpriteTouch> selectTop = Bind("selectTop");
    const Ref<SpriteTouch> selectBot = Bind("selectBot");

private:
    struct Laid {
        Ref<Card> card;
        // The tile's top half is the one towards the centre.
        bool topInwards = false;
    };

    ChainLayout Layout() const;
    Placement PlaceOf(const ChainSlot& slot, double tileWidth, bool topInwards) const;
    void Mark(SpriteTouch& marker, const ChainSlot& slot, double tileWidth, OnCallback onSelect);

    Ref<Node> markerPlace = Bind("markerPlace");
    Ref<Card> centre;
    std::vector<Laid> top;
    std::vector<Laid> bot;
};

} // namespace games
