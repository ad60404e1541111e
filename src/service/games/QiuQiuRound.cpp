/*
 * Plays the round as a phase machine that starts by collecting the blinds. Each collection leads
 * to a deal, and each deal to betting, until all four tiles are out; then the seats arrange their
 * pairs and the hands are opened. Advance takes the dealer's steps, while Apply and Leave end in
 * MoveOn, which decides whether the phase is over. If fewer than two seats stay live, dealing and
 * arranging are cut short.
 */
#include "service/games/QiuQiuRound.h"

namespace service {
namespace {

using namespace rules::CardUtil;

constexpr int FirstDeal = 3;
constexpr int FullHand = std::tuple_size_v<rules::QiuHand>;

} // namespace

QiuQiuRound::QiuQiuRound(QiuQiuStakes stakes, std::span<const Entrant> entrants, std::span<const int> deck)
    : stakes(stakes), betting(entrants, stakes.blind) {
    // Seat tiles are consecutive in the deck: the second entrant's start at card 4.
    for (std::size_t i = 0; i < entrants.size(); ++i)
        betting.players[i].tiles = rules::ToQiuHand(deck.subspan(i * FullHand));
}

std::vector<int> QiuQiuRound::ToAct() const {
    std::vector<int> seats;
    // Betting waits for the one seat on turn, but arranging waits for all live seats that are not
    // ready, in whatever order they answer.
    for (const Player& player : Players())
        if (betting.IsTurnOf(player.seat) || (phase == Phase::Arranging && player.live && !player.hasActed))
            seats.push_back(player.seat);
    return seats;
}

BetOptions QiuQiuRound::OptionsOf(int seat) const {
    const bool free = stakes.rule == BetRule::NoRule || stakes.rule == BetRule::Custom;
    // The two flags are true and true for NoRule and Custom, false and true for AllInFold, and
    // false and false for AllInOnly.
    return betting.OptionsOf(seat, free, stakes.rule != BetRule::AllInOnly);
}

QiuQiuView QiuQiuRound::ViewOf(int seat) const {
    const Player* player = Find(seat);
    if (!player || !player->live)
        return {.pot = ChipsOffStacks(), .opponents = LiveCount()};
    // The player holds all four tiles from the start, so the view must be cut to those dealt.
    return {.tiles = {player->tiles.begin(), player->tiles.begin() + tilesDealt},
            .arranging = phase == Phase::Arranging,
            .stack = player->stack,
            .bet = player->bet,
            .pot = ChipsOffStacks(),
            .opponents = LiveCount() - 1,
            .options = OptionsOf(seat)};
}

std::vector<QiuQiuAction> QiuQiuRound::LegalActions(int seat) const {
    std::vector<Action> actions;
    if (phase == Phase::Arranging && std::ranges::count(ToAct(), seat)) {
        const auto [a, b, c, d] = Find(seat)->tiles;
        for (const rules::QiuHand& split : {rules::QiuHand{a, b, c, d}, {a, c, b, d}, {a, d, b, c}})
            actions.push_back({.kind = Action::Arrange, .tiles = split});
    }
    for (const BetAction& bet : betting.Offers(OptionsOf(seat)))
        actions.push_back({.kind = Action::Kind(bet.kind), .raise = bet.raise});
    return actions;
}

QiuQiuAction QiuQiuRound::DefaultAction(int seat) const {
    if (phase == Phase::Arranging && Find(seat))
        return {.kind = Action::Arrange, .tiles = BestPairCombo(Find(seat)->tiles)};
    const BetOptions options = OptionsOf(seat);
    // Going all in is the last resort, for a seat that may neither check nor fold.
    return {options.canCheck ? Action::Check : options.canFold ? Action::Fold : Action::AllIn};
}

bool QiuQiuRound::Apply(int seat, const Action& action) {
    if (!std::ranges::count(ToAct(), seat))
        return false;
    Player& player = betting.At(seat);
    // An Arrange sent during betting gets this far when it is the seat's turn; the phase check in
    // Arrange refuses it.
    if (action.kind == Action::Arrange) {
        if (!Arrange(player, action.tiles))
            return false;
        player.hasActed = true;
    } else if (!betting.Bet({BetAction::Kind(action.kind), action.raise}, OptionsOf(seat))) {
        return false;
    }
    MoveOn();
    return true;
}

bool QiuQiuRound::Arrange(Player& player, const rules::QiuHand& tiles) {
    // The seat may reorder its own four tiles but not swap, repeat or drop one.
    if (phase != Phase::Arranging || !std::ranges::is_permutation(tiles, player.tiles))
        return false;
    player.tiles = FixIndex(tiles);
    return true;
}

// After a seat has acted or left: passes the turn on, or ends the phase.
void QiuQiuRound::MoveOn() {
    // A departure can also finish arranging, when the seat that left was the last one not ready.
    if (phase == Phase::Arranging && (LiveCount() < 2 || ToAct().empty()))
        phase = Phase::Opening;
    if (phase == Phase::Dealing && LiveCount() < 2)
        phase = Phase::Opening;
    betting.MoveOn(phase);
}

Chips QiuQiuRound::Leave(int seat) {
    return betting.TakeOut(seat, phase, [this] { MoveOn(); });
}

void QiuQiuRound::Advance() {
    switch (phase) {
    case Phase::Collecting: return Collect();
    case Phase::Dealing: return Deal();
    case Phase::Opening: return Settle();
    default: return;
    }
}

void QiuQiuRound::Collect() {
    betting.Collect();
    phase = tilesDealt < FullHand ? Phase::Dealing : Phase::Arranging;
    // Needed even though no seat has acted: a lone live seat goes on to opening at once. When
    // arranging starts, hasActed must already be clear, or the seats would count as ready and the
    // phase would be skipped.
    MoveOn();
}

void QiuQiuRound::Deal() {
    // Goes from 0 to 3 and then to 4, so the next Collect after the second deal leads to
    // arranging.
    tilesDealt = tilesDealt == 0 ? FirstDeal : FullHand;
    phase = Phase::Betting;
    betting.Open(0, stakes.minRaise);
    MoveOn();
}

void QiuQiuRound::Settle() {
    // Scores the tiles in the order they were arranged, so a poor split counts as it stands.
    betting.Settle([](const Player& player) { return GetScore(player.tiles); });
    phase = Phase::Finished;
}

} // namespace service
