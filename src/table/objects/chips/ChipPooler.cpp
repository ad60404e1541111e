/*
 * Chooses chip faces by room status, hands out pooled chips and takes them back. The dealer's
 * button is a single chip made apart from the pool, so ResetAll does not reach it through the
 * pool's used chips.
 */
#include "table/objects/chips/ChipPooler.h"

#include "app/util/Util.h"

namespace table {

namespace {

constexpr int PremiumFaceCount = 2;
// The button lies under every chip and is a little larger.
constexpr int DealerOrder = -1;
constexpr double DealerScale = 1.06;

int Faces(EnumRoomStatus status) {
    return status == EnumRoomStatus::Premium ? PremiumFaceCount : ChipPooler::FaceCount;
}

} // namespace

Sprite ChipPooler::GetChipSprite(EnumRoomStatus status) {
    return GetChipSprite(status, Util::RandomInt(0, Faces(status) - 1));
}

Sprite ChipPooler::GetChipSprite(EnumRoomStatus status, int index) {
    // The index wraps round the faces of the status: with two Premium faces, 5 becomes 1.
    return "chips/" + EnumName(status).toLower() + ToText(index % Faces(status));
}

Chip& ChipPooler::GetPooledChip(EnumRoomStatus status, NodeRef parent) {
    Chip& chip = GetPooledItem(parent);
    chip.SetSprite(GetChipSprite(status));
    return chip;
}

void ChipPooler::ResetAll() {
    for (Chip* chip : Used())
        if (!chip->inRewardFlight)
            ResetChip(*chip);
}

Chip& ChipPooler::GetChipDealer(bool active, EnumRoomStatus status, NodeRef parent) {
    if (!chipDealer) {
        chipDealer = Instantiate<Chip>(parent);
        chipDealer->node.SetName("chip_dealer");
        chipDealer->SetSortingOrder(DealerOrder);
    }
    // Repeated on each call, since the button is made once but may be asked for under another
    // parent or status.
    chipDealer->node.SetParent(*parent.node);
    chipDealer->node.SetScale(DealerScale);
    chipDealer->SetSprite(status == EnumRoomStatus::Free ? "chips/dealer_free" : "chips/dealer_vip");
    chipDealer->SetActive(active);
    return *chipDealer;
}

} // namespace table
