#pragma once

// The scene's pool of chips, and their faces by room status.

#include "app/model/Enums.h"
#include "table/objects/chips/Chip.h"

namespace table {

class ChipPooler : public ScenePool<ChipPooler, Chip> {
public:
    // How many faces the Free and the VIP set have.
    static constexpr int FaceCount = 8;
    // A freshly placed bet chip starts at this scale and settles at 1.
    static constexpr double DrawScale = 1.15;

    explicit ChipPooler(Node& node) : ScenePool(node, "chip_", "chip") {}

    // A hidden chip with a random face of the status. It stays under the pool unless a parent is given.
    Chip& GetPooledChip(EnumRoomStatus status) { return GetPooledChip(status, node); }
    Chip& GetPooledChip(EnumRoomStatus status, NodeRef parent);
    void ResetChip(Chip& chip) { ResetItem(chip); }
    // Takes back every chip of the round.
    void ResetAll();

    // The one dealer button, which is no part of the pool.
    Chip& GetChipDealer(bool active, EnumRoomStatus status, NodeRef parent);

    static Sprite GetChipSprite(EnumRoomStatus status);
    static Sprite GetChipSprite(EnumRoomStatus status, int index);

private:
    Ref<Chip> chipDealer;
};

} // namespace table
