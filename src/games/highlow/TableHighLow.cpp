/*
 * Passes the offered options to the wheel and animates the one that is chosen. The player's own
 * tap and another seat's announced choice take the same way: a sequence from Selecting grows the
 * option and flies it to the selection point, and the caller hears of it when the sequence
 * completes. The sequences are kept in selections, so that EndSelection can stop those still
 * running before it clears the wheel.
 */
#include "games/highlow/TableHighLow.h"

namespace games {

namespace {

constexpr double MoveSeconds = 0.5;
constexpr double SignSeconds = 2;

// An option outside the known bets gets the plain button sound.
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
    highLowBet->ShowBet(&posSit, bets);
}

void TableHighLow::ShowTurn(const std::vector<int>& bets, const std::vector<double>& values, double inhand,
                            HighLowItem::OnBet onBetHighLow) {
    const auto chosen = [this, values, inhand, onBetHighLow](HighLowItem& item, int betSelected) {
        // An option past the end of values counts as 0. The fourth argument of SetItemSize below
        // marks an all-in: a value of 500 with 400 in hand sets it, and so does exactly 400.
        const double value = betSelected < int(values.size()) ? values[std::size_t(betSelected)] : 0;
        const Sequence sequence = Selecting();
        item.SetItemSize(HighLowItem::EnumSize::big, value, true, value >= inhand, sequence);
        sequence.Join(Animate(item).Move(SelectPosition(), MoveSeconds).SetEase(Ease::OutBack))
            .OnComplete([onBetHighLow, betSelected] {
                if (onBetHighLow)
                    onBetHighLow(betSelected);
            });
    };
    highLowBet->ShowTurn(bets, values, inhand, node, chosen);
}

void TableHighLow::OnSelectBet(const highlow::HighLowData& hwdata, OnCallback onCallback) {
    HighLowBet& wheel = *highLowBet;
    wheel.OnSelectBet(hwdata, [&, onCallback](HighLowItem& item, int finalAngle) {
        const Sequence sequence = Selecting();
        sequence.Join(Animate(wheel).Rotate(Vec(0, 0, finalAngle), MoveSeconds).SetEase(Ease::OutBack));
        item.SetItemSize(HighLowItem::EnumSize::big, hwdata.finalBet, true, hwdata.allin, sequence);
        // The sound waits for the start and the callback for the end, both after this code has
        // returned, so each lambda holds its own copy of what it needs.
        sequence.Join(Animate(item).Move(SelectPosition(), MoveSeconds).SetEase(Ease::OutBack))
            .OnStart([option = hwdata.betSelected] { Audio::PlayOneShot(Announcement(option)); })
            .OnComplete([onCallback] { Call(onCallback); });
    });
}

void TableHighLow::HideBet(bool hideTurn) {
    if (hideTurn)
        highLowBet->HideTurn();
    else
        highLowBet->HideBet(true, false);
}

Sequence TableHighLow::Selecting() {
    // Finished sequences are dropped at each new choice, which keeps the list from growing through
    // a long game.
    std::erase_if(selections, [](const Sequence& selection) { return !selection.IsActive(); });
    return selections.emplace_back(NewSequence());
}

void TableHighLow::EndSelection() {
    // The list is emptied before the first Kill, so anything that a Kill sets off may call
    // Selecting without disturbing this loop. The wheel is cleared last, when no sequence moves
    // its options any more.
    for (const Sequence& selection : std::exchange(selections, {}))
        selection.Kill();
    highLowBet->Clear();
}

void TableHighLow::ShowWinSign(Vec3 pos, const Sprite& texture, const QString& username) {
    SapuBersih::Get().Show(pos, Vec(0, 0), texture, username, SignSeconds, "EXTERMINATOR");
}

} // namespace games
