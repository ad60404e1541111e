/*
 * Describes one bet by its title, its dice or number, and its amounts. SetBetItem picks the faces
 * from the kind, ShowFaces puts them into the image slots, and SetBetInfo writes the texts and
 * shows the item. Either of betInfo and betWin may be absent, and the presence of betWin also
 * changes how totals and pairs are shown.
 */
#include "games/bdadu/BDaduBetItem.h"

#include "app/util/Util.h"

namespace games::bdadu {

void BDaduBetItem::SetBetItem(const BDaduData& bd, const std::optional<DiceData>& dice) {
    using enum EnumBDaduBet;
    const EnumBDaduBet kind = bd.enumBDaduBet;
    if (kind <= None || kind > Small)
        return;

    // The name of a kind ends in its faces or its total.
    QString title = EnumName(kind).toUpper();
    const int last = title.back().digitValue();
    // The branches rely on the order of the enum, each taking what lies up to its last kind;
    // Triple is tested first, as it has no face of its own.
    if (kind == Triple) {
        ShowFaces({}, "ANY");
    } else if (kind <= Triple6) {
        ShowFaces({last, last, last});
    } else if (kind <= Double6) {
        ShowFaces({last, last});
    } else if (kind <= Number17) {
        const QString total = title.mid(QString("NUMBER").size());
        // NUMBER12 splits into the word and 12; a won total shows the three dice rolled in place
        // of the number.
        title = betWin ? "NUMBER " + total : "NUMBER";
        if (betWin && bd.winValue > 0 && dice)
            ShowFaces({dice->sides.begin(), dice->sides.end()});
        else
            ShowFaces({}, total);
    } else if (kind <= Pair56) {
        const int first = title.at(title.size() - 2).digitValue();
        ShowFaces(betWin ? std::vector{first, last} : std::vector{last, first});
    } else if (kind <= Single6) {
        ShowFaces({last});
    } else {
        ShowFaces({}, kind == Big ? "(11-17)" : "(4-10)");
    }
    SetBetInfo(title, bd.betValue, bd.winValue);
}

void BDaduBetItem::ShowFaces(const std::vector<int>& faces, const QString& number) {
    // Runs over all slots, so faces left from an earlier bet are cleared.
    for (std::size_t index = 0; index < diceImages.size(); ++index)
        diceImages[index]->SetSprite(index < faces.size() ? "dice/dice0" + ToText(faces[index]) : QString());
    betNumber->SetText(number);
    betNumber->SetActive(!number.isEmpty());
}

void BDaduBetItem::SetBetInfo(const QString& title, double value, double winValue) {
    if (betInfo) {
        betInfo->SetGradient(AmountGradient(true));
        betInfo->SetText(title + " $" + Util::FormatChip(value));
    }
    if (betWin) {
        // A win value of 0 counts as lost.
        const bool won = winValue > 0;
        betWin->SetGradient(AmountGradient(!won));
        // A lost bet names its stake, so that each line of a round that won and lost reads on its own.
        betWin->SetText(title +
                        (won ? " WIN $" + Util::FormatChip(winValue) : " LOSE $" + Util::FormatChip(value)));
        winLose->SetSprite(won ? "signs/correctgreen" : "signs/wrongred");
    }
    SetActive(true);
}

void BDaduBetItem::Resett() {
    ShowFaces({});
    SetActive(false);
}

} // namespace games::bdadu
