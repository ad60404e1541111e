// The betting half of a round: the blinds, the deals, and each seat's turn and answer.

#include "app/util/Util.h"
#include "games/qiuqiu/QiuQiuController.h"
#include "protocol/tables/QiuQiu.h"
#include "table/base/OwnSeat.h"

namespace games {

using namespace qiuqiu;

namespace {

namespace wire = protocol::qiuqiu;

constexpr int BlindChips = 2;
constexpr int BetChips = 3;
constexpr int AllInChips = 5;
constexpr double BlindDimSeconds = 0.1;
constexpr double BetDimSeconds = 0.2;

// The player's seat among the records, or 0.
int OwnSit(const std::vector<CardData>& tiles) {
    const auto own = std::ranges::find_if(tiles, IsUser, &CardData::connectId);
    return own == tiles.end() ? 0 : own->sit;
}

std::vector<EnumSound> SoundsOf(EnumStat bet) {
    using enum EnumSound;
    return bet == EnumStat::CALL    ? std::vector{call, dcall}
           : bet == EnumStat::RAISE ? std::vector{EnumSound::raise, draise}
                                    : std::vector{dallin};
}

} // namespace

void QiuQiuController::AddBettingHandlers() {
    room->On(wire::Blinds, [this](const Message& m) { HandleBlind(ReadBlinds(m)); });
    room->On(wire::Deal, [this](const Message& m) { HandleCard(ReadDealt(m)); });
    room->On(wire::Missed, [this](const Message& m) { HandleFolded(ReadDealt(m)); });
    room->On(wire::Turn, [this](const Message& m) { HandleTurn(ReadTurn(m)); });
    room->On(wire::Called, [this](const Message& m) { HandleBet(ReadBet(m, EnumStat::CALL)); });
    room->On(wire::Raised, [this](const Message& m) { HandleBet(ReadBet(m, EnumStat::RAISE)); });
    room->On(wire::WentAllIn, [this](const Message& m) { HandleBet(ReadBet(m, EnumStat::ALLIN)); });
    room->On(wire::Checked, [this](const Message& m) {
        const Fields f(wire::Checked, m);
        HandleCheck(ReadSeat(f), f.String("name"));
    });
    room->On(wire::Folded, [this](const Message& m) {
        const Fields f(wire::Folded, m);
        HandleFold(ReadSeat(f), f.String("conId"), f.String("name"));
    });
}

void QiuQiuController::DimHandDuring(const Sequence& flight, double fadeSeconds) {
    tiles->posTurn->FadeAll(false, fadeSeconds);
    flight.OnComplete(Guard([this, fadeSeconds] { tiles->posTurn->FadeAll(true, fadeSeconds); }));
}

void QiuQiuController::HandleBlind(const std::vector<ChipData>& blinds) {
    for (const ChipData& blind : blinds) {
        seats->Seat(blind.sitNo).SetInHand(blind.inHand);
        const Sequence flight = chips->DrawChip(blind.sitNo, blind.endValue, blind.inHand, BlindChips);
        if (IsUser(blind.id)) {
            OwnSeat::SetAllIn(false);
            OwnSeat::SetInRound(true);
            DimHandDuring(flight, BlindDimSeconds);
        }
    }
    dealer->HideDealerPanel();
    dealer->ShowHideText("Blind $" + Util::FormatChip(blinds.empty() ? 0 : blinds.back().endValue),
                         Dealer::Sentence);
    Audio::PlayOneShot(EnumSound::blind);
}

void QiuQiuController::HandleCard(const std::vector<CardData>& dealt) {
    betController->ResetToggle();
    betController->HideToggle();
    for (const CardData& tile : dealt)
        seats->SetStat(tile.sit, EnumStat::NONE);
    const int ownSit = OwnSit(dealt);
    if (std::exchange(missedRoundStart, false) && ownSit == 0)
        return tiles->Lay(dealt);
    tiles->Deal(dealt, PlaysAt(ownSit) ? ownSit : 0);
}

void QiuQiuController::HandleFolded(const std::vector<CardData>& missed) {
    if (!IsSeated() || PIO::userHasTurn)
        return;
    tiles->DrawFoldedCard(missed, OwnSit(missed), User::Instance && User::Instance->IsVip());
    OwnSeat::SetFolded(true);
}

void QiuQiuController::HandleTurn(const SeatTurn& turn) {
    seats->StopTimer(SeatRing::All);
    seats->StartTimer(turn.sit, turn.offer.milliseconds - room->Latency());
    if (!PIO::userHasTurn)
        return;
    if (!IsUser(turn.connectId)) {
        if (!PIO::userHasAllIn)
            betController->ShowToggle(turn.offer);
        return;
    }
    betController->HideToggle();
    if (AnswerAhead(turn.sit, turn.offer))
        return;
    Audio::PlayOneShot(EnumSound::turn);
    betController->ResetToggle();
    betController->ShowBet(turn.offer);
}

// Carries out the choice made before the turn. False when the player has to choose after all.
bool QiuQiuController::AnswerAhead(int sit, const BetOffer& offer) {
    const auto answer = [&](EnumStat stat, void (*send)()) {
        seats->SetStat(sit, stat);
        send();
        return true;
    };
    if (PIO::userCheckOrFold && offer.canCheck)
        return answer(EnumStat::CHECK, PIO::Send<wire::Check>);
    if (PIO::userCheckOrFold)
        return !offer.canFold || answer(EnumStat::FOLD, PIO::Send<wire::Fold>);
    if (PIO::userAllIn && offer.canAllIn) {
        OwnSeat::SetAllIn(true);
        return answer(EnumStat::ALLIN, PIO::Send<wire::AllIn>);
    }
    return PIO::userCallAny && offer.canCall && answer(EnumStat::CALL, PIO::Send<wire::Call>);
}

void QiuQiuController::HandleBet(const Bet& bet) {
    const bool allIn = bet.stat == EnumStat::ALLIN;
    seats->StopTimer(bet.sit);
    seats->SetStat(bet.sit, bet.stat);
    seats->Seat(bet.sit).SetInHand(bet.inHand);
    dealer->ShowHideText(Format("{0} {1} ${2}", bet.name, bet.stat, Util::FormatChip(bet.amount)),
                         Dealer::Sentence);
    for (const EnumSound sound : SoundsOf(bet.stat))
        Audio::PlayOneShot(sound);

    const Sequence flight = chips->DrawChip(bet.sit, bet.amount, bet.inHand, allIn ? AllInChips : BetChips);
    if (PlaysAt(bet.sit)) {
        OwnSeat::SetAllIn(allIn);
        DimHandDuring(flight, BetDimSeconds);
        betController->HideBet();
    }
}

void QiuQiuController::HandleCheck(int sit, const QString& name) {
    Audio::PlayOneShot(EnumSound::check);
    Audio::PlayOneShot(EnumSound::dcheckk);
    seats->StopTimer(sit);
    seats->SetStat(sit, EnumStat::CHECK);
    dealer->ShowHideText(name + " CHECK", Dealer::Sentence);
    if (PlaysAt(sit))
        betController->HideBet();
}

void QiuQiuController::HandleFold(int sit, const QString& connectId, const QString& name) {
    dealer->ShowHideText(name + " FOLD", Dealer::Sentence);
    seats->SetStat(sit, EnumStat::FOLD);
    seats->StopTimer(sit);
    const bool own = IsUser(connectId) && IsSeated();
    if (own) {
        betController->HideBet();
        betController->HideToggle();
        OwnSeat::SetInRound(false);
    }
    tiles->Fold(sit, own);
}

} // namespace games
