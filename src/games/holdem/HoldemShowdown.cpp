/*
 * Leads the end of each betting round and of the hand, passing what was read from the messages on
 * to the cards, chips and bet controls. An opened showdown is remembered, so that a later win or
 * split lights the winning cards before it pays; without one it pays at once. Winnings add up for
 * each seat until HandleFinish shows them, and Forget clears it all between hands.
 */
#include "games/holdem/HoldemShowdown.h"

namespace games {

using namespace holdem;

namespace {
constexpr double FinishFadeSeconds = 3;
} // namespace

void HoldemShowdown::Forget() {
    winValues.fill(0);
    tmpPlayers.clear();
    hasOpen = false;
}

void HoldemShowdown::HandleCard(const rules::Cards& board) {
    betController->ResetToggle();
    actions->ClearStat(false);
    cards->DealBoard(board, Guard([this, board] {
                         // Asked when the cards have landed, not when they were sent, as the turn
                         // may have changed meanwhile.
                         if (PIO::userHasTurn)
                             betController->SetHand({}, board);
                     }));
}

void HoldemShowdown::RoundStack(const holdem::RoundStack& stack) {
    seats->StopTimer(SeatRing::All);
    betController->HideBet();
    betController->HideToggle();
    betController->ResetToggle();
    chips->RoundTableChip(stack);
}

void HoldemShowdown::RoundSplit(int round) {
    chips->SplitTableChip(round);
}

void HoldemShowdown::HandleOpen(const Showdown& showdown) {
    hasOpen = true;
    actions->ClearStat(false);
    const rules::TexasHand board{.cards = showdown.board};
    tmpPlayers = showdown.players;
    bool hasOwn = false;
    for (rules::TexasPlayer& player : tmpPlayers) {
        // The rank has to be known before Open, which shows it beside the hand.
        player.hand.GetResult(board);
        hasOwn = hasOwn || IsUser(QString::fromStdString(player.conId));
    }
    // A 0 tells Open that there is no own hand to turn back, also when the user has no seat.
    cards->Open(tmpPlayers, hasOwn ? std::max(PIO::userSitNo, 0) : 0);
}

void HoldemShowdown::Pay(const WinData& win, EnumStat stat) {
    // Returned chips are no winnings: with 200 won and 50 returned, HandleFinish shows 200.
    if (stat != EnumStat::RETURN)
        winValues[std::size_t(win.sit)] += win.val;
    chips->Win(win, stat);
}

void HoldemShowdown::HandleWin(const Win& win) {
    const EnumStat stat = win.returned ? EnumStat::RETURN : EnumStat::WIN;
    if (!hasOpen)
        return Pay(win.data, stat);
    // Marked afresh for each win, so the winner of an earlier pot does not stay lit.
    for (rules::TexasPlayer& player : tmpPlayers)
        player.hand.isWinner = player.sit == win.data.sit;
    cards->SetWinner(tmpPlayers, Guard([this, win, stat] { Pay(win.data, stat); }));
}

void HoldemShowdown::HandleSplit(const std::vector<WinData>& shares) {
    const EnumStat stat = shares.size() == 1 ? EnumStat::WIN : EnumStat::SPLIT;
    const auto payAll = [this, shares, stat] {
        for (const WinData& share : shares)
            Pay(share, stat);
    };
    if (!hasOpen)
        return payAll();
    for (rules::TexasPlayer& player : tmpPlayers)
        player.hand.isWinner = std::ranges::count(shares, player.sit, &WinData::sit) > 0;
    cards->SetWinner(tmpPlayers, Guard(payAll));
}

void HoldemShowdown::HandleFinish() {
    for (const int sit : seats->Numbers()) {
        Player& seat = seats->Seat(sit);
        seat.SetDisabled(false);
        if (seat.HasPlayer() && winValues[std::size_t(sit)] > 0)
            seat.SetValue(winValues[std::size_t(sit)], FinishFadeSeconds, FinishFadeSeconds, true);
    }
}

} // namespace games
