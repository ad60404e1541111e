#include "games/table/OwnBalance.h"

#include "table/objects/seats/GameProfile.h"

namespace games::OwnBalance {

namespace {

bool InGolds() {
    return PIO::RoomStatus() == EnumRoomStatus::Premium;
}

void Fly(const ChipVipDrawer::End& seat, bool toSeat, double balanceAfter, int chipCount,
         OnCallback onLanded) {
    const double balance = Current();
    const ChipVipDrawer::End profile(GameProfile::Get().chipImage, GameProfile::Get().chipValue, balance,
                                     balanceAfter);
    // The currency is fixed now, since the room may have been left by the time that the chips land.
    const auto settle = [balanceAfter, onLanded, golds = InGolds()] {
        if (User::Instance) {
            (golds ? User::Instance->golds : User::Instance->chips) = balanceAfter;
            GameProfile::Get().Refresh(false, golds);
        }
        Call(onLanded);
    };
    ChipVipDrawer::Get().DrawChipFromToObject(PIO::RoomStatus(), std::abs(balanceAfter - balance), chipCount,
                                              toSeat ? profile : seat, toSeat ? seat : profile, settle);
}

} // namespace

double Current() {
    ChipVipDrawer::Get().FinishChips();
    if (!User::Instance)
        return 0;
    return InGolds() ? User::Instance->golds : User::Instance->chips;
}

void Refresh(bool newLoad) {
    // A flight that landed later would write its older balance over the loaded one.
    if (newLoad)
        ChipVipDrawer::Get().FinishChips();
    if (User::Instance)
        GameProfile::Get().Refresh(newLoad, InGolds());
}

void FlyToSeat(const ChipVipDrawer::End& seat, double balanceAfter, int chipCount, OnCallback onLanded) {
    Fly(seat, true, balanceAfter, chipCount, std::move(onLanded));
}

void FlyFromSeat(const ChipVipDrawer::End& seat, double balanceAfter, int chipCount) {
    if (Current() < balanceAfter)
        Fly(seat, false, balanceAfter, chipCount, {});
    else
        Refresh(true);
}

} // namespace games::OwnBalance
