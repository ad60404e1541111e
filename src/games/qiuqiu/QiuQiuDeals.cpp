/*
 * Turns deal records into tiles on the table and clears the choices and seat marks of the previous
 * step first. The player's own seat among the records decides whether tiles are dealt or simply
 * laid, and whose they are.
 */
#include "games/qiuqiu/QiuQiuDeals.h"

#include "games/qiuqiu/QiuQiuBets.h"
#include "table/base/OwnSeat.h"

namespace games {
namespace {

// The player's seat among the records, or 0.
int OwnSit(const std::vector<CardData>& tiles) {
    const auto own = std::ranges::find_if(tiles, IsUser, &CardData::connectId);
    return own == tiles.end() ? 0 : own->sit;
}

} // namespace

void QiuQiuDeals::HandleCard(const std::vector<CardData>& dealt) {
    betController->ResetToggle();
    betController->HideToggle();
    for (const CardData& tile : dealt)
        seats->SetStat(tile.sit, EnumStat::NONE);
    const int ownSit = OwnSit(dealt);
    // The exchange comes first, so the flag is spent by this deal even when the player has a tile
    // in it. Tiles are laid without a flight only if the flag was set and none is the player's.
    if (std::exchange(missedRoundStart, false) && ownSit == 0)
        return tiles->Lay(dealt);
    tiles->Deal(dealt, qiuqiu::PlaysAt(ownSit) ? ownSit : 0);
}

void QiuQiuDeals::HandleFolded(const std::vector<CardData>& missed) {
    // Only a seated player who is out of the turns gets these tiles.
    if (missed.empty() || !IsSeated() || PIO::userHasTurn)
        return;
    tiles->DrawFoldedCard(missed, OwnSit(missed), User::Instance && User::Instance->IsVip());
    OwnSeat::SetFolded(true);
}

} // namespace games
