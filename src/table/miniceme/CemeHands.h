#pragma once

// The four tiles of a MiniCeme game, with their captions and values: dealt face down, then turned one by one.

#include "table/objects/common/Objects.h"

namespace table {

class CemeHands : public Component {
public:
    // The dealer's two tiles, then the player's.
    using Tiles = std::array<int, 4>;

    using Component::Component;

    // Takes everything away, and drops the callback of a deal or an opening that is under way.
    void Clear();
    void DrawCard(OnCallback onDealt);
    void ShowCardTitles() { SetProperty("titled", true); }
    // The player's tiles and value first, then the dealer's.
    void Open(const Tiles& tiles, OnCallback onOpened);

    const Ref<Node> posShuffle = Bind("posShuffle");

private:
    Routine OpeningCard(OnCallback onOpened);
    void OpenCard(int index);

    std::vector<Ref<Image>> cards = BindAll<Image>("card");
    std::vector<Ref<Label>> values = BindAll<Label>("value");
    Tiles crdx{};
};

} // namespace table
