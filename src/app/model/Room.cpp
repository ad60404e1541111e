/*
 * Derives table limits from a room's buy-in bases: SetBuyIns stores the bases, and Limits hands
 * the whole room to the function that the game's facts carry. The three free functions hold
 * arithmetic for such functions to share. Limits are worked out again at each call and so follow a
 * change of the bases, while BetChips keeps its first answer.
 */
#include "app/model/Room.h"

#include "app/model/GameFacts.h"
#include "app/util/Util.h"

namespace app {

// A base of 1000 gives buy-ins of 1000 to 4000, a blind of 10 and bets of 100 to 200.
RoomLimits BettingRoundLimits(double base) {
    return {.buyMin = base,
            .buyMax = base * 4,
            .blind = base / 100,
            .betMin = base / 10,
            .betMax = base / 10 * 2};
}

RoomLimits BoardLimits(double base, double blind) {
    return {
        .buyMin = base, .buyMax = base * 10, .blind = blind, .betMin = base / 10, .betMax = base / 10 * 10};
}

RoomLimits SheddingLimits(double base, double blind) {
    return {.buyMin = base, .buyMax = base * 4, .blind = blind, .betMin = blind, .betMax = base / 10};
}

void Room::SetBuyIns(const RoomObject& defaults) {
    buyIns = defaults.Buy;
    buyqiuqiup = defaults.BuyQiuQiuP;
}

double Room::BuyIn(EnumGameType type) const {
    const auto found = buyIns.find(type);
    return found == buyIns.end() ? 0 : found->second;
}

EnumGameType Room::GameType() const {
    if (const auto known = Games::Named(game))
        return *known;
    return Util::GetEnumValue<EnumGameType>(game);
}

bool Room::IsPremiumRoom() const {
    return EnumFromName<EnumRoomStatus>(status) == EnumRoomStatus::Premium;
}

bool Room::IsVipRoom() const {
    return EnumFromName<EnumRoomStatus>(status) == EnumRoomStatus::VIP;
}

QString Room::AsString() const {
    QStringList words{game, region};
    if (!IsPremiumRoom())
        words << EnumName(static_cast<EnumLevel>(level));
    return (words << status << roomid).join(' ');
}

RoomLimits Room::Limits(EnumGameType gameType) const {
    const GameFacts* facts = Games::Of(gameType);
    return facts && facts->limits ? facts->limits(*this) : RoomLimits{};
}

const std::vector<double>& Room::BetChips(EnumGameType type) const {
    std::vector<double>& chips = betChips[type];
    // An empty list means that this game's panel was not worked out yet. A smallest bet of 100
    // gives 100, 200, 400, 600, 800 and 1000.
    if (chips.empty()) {
        const double unit = Limits(type).betMin;
        chips = {unit, unit * 2, unit * 4, unit * 6, unit * 8, unit * 10};
    }
    return chips;
}

} // namespace app
