#pragma once

// What a table's messages say, as the plain records that its drawing operations take.

#include "app/model/Enums.h"
#include "rules/GapleChain.h"

#include <QString>

#include <vector>

namespace app {

using rules::EnumGapleCard;

// A seat in a table's player list.
struct PlayerData {
    int tableId = 0;
    QString firstname;
    QString conId;
    int avatar = 0;
};

// A tile or hand that was dealt, folded or opened.
struct CardData {
    int id = 0;
    int faceIdx = 0;
    int sit = 0;
    QString connectId;
    int rnd = 0;
    // The two pair values of an opened hand.
    int val1 = 0;
    int val2 = 0;
    bool isFold = false;
    int stat = 0;
    // The code of a special hand.
    int spcl = 0;
    std::vector<int> cards;
    std::vector<int> indexes;
    std::vector<int> sits;
};

// A seat's chip movement: a blind, a pot, a stake.
struct ChipData {
    int sitNo = 0;
    // The connect id.
    QString id;
    int tableId = 0;
    double inHand = 0;
    double endValue = 0;
};

// A win, or a share of a split.
struct WinData {
    int rnd = 0;
    int idx = 0;
    int sit = 0;
    double val = 0;
    // Chips in hand afterwards.
    double ih = 0;
};

// A Gaple tile in a hand or on the table.
struct GapleCardData {
    int sitNo = 0;
    int sortIdx = 0;
    int tableIdx = 0;
    int faceIdx = 0;
    EnumGapleCard enumGapleCard = EnumGapleCard::IsUknown;
};

// A line of a Gaple settlement.
struct GapleStakeData {
    bool isWinner = false;
    int sitNo = 0;
    QString conId;
    int passValue = 0;
    int loseValue = 0;
    double stakeValue = 0;
    double inhandBefore = 0;
    double inhandAfter = 0;
};

// In these texts "|" ends a record, and each value is followed by the mark that names its field. A record
// that is not ended is dropped; a number out of range throws protocol::MalformedMessage.
namespace Util {
// "#" sortIdx, "~" sitNo, "." enumGapleCard, "`" faceIdx, "@" tableIdx.
std::vector<GapleCardData> ParseToGapleCardData(const QString& parts);
// "#" tableId, "~" firstname, "." conId, "`" avatar.
std::vector<PlayerData> ParseToPlayerData(const QString& parts);
} // namespace Util

} // namespace app
