// The board, the pots of each betting round, the opened hands and the payouts.

#include "games/holdem/TexasController.h"
#include "protocol/tables/Holdem.h"

namespace games {

using namespace holdem;

namespace {
constexpr double FinishFadeSeconds = 3;
} // namespace

void TexasController::AddShowdownHandlers() {
    room->On(protocol::holdem::Board, [this](const Message& m) { HandleCard(ReadBoardCards(m)); });
    room->On(protocol::holdem::Pot, [this](const Message& m) { RoundStack(ReadRoundStack(m)); });
    room->On(protocol::holdem::Spread, [this](const Message& m) { RoundSplit(ReadSpread(m)); });
    room->On(protocol::holdem::Open, [this](const Message& m) { HandleOpen(ReadShowdown(*seats, m)); });
    room->On(protocol::holdem::Win, [this](const Message& m) { HandleWin(ReadWin(*seats, m)); });
    room->On(protocol::holdem::Split, [this](const Message& m) { HandleSplit(ReadSplit(*seats, m)); });
    room->On(protocol::holdem::Finish, [this](const Message&) { HandleFinish(); });
}

void TexasController::HandleCard(const rules::Cards& board) {
    betController->ResetToggle();
    ClearStat(false);
    cards->DealBoard(board, Guard([this, board] {
                         if (PIO::userHasTurn)
                             betController->SetHand({}, board);
                     }));
}

void TexasController::RoundStack(const holdem::RoundStack& stack) {
    seats->StopTimer(SeatRing::All);
    betController->HideBet();
    betController->HideToggle();
    betController->ResetToggle();
    chips->RoundTableChip(stack);
}

void TexasController::RoundSplit(int round) {
    chips->SplitTableChip(round);
}

void TexasController::HandleOpen(const Showdown& showdown) {
    hasOpen = true;
    ClearStat(false);
    const rules::TexasHand board{.cards = showdown.board};
    tmpPlayers = showdown.players;
    bool hasOwn = false;
    for (rules::TexasPlayer& player : tmpPlayers) {
        player.hand.GetResult(board);
        hasOwn = hasOwn || IsUser(QString::fromStdString(player.conId));
    }
    cards->Open(tmpPlayers, hasOwn ? std::max(PIO::userSitNo, 0) : 0);
}

void TexasController::Pay(const WinData& win, EnumStat stat) {
    if (stat != EnumStat::RETURN)
        winValues[std::size_t(win.sit)] += win.val;
    chips->Win(win, stat);
}

void TexasController::HandleWin(const Win& win) {
    const EnumStat stat = win.returned ? EnumStat::RETURN : EnumStat::WIN;
    if (!hasOpen)
        return Pay(win.data, stat);
    for (rules::TexasPlayer& player : tmpPlayers)
        player.hand.isWinner = player.sit == win.data.sit;
    cards->SetWinner(tmpPlayers, Guard([this, win, stat] { Pay(win.data, stat); }));
}

void TexasController::HandleSplit(const std::vector<WinData>& shares) {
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

void TexasController::HandleFinish() {
    for (const int sit : seats->Numbers()) {
        Player& seat = seats->Seat(sit);
        seat.SetDisabled(false);
        if (seat.HasPlayer() && winValues[std::size_t(sit)] > 0)
            seat.SetValue(winValues[std::size_t(sit)], FinishFadeSeconds, FinishFadeSeconds, true);
    }
}

} // namespace games
