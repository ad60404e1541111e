#pragma once

// The records of a Cus round on the table: a player's cards and selection, and the combination to beat.

#include "rules/CardSort.h"
#include "rules/CusEvaluator.h"

#include <QString>

namespace games::cus {

enum class EnumCusBet { None, Pass, Play };

// Such as "ThreeOfKind"; empty for None.
QString KindName(rules::EnumHandRankCus kind);
// Such as "ByCombo".
QString SortName(rules::EnumCardSort sort);

struct CusHand {
    rules::Cards cards;
    // The cards of the current selection, or of a play.
    rules::Cards selected;
    rules::Cards twos;
    rules::EnumHandRankCus selectedRank = rules::EnumHandRankCus::None;

    void Resett() { *this = {}; }
    // Takes the cards of `selected` out of the hand, and empties the selection.
    void RemoveCardFromSelected();
};

// One seat's part of the round.
struct CusPlayer {
    int idx = 0;
    int id = 0;
    int sit = 0;
    QString conId;
    int level = 0;
    double betValue = 0;
    double winValue = 0;
    // What a chip flight carries.
    double endValue = 0;
    double inHand = 0;
    // Put in during this game.
    double inGame = 0;
    bool inturn = false;
    // Leads the trick, so may not pass.
    bool firstTurn = false;
    CusHand hand;
    EnumCusBet enumCusBet = EnumCusBet::None;
};

// The combination on the table, which a play must beat.
struct CusTarget {
    std::optional<rules::Cards> targets;
    rules::EnumHandRankCus targetRank = rules::EnumHandRankCus::None;

    // A play of no cards leaves the rank as it was.
    void SetTargets(const rules::Cards& cards);
    void ResetTargets() { *this = {}; }
    // An empty list: a new trick, which the player in turn leads.
    void SetNone() { *this = {.targets = rules::Cards{}}; }
};

} // namespace games::cus
