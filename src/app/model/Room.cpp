#include "app/model/Room.h"

#include "app/util/Util.h"

namespace app {

namespace {

RoomLimits BettingRoundLimits(double base) {
    return {.buyMin = base,
            .buyMax = base * 4,
            .blind = base / 100,
            .betMin = base / 10,
            .betMax = base / 10 * 2};
}

RoomLimits BankerLimits(double base) {
    return {.buyMin = base, .buyMax = base * 4, .blind = base / 10, .betMin = base, .betMax = base * 4};
}

RoomLimits BoardLimits(double base, double blind) {
    return {
        .buyMin = base, .buyMax = base * 10, .blind = blind, .betMin = base / 10, .betMax = base / 10 * 10};
}

RoomLimits SheddingLimits(double base, double blind) {
    return {.buyMin = base, .buyMax = base * 4, .blind = blind, .betMin = blind, .betMax = base / 10};
}

RoomLimits HighLowLimits(double base) {
    return {.buyMin = base, .buyMax = base * 10, .blind = base / 20, .betMin = base, .betMax = base * 10};
}

const std::vector<double>& BetChips(std::vector<double>& cache, double unit) {
    if (cache.empty())
        cache = {unit, unit * 2, unit * 4, unit * 6, unit * 8, unit * 10};
    return cache;
}

} // namespace

void Room::SetBuyIns(const RoomObject& defaults) {
    buyqiuqiu = defaults.BuyQiuQiu;
    buyqiuqiup = defaults.BuyQiuQiuP;
    buygaple = defaults.BuyGaple;
    buybaccarat = defaults.BuyBaccarat;
    buyhighlow = defaults.BuyHighLow;
    buybceme = defaults.BuyBCeme;
    buybqiu = defaults.BuyBQiu;
    buybdadu = defaults.BuyBDadu;
    buytexas = defaults.BuyTexas;
    buycus = defaults.BuyCus;
}

EnumGameType Room::GameType() const {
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
    using enum EnumGameType;
    switch (gameType) {
    case QiuQiu:
        return BettingRoundLimits(status == EnumName(EnumRoomStatus::Premium) ? buyqiuqiup : buyqiuqiu);
    case Gaple: return SheddingLimits(buygaple, buygaple / 4);
    case Baccarat: return BoardLimits(buybaccarat, buybaccarat / 10);
    case HighLow: return HighLowLimits(buyhighlow);
    case BCeme: return BankerLimits(buybceme);
    case BQiu: return BankerLimits(buybqiu);
    case BDadu: return BoardLimits(buybdadu, 0);
    case Texas: return BettingRoundLimits(buytexas);
    case Cus: return SheddingLimits(buycus, buycus / 5);
    }
    return {};
}

double Room::PassGaple() const {
    return Limits(EnumGameType::Gaple).betMax;
}

double Room::StakeGaple() const {
    return PassGaple() / 5;
}

double Room::StakeCus() const {
    return Limits(EnumGameType::Cus).betMax;
}

const std::vector<double>& Room::ListBetBaccarat() const {
    return BetChips(listBetBaccarat, Limits(EnumGameType::Baccarat).betMin);
}

const std::vector<double>& Room::ListBetBDadu() const {
    return BetChips(listBetBDadu, Limits(EnumGameType::BDadu).betMin);
}

} // namespace app
