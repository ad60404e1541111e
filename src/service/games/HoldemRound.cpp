/*
 * Runs the hand as a phase machine on top of the betting state. The constructor fixes every card
 * at once, and boardDealt decides how much of the board can be seen. Apply and Leave go through
 * MoveOn until the betting round ends. The caller then uses Advance for one step at a time:
 * collecting the bets, uncovering cards or settling. While seats are still betting, Advance
 * changes nothing.
 */
#include "service/games/HoldemRound.h"

namespace service {
namespace {

constexpr int Flop = 3;

} // namespace

HoldemRound::HoldemRound(HoldemStakes stakes, std::span<const Entrant> entrants,
                         std::span<const rules::RMCard> deck)
    : stakes(stakes), betting(entrants, stakes.blind) {
    const std::size_t count = entrants.size();
    // With three entrants, the first gets deck cards 0 and 3, the second 1 and 4, and the board is
    // cards 6 to 10.
    for (std::size_t i = 0; i < count; ++i)
        betting.players[i].hole = {deck[i], deck[count + i]};
    const auto rest = deck.subspan(HoleCards * count, BoardCards);
    board.assign(rest.begin(), rest.end());
    betting.Open(stakes.blind, stakes.minRaise);
    MoveOn();
}

int HoldemRound::Street() const {
    // Board sizes of 0, 3, 4 and 5 give streets 0, 1, 2 and 3.
    return boardDealt == 0 ? 0 : boardDealt - Flop + 1;
}

std::vector<int> HoldemRound::ToAct() const {
    if (phase != Phase::Betting)
        return {};
    return {betting.players[betting.turn].seat};
}

HoldemView HoldemRound::ViewOf(int seat) const {
    const Player* player = Find(seat);
    if (!player || !player->live)
        return {.board = Board(), .pot = ChipsOffStacks(), .opponents = LiveCount()};
    int behind = 0;
    if (betting.IsTurnOf(seat))
        for (std::size_t i = betting.turn + 1; i < Players().size(); ++i)
            behind += Players()[i].live ? 1 : 0;
    return {.hole = player->hole,
            .board = Board(),
            .stack = player->stack,
            .bet = player->bet,
            .pot = ChipsOffStacks(),
            .opponents = LiveCount() - 1,
            .behind = behind,
            .options = OptionsOf(seat)};
}

HoldemAction HoldemRound::DefaultAction(int seat) const {
    return {OptionsOf(seat).canCheck ? Action::Check : Action::Fold};
}

bool HoldemRound::Apply(int seat, const Action& action) {
    // Bet comes last because it carries the action out, so a wrong phase or seat has to be refused
    // before it.
    if (phase != Phase::Betting || !betting.IsTurnOf(seat) || !betting.Bet(action, OptionsOf(seat)))
        return false;
    MoveOn();
    return true;
}

// After a seat has acted or left: passes the turn on, or ends the betting round.
void HoldemRound::MoveOn() {
    // A seat can leave between Collect and Deal. With one left there is nobody to bet against, so
    // the remaining cards stay covered.
    if (phase == Phase::Dealing && LiveCount() < 2)
        phase = Phase::Opening;
    betting.MoveOn(phase);
}

Chips HoldemRound::Leave(int seat) {
    return betting.TakeOut(seat, phase, [this] { MoveOn(); });
}

void HoldemRound::Advance() {
    switch (phase) {
    case Phase::Collecting: return Collect();
    case Phase::Dealing: return Deal();
    case Phase::Opening:
        betting.Settle([this](const Player& player) { return StrengthOf(player); });
        phase = Phase::Finished;
        return;
    default: return;
    }
}

void HoldemRound::Collect() {
    betting.Collect();
    // A lone live seat or a full board of five ends the betting; otherwise another street follows.
    phase = LiveCount() > 1 && boardDealt < BoardCards ? Phase::Dealing : Phase::Opening;
}

void HoldemRound::Deal() {
    boardDealt = boardDealt == 0 ? Flop : boardDealt + 1;
    phase = Phase::Betting;
    betting.Open(0, stakes.minRaise);
    MoveOn();
}

rules::PokerStrength HoldemRound::StrengthOf(const Player& player) const {
    return rules::StrengthOf(rules::MaskOf(player.hole) | rules::MaskOf(Board()));
}

} // namespace service
