/*
 * Runs a side game for members without a seat, in two steps: Deal notes the member in `dealtTo`
 * and sends hidden tiles, then Play checks the stake, draws the real tiles and settles at once.
 * The note links the two, since a stake is refused without it.
 */
#include "service/tables/MiniCemeDealer.h"

#include "protocol/tables/Common.h"

namespace service {
namespace {

constexpr int SmallestStakesPerBuyIn = 10;

} // namespace

void MiniCemeDealer::Deal(const Member& member) {
    if (terms.IsPremium() || table.SeatOf(member.connectId))
        return;
    // Dealing again before playing changes nothing, as the set holds each player once.
    dealtTo.insert(member.connectId);
    member.Send(
        Build<protocol::common::MiniGameTiles>("tile"_f = rules::hiddenTile, "tile"_f = rules::hiddenTile,
                                               "tile"_f = rules::hiddenTile, "tile"_f = rules::hiddenTile));
}

QString MiniCemeDealer::Objection(const QString& player, double stake) const {
    // Checked again here because the player may have sat down since the deal.
    if (table.SeatOf(player))
        return "you have a seat at the table";
    if (!dealtTo.contains(player))
        return "no tiles have been dealt";
    // With a `buyMin` of 1000 the smallest stake is 100; the largest is `buyMax` itself.
    if (!IsWholeChips(stake) || stake < double(terms.buyMin / SmallestStakesPerBuyIn) ||
        stake > double(terms.buyMax))
        return "it is outside this table's limits";
    if (stake > context.accounts.Balance(player))
        return "you do not have enough chips";
    return {};
}

void MiniCemeDealer::Play(const Member& member, const protocol::Fields& message) {
    const QString& player = member.connectId;
    const double stake = message.Double("stake");
    if (const QString objection = Objection(player, stake); !objection.isEmpty())
        return member.Send(Build<protocol::common::MiniGame>(false, 0, "reason"_f = objection));

    // Each deal is good for one game. A refused stake returns earlier and keeps the deal, so the
    // player can try another amount.
    dealtTo.erase(player);
    std::vector<int> deck = rules::TileSet();
    context.random.Shuffle(deck);
    const MiniCeme game(deck);
    const auto won = double(game.Winnings(Chips(stake)));
    // `won` is signed: a loss is negative and is negated for the debit, and a result of zero goes
    // through as a debit of nothing.
    const Change<double> chips = won > 0 ? context.accounts.Credit(player, Currency::Chips, won)
                                         : context.accounts.Debit(player, Currency::Chips, -won);
    const auto [a, b, c, d] = game.Tiles();
    member.Send(Build<protocol::common::MiniGame>(
        true, "dealer's value"_f = game.DealerValue(), "player's value"_f = game.PlayerValue(), "won"_f = won,
        "balance before"_f = chips.before, "balance after"_f = chips.after, "dealer's tile"_f = a,
        "dealer's tile"_f = b, "player's tile"_f = c, "player's tile"_f = d));
}

} // namespace service
