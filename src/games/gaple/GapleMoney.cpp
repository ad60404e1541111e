/*
 * Plays a round's payments as chip flights with their status texts. DrawChip brings a stake from a
 * seat onto its own stack; from there GatherPot draws the stacks into the pot, or Win sends chips
 * on to another seat. The legs are chained by completion callbacks with short pauses, so a second
 * leg starts only when the first has filled the stack. Amounts come from the messages, and only
 * the split among tied winners is worked out on this side.
 */
#include "games/gaple/GapleMoney.h"

#include "app/util/Util.h"
#include "table/objects/pieces/PosGaple.h"

namespace games {

using gaple::GapleSit;
using Util::FormatChip;

namespace {
constexpr int ChipsPerVipPass = 5;
// The pot shows more chips than a seat's stake, as it holds them all.
constexpr int PotMaxChip = 20;
constexpr double ValueSeconds = 3;
constexpr double RowFadeSeconds = 0.1;
// How far from its centre a stake's chips land, and how far across the pot the gathered chips lie.
constexpr double StakeScatter = 0.3;
constexpr double PotReachX = 0.7;
constexpr double PotReachY = 0.2;
// A payment's chips rise from their stack for this long before they make for the seat.
constexpr double HopSeconds = 0.5;
} // namespace

std::vector<Ref<PosChip>> GapleMoney::SeatStacks() const {
    std::vector<Ref<PosChip>> stacks;
    for (const int sitNo : gaple::sitAvailable)
        stacks.push_back(layout->Seat(sitNo).posChip);
    return stacks;
}

// From a seat onto its stack.
Sequence GapleMoney::DrawChip(int sitNo, double value, double inHand, int count) {
    GapleSeat& seat = layout->Seat(sitNo);
    Player& player = seat.GetPlayer();
    seat.posChip->ResetValue();
    player.SetValue(-value, ValueSeconds, ValueSeconds, true);
    FadeRow(*seat.posOpen, false, RowFadeSeconds);
    Audio::PlayOneShot(EnumSound::win);
    // The seat belongs to the layout, so the captured reference still holds when the last chip
    // lands and the open row comes back.
    const auto restoreRow = [&seat] { FadeRow(*seat.posOpen, true, RowFadeSeconds); };
    return flights->Stake(player, *seat.posChip, value, inHand,
                          {.count = count, .scatter = StakeScatter, .onLastChip = restoreRow});
}

Sequence GapleMoney::Win(PosChip& source, int sitNo, double win, double inHand, EnumStat stat, int count) {
    constexpr double statSeconds = 4;
    Player& player = seats->Seat(sitNo);
    PosCard& openRow = *layout->Seat(sitNo).posOpen;
    // Set ahead of Pay, so that it already holds for the flight started there.
    flights->effectOnFirstLanding = true;
    const Sequence flight = flights->Pay(source, player, win, inHand, EnumStat::NONE, count);
    flight.InsertCallback(HopSeconds, [&openRow] { FadeRow(openRow, false, RowFadeSeconds); });
    // The winner's id is taken now, at the start of the flight, to be compared on landing.
    flight.OnComplete([=, &player, &openRow, winner = player.ConId()] {
        FadeRow(openRow, true, RowFadeSeconds);
        // Someone else may have the seat by now, and must not be shown another player's win. The
        // row was faded back in before this test, since it belongs to the seat and not to the
        // player.
        if (!player.Holds(winner))
            return;
        // The status first: set after the amount, it would hide the amount before it was ever seen.
        player.SetStat(stat, {}, {}, statSeconds);
        player.SetValue(win, ValueSeconds, ValueSeconds, true);
    });
    return flight;
}

void GapleMoney::DrawPot(const gaple::Pot& pot) {
    constexpr double beforeGathering = 1;
    if (pot.payments.empty())
        return;
    // This is the ante of the last record, not the sum; the total is announced once the chips are
    // gathered.
    layout->dealer->ShowHideText("POT " + FormatChip(pot.payments.back().endValue));
    Sequence last;
    for (const ChipData& payment : pot.payments) {
        seats->Seat(payment.sitNo).SetInHand(payment.inHand);
        // Each pass overwrites the handle. All flights start here with the same chip count, so the
        // end of the last one serves as the signal to gather.
        last = DrawChip(payment.sitNo, payment.endValue, payment.inHand, ChipsPerPayment);
    }
    // The fee is the difference of the two sums: 400 paid and 380 after the fee announce a fee of
    // 20.
    const QString total =
        Format("TOTAL POT ${0}\nDEALER FEEE ${1}", FormatChip(pot.paid), FormatChip(pot.paid - pot.afterFee));
    // The text and the value are captured as copies, because the pot record may be gone when this
    // runs.
    const auto gather = [this, total, value = pot.afterFee] {
        GatherPot(value).OnComplete(
            [this, total] { layout->dealer->ShowHideText(total, Dealer::Announcement); });
    };
    last.OnComplete([this, gather] { After(beforeGathering, gather); });
}

Sequence GapleMoney::GatherPot(double value) {
    posTableChip->SetMaxChip(PotMaxChip);
    return flights->Gather(SeatStacks(), *posTableChip, value, PotReachX, PotReachY);
}

void GapleMoney::InitTableChips(double endValue) {
    if (endValue > 0)
        flights->Lay(*posTableChip, endValue, PotMaxChip, PotReachX, PotReachY);
}

void GapleMoney::PayPass(int sitNo, const gaple::PassPayment& payment) {
    constexpr double statSeconds = 3;
    constexpr double priceSeconds = 5;
    constexpr double beforePaying = 0.5;
    Player& player = seats->Seat(sitNo);
    const QString passes = Format("PLAYER {0} PASS", GapleSit(sitNo));
    layout->ZapSeat(sitNo);
    // A free pass ends here. It names no receiver, so toSit is still 0 and the pay step below
    // would look for a seat that does not exist.
    if (payment.value <= 0) {
        layout->dealer->ShowHideText(passes, Dealer::Sentence);
        player.SetStat(EnumStat::PASS, {}, {}, statSeconds);
        seats->SetSpotLight(sitNo, false);
        return;
    }

    // The second leg, from the payer's stack to the receiver. The capture copies the payment, as
    // the caller's record need not last that long. The payer's spotlight goes off only when the
    // receiver's chips have landed.
    const auto pay = [=, this] {
        Win(*layout->Seat(sitNo).posChip, payment.toSit, payment.value, payment.toInHand, EnumStat::CUSTOM)
            .OnComplete(Guard([this, sitNo] { seats->SetSpotLight(sitNo, false); }));
    };
    const int count = PIO::RoomStatus() == EnumRoomStatus::VIP ? ChipsPerVipPass : ChipsPerPayment;
    DrawChip(sitNo, payment.value, payment.inHand, count).OnComplete([this, pay] {
        After(beforePaying, pay);
    });
    layout->dealer->ShowHideText(passes + " " + FormatChip(-payment.value), priceSeconds);
    player.SetStat(EnumStat::PASS, {}, FormatChip(-payment.value), statSeconds);
}

void GapleMoney::PayPot(const std::vector<WinData>& winDatas) {
    constexpr double effectSeconds = 8;
    if (winDatas.empty())
        return;
    std::vector<int> winners;
    for (const WinData& win : winDatas)
        winners.push_back(win.sit);
    ShowWinnerEffects(winners, effectSeconds);
    // Each winner is announced by the number of the seat, not by its label.
    for (const WinData& win : winDatas) {
        // The amount won shows at once; Win sets the status again, without the amount, when the
        // chips land.
        seats->Seat(win.sit).SetStat(EnumStat::WIN, "$" + FormatChip(win.val));
        Win(*posTableChip, win.sit, win.val, win.ih, EnumStat::WIN);
        layout->dealer->ShowHideText(Format("Player {0} win", win.sit), Dealer::Announcement);
    }
}

// The stakes are taken by value, since the routine waits between losers and outlasts the caller's
// record. For each loser in turn, the stake goes onto the seat's stack and is then split among the
// winners by the matching row of parts.
Routine GapleMoney::StakesCoroutine(gaple::Stakes stakes) {
    constexpr double perLoser = 2;
    constexpr double beforePaying = 1;
    constexpr double statSeconds = 5;
    const std::vector<std::vector<double>> parts = gaple::StakeParts(stakes);
    // Running chip counts of the winners. One with 100 before and parts of 5 and 3 is shown 105,
    // then the room's own final figure, so the count ends on what the room says.
    std::vector<double> inHands;
    for (const GapleStakeData& winner : stakes.winners)
        inHands.push_back(winner.inhandBefore);
    for (std::size_t i = 0; i < stakes.losers.size(); ++i) {
        const GapleStakeData& loser = stakes.losers[i];
        GapleSeat& seat = layout->Seat(loser.sitNo);
        const bool last = i + 1 == stakes.losers.size();
        // Tied winners share each payment, so each is shown its own part and counts up to its own figure.
        for (std::size_t j = 0; j < inHands.size(); ++j)
            inHands[j] = last ? stakes.winners[j].inhandAfter : inHands[j] + parts[i][j];
        // The next pass changes inHands before this one may have been paid out, so the lambda
        // holds its own copies of the figures and the row.
        const auto pay = [=, this, &seat, winners = stakes.winners, row = parts[i]] {
            for (std::size_t j = 0; j < winners.size(); ++j)
                Win(*seat.posChip, winners[j].sitNo, row[j], inHands[j], EnumStat::CUSTOM);
        };
        seat.posOpen->posGaple->SetText2(Format("{0}X{1}", loser.loseValue, FormatChip(stakes.roomStake)));
        layout->ZapSeat(loser.sitNo);
        DrawChip(loser.sitNo, loser.stakeValue, loser.inhandAfter, ChipsPerPayment).OnComplete([this, pay] {
            After(beforePaying, pay);
        });
        seat.GetPlayer().SetStat(EnumStat::CUSTOM, {}, "-" + FormatChip(loser.stakeValue), statSeconds);
        // A fixed time and not the end of the flights, so the payments of two losers may overlap.
        co_await Seconds(perLoser);
    }
}

void GapleMoney::ShowWinnerEffects(const std::vector<int>& sits, double seconds) {
    // Without winners there is no sound either.
    if (sits.empty())
        return;
    for (const int sitNo : sits) {
        seats->Seat(sitNo).playerAchievement->ShowTitle("WINNER");
        layout->Seat(sitNo).winnerEffect->SetActive(true);
    }
    Audio::PlayOneShot(EnumSound::pop);
    Audio::PlayOneShot(EnumSound::confeti);
    // The timer clears the effect at every seat, not just at those listed.
    After(seconds, [this] { HideWinnerEffects(); });
}

void GapleMoney::HideWinnerEffects() {
    for (const int sitNo : gaple::sitAvailable)
        layout->Seat(sitNo).winnerEffect->SetActive(false);
}

void GapleMoney::ChipReset() {
    std::vector<Ref<PosChip>> stacks = SeatStacks();
    // The pot is reset together with the seats' stacks, so no chips of the round stay on the
    // table.
    stacks.push_back(posTableChip);
    flights->Reset(stacks);
    // After the flights, whose landing may have started a next leg.
    StopAllRoutines();
    // Done directly, because the timer that would have hidden them may just have been stopped.
    HideWinnerEffects();
}

} // namespace games
