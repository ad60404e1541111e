/*
 * Works out where the cards and the dealer chip of the table go. The seats are bound when the
 * component is created, and Build later fills the fan's slot lists, which the sorting of the fan
 * reads. Rows are centred by having two sets of slots, one for odd and one for even counts, half a
 * step apart.
 */
#include "games/cus/CusLayout.h"

#include "app/util/Util.h"
#include "table/objects/chips/ChipPooler.h"

namespace games::cus {

namespace {

constexpr double ChipDealerSeconds = 1;
// Between the slots of the fan and of the table piles, in world units.
constexpr double TurnStep = 0.34;
constexpr double TableStep = 0.3;
constexpr int TurnSlots = 13;
constexpr int TableSlots = 5;

} // namespace

void CusLayout::OnCreated() {
    for (const int sitNo : sitAvailable)
        corners[sitNo] = Ref<CusSeat>(Bind("seat" + ToText(sitNo)));
}

void CusLayout::Build() {
    // The chip is taken from the pool here, so MoveChipDealer needs Build to have run.
    chipDealer = ChipPooler::Get().GetChipDealer(true, EnumRoomStatus::VIP, node);
    chipDealer->node.SetPosition(posChipDealerHome->Position());
    for (int slot = 0; slot < TurnSlots; ++slot) {
        // Only the parity of the first argument matters, so 1 and 2 stand for all odd and all even
        // rows. The offsets run from -6 to 6.
        posTurn->turnOddTransform.push_back(TurnSlot(1, slot - TurnSlots / 2));
        posTurn->turnEvenTransform.push_back(TurnSlot(2, slot - TurnSlots / 2));
    }
}

// The slots of an odd and of an even row, centred on the middle one.
Placement CusLayout::TurnSlot(int count, int offset) const {
    // An even row has no middle card: its offsets -1 and 0 become -0.5 and 0.5 steps, or -0.17 and
    // 0.17 units.
    const double shift = count % 2 == 1 ? 0 : 0.5;
    return {posTurn->Position() + Vec((offset + shift) * TurnStep, 0), FaceUp, posTurn->node.Scale()};
}

Placement CusLayout::TableSlot(int pile, int count, int index) const {
    const PosCardRm& row = *posTableCards[pile];
    const int slot = Util::GetIndex5(count) + index;
    // Slot 2 is the middle of an odd row. In an even row slots 1 and 2 lie at -0.15 and 0.15
    // units, on either side of it.
    const double offset = slot - TableSlots / 2 + (count % 2 == 1 ? 0 : 0.5);
    return {row.Position() + Vec(offset * TableStep, 0), FaceUp, row.node.Scale()};
}

std::vector<Ref<PosChip>> CusLayout::SeatStacks() const {
    std::vector<Ref<PosChip>> stacks;
    for (const int sitNo : sitAvailable)
        stacks.push_back(Seat(sitNo).posChip);
    return stacks;
}

void CusLayout::MoveChipDealer(int sitNo) {
    // Stores the new seat and compares the old one in one step, so a repeated call for the same
    // seat neither restarts the flight nor plays the sound.
    if (std::exchange(curSitChipDealer, sitNo) == sitNo)
        return;
    const Node& place = sitNo > 0 ? *Seat(sitNo).posDealer : *posChipDealerHome;
    // A move still running would pull the chip toward its former place as well.
    chipDealer->node.KillTweens();
    Animate(chipDealer).Move(place.Position(), ChipDealerSeconds).SetEase(Ease::OutBack);
    if (sitNo > 0)
        Audio::PlayOneShot(EnumSound::whoos);
}

} // namespace games::cus
