// The betting half of a round: the blinds, the deals, and each seat's turn and answer.

#include "app/util/Util.h"
#include "games/qiuqiu/QiuQiuController.h"
#include "games/table/OwnSeat.h"

namespace games {

using namespace qiuqiu;

namespace {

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
    room->On("bli", [this](const Message& m) { HandleBlind(ReadBlinds(m)); });
    room->On("add", [this](const Message& m) { HandleCard(ReadDealt(m)); });
    room->On("fld", [this](const Message& m) { HandleFolded(ReadDealt(m)); });
    room->On("bet", [this](const Message& m) { HandleTurn(ReadTurn(m)); });
    room->On("cal", [this](const Message& m) { HandleBet(ReadBet(m, EnumStat::CALL)); });
    room->On("rai", [this](const Message& m) { HandleBet(ReadBet(m, EnumStat::RAISE)); });
    room->On("all", [this](const Message& m) { HandleBet(ReadBet(m, EnumStat::ALLIN)); });
    room->On("chk", [this](const Message& m) { HandleCheck(ReadSeat(m, 0), m.GetString(1)); });
    room->On("fol", [this](const Message& m) { HandleFold(ReadSeat(m, 0), m.GetString(1), m.GetString(2)); });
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
    const auto answer = [&](EnumStat stat, const char* type) {
        seats->SetStat(sit, stat);
        PIO::Send(type);
        return true;
    };
    if (PIO::userCheckOrFold && offer.canCheck)
        return answer(EnumStat::CHECK, "bchk");
    if (PIO::userCheckOrFold)
        return !offer.canFold || answer(EnumStat::FOLD, "bfol");
    if (PIO::userAllIn && offer.canAllIn) {
        OwnSeat::SetAllIn(true);
        return answer(EnumStat::ALLIN, "ball");
    }
    return PIO::userCallAny && offer.canCall && answer(EnumStat::CALL, "bcal");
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
