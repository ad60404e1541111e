/*
 * Turns the table's messages into plain records, and throws rather than hand back one that is
 * partly read. Each reader opens the message against its spec, reads the fields by name and passes
 * kinds, places and amounts through checks. Bets, rolls and wins go through Accepted first, which
 * turns away refusals; the state and the losing areas are read directly.
 */
#include "games/bdadu/BDaduMessages.h"

#include "protocol/Fields.h"
#include "protocol/tables/BDadu.h"

namespace games::bdadu {
namespace {

namespace wire = protocol::bdadu;

int ReadPlace(const Fields& f) {
    const int place = f.Int("place");
    // Seats and watchers' places both pass, since either may bet. Place 0 does not: the money uses
    // it for the banker's position.
    if (place < 1 || place > LastPlace)
        throw MalformedMessage(Format("there is no place {0}", place));
    return place;
}

EnumBDaduBet CheckedKind(int kind) {
    // Checked before the cast, which would accept any number; the money later uses the kind as an
    // index into its stacks.
    if (!rules::IsDiceBet(kind))
        throw MalformedMessage(Format("there is no bet {0}", kind));
    return EnumBDaduBet(kind);
}

// The refusals carry nothing to read.
Fields Accepted(const protocol::MessageSpec& spec, const Message& m) {
    Fields f(spec, m);
    // Only form 0 has the fields that the readers ask for, so a caller has to deal with a refusal
    // before it reads the message.
    if (f.Form() != 0)
        throw MalformedMessage(Format("\"{0}\" carries nothing", m.Type()));
    return f;
}

} // namespace

TableState ReadTableState(const Message& m) {
    const Fields f(wire::State, m);
    TableState state{.dllVersion = f.Int("version"),
                     .tableId = f.Int("own id"),
                     .ownInHand = CheckedAmount(f.Double("own chips here")),
                     .ownChips = CheckedAmount(f.Double("own balance"))};
    return state;
}

BDaduData ReadBet(const Message& m) {
    const Fields f = Accepted(wire::Bet, m);
    BDaduData bet{.enumBDaduBet = CheckedKind(f.Int("kind")),
                  .betValue = CheckedAmount(f.Double("stake")),
                  .sitNo = ReadPlace(f),
                  .tableId = f.Int("id"),
                  .conId = f.String("conId"),
                  .playerInHand = CheckedAmount(f.Double("chips here"))};
    return bet;
}

DiceData ReadRoll(const Message& m) {
    const Fields f = Accepted(wire::Roll, m);
    const std::vector<int> faces = f.Ints("face"), variants = f.Ints("variant");
    DiceData dice;
    // Face and variant at one index belong to the same die, so both lists must be as long as the
    // record's sides. One bad die rejects the whole roll.
    for (std::size_t index = 0; index < dice.sides.size(); ++index) {
        if (faces[index] < 1 || faces[index] > 6 || variants[index] < 0 || variants[index] > 99)
            throw MalformedMessage(Format("no die shows {0} as {1}", faces[index], variants[index]));
        dice.sides[index] = faces[index];
        dice.subs[index] = variants[index];
    }
    return dice;
}

Losing ReadLosing(const Message& m) {
    const Fields f(wire::Lose, m);
    Losing losing{CheckedAmount(f.Double("taken"))};
    // A kind listed twice is kept once, because the banker gathers the stack of each listed area.
    for (int at = 0; at < f.Records(); ++at)
        AddOnce(losing.kinds, CheckedKind(f.Record(at).Int("kind")));
    return losing;
}

Winning ReadWinning(const Message& m) {
    const Fields f = Accepted(wire::Win, m);
    Winning winning{CheckedAmount(f.Double("paid"))};
    for (int at = 0; at < f.Records(); ++at) {
        const Fields r = f.Record(at);
        // The win value is the whole return, stake included: a stake of 100 that returns 200 has
        // won 100, which is how DealerLose counts it.
        BDaduData payout{.enumBDaduBet = CheckedKind(r.Int("kind")),
                         .betValue = CheckedAmount(r.Double("stake")),
                         .winValue = CheckedAmount(r.Double("returned")),
                         .sitNo = ReadPlace(r),
                         .tableId = r.Int("id"),
                         .conId = r.String("conId"),
                         .playerInHand = CheckedAmount(r.Double("chips here"))};
        winning.payouts.push_back(std::move(payout));
    }
    // The areas are derived from the payouts: payouts on kinds 5, 9 and 5 give the areas 5 and 9,
    // while all three payouts stay in the order paid.
    winning.kinds = KindsOf(winning.payouts);
    return winning;
}

void AddOnce(std::vector<EnumBDaduBet>& kinds, EnumBDaduBet kind) {
    // Appending at the end keeps the order of first mention, in which the banker then serves the
    // areas.
    if (!std::ranges::count(kinds, kind))
        kinds.push_back(kind);
}

std::vector<EnumBDaduBet> KindsOf(const std::vector<BDaduData>& payouts) {
    std::vector<EnumBDaduBet> kinds;
    for (const BDaduData& payout : payouts)
        AddOnce(kinds, payout.enumBDaduBet);
    return kinds;
}

} // namespace games::bdadu
