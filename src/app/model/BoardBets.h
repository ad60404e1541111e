#pragma once

// The bets of the two games that are played on a board: Baccarat and Bandar Dadu.

#include "app/model/Enums.h"
#include "rules/DiceBets.h"

#include <QString>

#include <array>

namespace app {

NAMED_ENUM(EnumBaccaratBet, betNone, betDraw, betQiuQiu, betTwin, betSix, betPlayer, betBanker, betPlayer9,
           betBanker9, betPlayer0, betBanker0, betPlayerTwin, betBankerTwin);

NAMED_ENUM(EnumBDaduBet, None, Triple, Triple1, Triple2, Triple3, Triple4, Triple5, Triple6, Double1, Double2,
           Double3, Double4, Double5, Double6, Number4, Number5, Number6, Number7, Number8, Number9, Number10,
           Number11, Number12, Number13, Number14, Number15, Number16, Number17, Pair12, Pair13, Pair14,
           Pair15, Pair16, Pair23, Pair24, Pair25, Pair26, Pair34, Pair35, Pair36, Pair45, Pair46, Pair56,
           Single1, Single2, Single3, Single4, Single5, Single6, Big, Small);

// One bet on the board, or one payout for it.
struct BDaduData {
    EnumBDaduBet enumBDaduBet = EnumBDaduBet::None;
    double betValue = 0;
    // 0 when lost or not yet settled.
    double winValue = 0;
    // A seat 1 to 6, or a spectator's place from 7.
    int sitNo = -1;
    int tableId = 0;
    QString conId;
    // The player's chips at the table after the bet or the payout.
    double playerInHand = 0;
};

// One roll of the three dice.
struct DiceData {
    // Each 1 to 6.
    std::array<int, 3> sides{};
    // For each die, the variant of its tumble.
    std::array<int, 3> subs{};

    rules::DiceRoll Roll() const { return {sides}; }
    int Total() const { return Roll().Total(); }
    bool IsTripleAny() const { return Roll().IsTripleAny(); }
    // The tumble of die `index`: its index, face and variant, as "142".
    QString Anim(int index) const {
        const auto at = std::size_t(index);
        return QString("%1%2%3").arg(index).arg(sides.at(at)).arg(subs.at(at));
    }
};

// The amount that a bet wins on the roll, stake not included.
inline void SetWinValue(const DiceData& dice, BDaduData& bet) {
    bet.winValue = rules::DicePayout(dice.Roll(), int(bet.enumBDaduBet), bet.betValue);
}

} // namespace app
