// The end of a game: the hands that are left are opened with their price, the winner is celebrated, and the
// chips go to the winner.

#include "app/util/Util.h"
#include "games/cus/CusController.h"

namespace games::cus {

namespace {

constexpr double RestoreSeconds = 0.5;
constexpr double OpenSeconds = 0.5;
constexpr float OpenScale = 0.5f;
constexpr double ColumnStep = 0.17;
// The widest that an opened row may grow, from its first card's centre to its last, so that a left seat's
// thirteen cards end before the totals of the right seat beside it.
constexpr double LongestRow = 1.55;
// The two rows of an opened hand, apart by a card's height, so that an upper seat's and a lower seat's fit
// between the rails together.
constexpr double TwosRow = -0.3;
constexpr double OthersRow = 0.3;
constexpr double CelebrationSeconds = 5;
constexpr int PaymentChips = 10;
constexpr double ValueSeconds = 3;

bool IsTwo(const rules::RMCard& card) {
    return card.rank == rules::EnumCardRank::Two;
}

} // namespace

void CusController::HandleOpen(const Open& open) {
    revealing.Stop();
    revealing = Start(Reveal(*this, open));
}

void CusController::RestoreTurn() {
    if (!PIO::userHasTurn || !IsSeated())
        return;
    RestoreTurn(*posTurn, *Seat(PIO::userSitNo).posCard, 0, {});
}

void CusController::RestoreTurn(PosCardRm& source, PosCardRm& target, double delay, OnCallback done) {
    if (source.Empty())
        return core::Call(done);
    ++DealInProgress;
    const Sequence seq = NewSequence();
    while (Cardrm* card = source.TopCard()) {
        card->ResetCard(card->idx, true, EnumOrderLayer::CardTable);
        target.RestorePlayerTurn(seq, card, RestoreSeconds, delay);
    }
    seq.OnComplete(Guard([this, done] {
        DealInProgress = std::max(0, DealInProgress - 1);
        core::Call(done);
    }));
}

Routine CusController::Reveal(CusController& table, Open open) {
    table.seats->StopTimer(SeatRing::All);
    table.betController->HideBet(true);
    table.RestoreTurn();
    if (PosCardRm& row = *table.Seat(open.winner.sit).posCard; !row.Empty()) {
        row.MoveAllTo(*table.deck->posShuffleCenter);
        co_await Seconds(0.5);
    }
    table.ResetTableCards("GAME FINISH");
    Audio::PlayOneShot(EnumSound::deadend);
    table.MoveChipDealer(0);
    co_await Seconds(1.5);
    for (CusPlayer& loser : open.losers) {
        const bool ascending = loser.sit <= 2;
        std::ranges::sort(loser.hand.cards, [ascending](const rules::RMCard& x, const rules::RMCard& y) {
            return ascending ? x.Value() < y.Value() : x.Value() > y.Value();
        });
        table.RevealCard(loser, open.stakeVal, open.loseCusVal);
        co_await Seconds(0.5);
    }
    if (!open.winner.hand.twos.empty())
        table.OpenWinner(open.winner, open.winCusVal);
    Routine celebration = table.ShowWinnerEffects(open.winner.sit, CelebrationSeconds);
    co_await celebration;
}

Routine CusController::ShowWinnerEffects(int sitNo, double seconds) {
    seats->Seat(sitNo).ShowTitle("WINNER");
    Audio::PlayOneShot(EnumSound::pop);
    Audio::PlayOneShot(EnumSound::confeti);
    if (Node* effect = Seat(sitNo).winnerEffect.Get()) {
        effect->SetActive(true);
        co_await Seconds(seconds);
        effect->SetActive(false);
    }
}

// Twos on a row of their own below the others, each row with its total.
void CusController::RevealCard(const CusPlayer& loser, double stakeVal, double loseCusVal) {
    const rules::Cards& cards = loser.hand.cards;
    if (cards.empty())
        return;
    const int twos = int(std::ranges::count_if(cards, IsTwo));
    const int others = int(cards.size()) - twos;
    CusSeat& seat = Seat(loser.sit);
    PosCardRm& open = *seat.posOpen;
    PosCardRm& row = *seat.posCard;
    const Sequence seq = NewSequence();
    const int columns = twos == 0 ? others : std::max(twos, others);
    const double step = std::min(ColumnStep, LongestRow / std::max(1, columns - 1));
    int twoColumn = 0, otherColumn = 0;
    for (auto card = cards.rbegin(); card != cards.rend() && !row.Empty(); ++card) {
        Cardrm* piece = row.TopCard();
        piece->SetValue(*card);
        piece->ShowFrontFace();
        const bool two = IsTwo(*card);
        const double dy = twos == 0 ? 0 : two ? TwosRow : OthersRow;
        int& column = two ? twoColumn : otherColumn;
        open.OpenCardCus(seq, piece, open.Count(),
                         {open.Position() + Vec(column++ * step, dy), FaceUp, Uniform(OpenScale)},
                         OpenSeconds);
    }
    row.SetCardCount(false);
    open.SetProperty("columns", columns);
    open.SetProperty("step", step * PixelsPerUnit);
    seq.OnComplete(Guard([this, &open, twos, others, stakeVal, loseCusVal] {
        open.SetBackground(true);
        const float y0 = twos > 0 ? float(OthersRow) : 0, y1 = twos > 0 ? float(TwosRow) : 0;
        open.SetSummary(true, -others * stakeVal, y0, -twos * loseCusVal, y1,
                        others > 0 ? Format("{0} X {1}", others, Util::FormatChip(stakeVal)) : QString(),
                        twos > 0 ? Format("{0} X {1}", twos, Util::FormatChip(loseCusVal)) : QString());
    }));
}

void CusController::OpenWinner(const CusPlayer& winner, double value) {
    PosCardRm& open = *Seat(winner.sit).posOpen;
    const Sequence seq = NewSequence();
    int columns = 0;
    for (auto two = winner.hand.twos.rbegin(); two != winner.hand.twos.rend(); ++two) {
        Cardrm* card = deck->Draw(*two);
        if (!card)
            continue;
        open.GetCard(card);
        open.OpenCardCus(seq, card, columns,
                         {open.Position() + Vec(columns * ColumnStep, 0), FaceUp, Uniform(OpenScale)},
                         OpenSeconds);
        ++columns;
    }
    seq.OnComplete(Guard([&open, value, columns] { open.SetSummary(true, value * columns); }));
}

void CusController::WinChip(const CusPlayer& from, const CusPlayer& to, double value, EnumStat stat,
                            int count) {
    chipFlights->Pay(*Seat(from.sit).posChip, seats->Seat(to.sit), value, to.inHand, stat, count);
}

void CusController::DrawAndWinChip(const CusPlayer& loser, const CusPlayer& winner) {
    Player& seat = seats->Seat(loser.sit);
    seat.SetStat(EnumStat::NONE);
    seats->SetStat(winner.sit, EnumStat::NONE);
    PosChip& stack = *Seat(loser.sit).posChip;
    chipFlights->Stake(seat, stack, loser.endValue, loser.inHand, {.count = PaymentChips})
        .OnComplete(Guard([this, &stack, value = loser.endValue, sitNo = winner.sit, inHand = winner.inHand] {
            chipFlights->Pay(stack, seats->Seat(sitNo), value, inHand, EnumStat::WIN, PaymentChips);
        }));
}

void CusController::HandleWin(const Win& win) {
    paying.Stop();
    paying = Start(PayOut(*this, win));
}

Routine CusController::PayOut(CusController& table, Win win) {
    Player& winner = table.seats->Seat(win.winner.sit);
    table.finalStacks.fill(-1);
    table.finalStacks[win.winner.sit] = win.losers.empty() ? win.winner.inHand : win.losers.back().winValue;
    for (const CusPlayer& loser : win.losers)
        table.finalStacks[loser.sit] = loser.inHand;
    table.chipFlights->Pay(*table.Seat(win.winner.sit).posChip, winner, win.stake, win.winner.inHand,
                           EnumStat::RETURN, PaymentChips);
    co_await Seconds(0.5);
    for (std::size_t index = 0; index < win.losers.size(); ++index) {
        const CusPlayer& loser = win.losers[index];
        table.winValues[loser.sit] = -win.losses[index];
        Player& seat = table.seats->Seat(loser.sit);
        seat.SetStat(EnumStat::NONE);
        winner.SetStat(EnumStat::NONE);
        PosChip& stack = *table.Seat(loser.sit).posChip;
        const double carried = loser.endValue;
        const double winnerStack = loser.winValue;
        table.chipFlights
            ->Stake(seat, stack, std::max(0.0, carried - stack.CurrentValue()), loser.inHand,
                    {.count = PaymentChips})
            .OnComplete(table.Guard([&table, &stack, &winner, carried, winnerStack] {
                table.chipFlights->Pay(stack, winner, carried, winnerStack, EnumStat::WIN, PaymentChips);
            }));
        co_await Seconds(1);
    }
    table.winValues[win.winner.sit] = win.gain;
}

void CusController::HandleFinish() {
    for (const int sitNo : sitAvailable) {
        PosCardRm& open = *Seat(sitNo).posOpen;
        open.SetSummary(false);
        open.MoveAllTo(*deck->posShuffleCenter);
        if (winValues[sitNo] != 0)
            seats->Seat(sitNo).SetValue(winValues[sitNo], ValueSeconds, ValueSeconds, true);
        // Whatever flight is still on its way, the labels end where the room says.
        if (finalStacks[sitNo] >= 0 && seats->Seat(sitNo).HasPlayer())
            seats->Seat(sitNo).SetInHand(finalStacks[sitNo]);
    }
    finalStacks.fill(-1);
}

} // namespace games::cus
