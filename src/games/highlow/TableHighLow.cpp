#include "games/highlow/TableHighLow.h"

namespace games {

namespace {

constexpr double MoveSeconds = 0.5;
constexpr double SignSeconds = 2;

EnumSound Announcement(int option) {
    using enum rules::EnumHighLowBet;
    switch (rules::EnumHighLowBet(option)) {
    case betPass: return EnumSound::dpass;
    case betQiu: return EnumSound::dnine;
    case betHigh: return EnumSound::dhigh;
    case betTwin: return EnumSound::dtwin;
    case betSix: return EnumSound::dsix;
    case betLow: return EnumSound::dlow;
    case betZero: return EnumSound::dzero;
    default: return EnumSound::button;
    }
}

} // namespace

void TableHighLow::ShowBet(const PosSit& posSit, const std::vector<int>& bets) {
    highLowBet->ShowBet(&posSit, bets, FanPosition(posSit));
}

// Across the table from the seat, away from the marker on the seat's own chip spot.
Vec3 TableHighLow::FanPosition(const PosSit& posSit) const {
    return (posSit.Position().x() < node.Position().x() ? fanRight : fanLeft)->Position();
}

void TableHighLow::ShowTurn(const std::vector<int>& bets, const std::vector<double>& values, double inhand,
                            BetControllerHighLow::OnBet onBetHighLow) {
    Audio::PlayOneShot(EnumSound::turn);
    Audio::PlayOneShot(EnumSound::whoosin);
    if (BetControllerHighLow::Instance)
        BetControllerHighLow::Instance->ShowOptions(bets, values, inhand, std::move(onBetHighLow));
}

void TableHighLow::OnSelectBet(const highlow::HighLowData& hwdata, Vec3 from, OnCallback onCallback) {
    HighLowBet& wheel = *highLowBet;
    const bool fromWheel = wheel.Shown() && std::ranges::count(wheel.ShownOptions(), hwdata.betSelected);
    if (!fromWheel) {
        wheel.HideBet(false, true);
        wheel.ResetRotation(false);
    }
    wheel.OnSelectBet(hwdata, [&, fromWheel, onCallback](HighLowItem& item, int finalAngle) {
        if (!fromWheel) {
            item.ResetTransform();
            item.node.SetPosition(from);
            item.SetActive(true);
        }
        const Sequence sequence = NewSequence();
        sequence.Join(Animate(wheel).Rotate(Vec(0, 0, finalAngle), MoveSeconds).SetEase(Ease::OutBack))
            .Join(item.SetItemSize(HighLowItem::EnumSize::big, hwdata.finalBet, true, hwdata.allin))
            .Join(Animate(item).Move(SelectPosition(), MoveSeconds).SetEase(Ease::OutBack))
            .OnStart([option = hwdata.betSelected] { Audio::PlayOneShot(Announcement(option)); })
            .OnComplete([onCallback] { Call(onCallback); });
    });
}

void TableHighLow::HideBet(bool hideTurn) {
    if (hideTurn && BetControllerHighLow::Instance)
        BetControllerHighLow::Instance->HideOptions();
    highLowBet->HideBet(true, true);
}

void TableHighLow::ShowWinSign(Vec3 pos, const Sprite& texture, const QString& username) {
    SapuBersih::Get().Show(pos, Vec(0, 0), texture, username, SignSeconds, "EXTERMINATOR");
}

} // namespace games
