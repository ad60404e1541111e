// From the end of one game to the player's hand: the countdown, the resets, the shuffle, the blinds and the
// deal.

#include "app/localization/SingletonLanguange.h"
#include "app/util/Util.h"
#include "games/cus/CusController.h"
#include "table/base/OwnSeat.h"
#include "table/objects/scenery/Connection.h"

namespace games::cus {

namespace {

constexpr int CardsEach = 13;
constexpr double CardDrawDelay = 0.05;
constexpr double DealSeconds = 1;
constexpr double FanSeconds = 0.5;
constexpr int BlindChips = 3;

} // namespace

void CusController::ClearTable() {
    offlinePlayer = nullptr;
    shuffling.Stop();
    revealing.Stop();
    paying.Stop();
    seats->StopTimer(SeatRing::All);
    ChipReset();
    for (const int sitNo : sitAvailable) {
        CusSeat& seat = Seat(sitNo);
        seat.posCard->SetCardCount(false);
        seat.posOpen->SetSummary(false);
        seat.posOpen->SetBackground(false);
        seat.posCard->MoveAllTo(*deck->posShuffleCenter);
        seat.posOpen->MoveAllTo(*deck->posShuffleCenter);
    }
    for (const Ref<PosCardRm>& pile : posTableCards)
        pile->MoveAllTo(*deck->posShuffleCenter);
    // A shuffle cut short leaves cards on its piles, so everything goes back; a state in the middle of the
    // player's own game fans the hand again (HandleInit).
    deck->CollectAll();
    SetTableRank(rules::EnumHandRankCus::None);
    turnTarget.ResetTargets();
}

void CusController::HandleCount(const Count& count) {
    if (!count.counting)
        return dealer->StopCountDown(count.text);
    if (!EnterRound(CusState::Count))
        return;
    const QString caption = count.text.isEmpty() ? SingletonLanguange::Get("Generic035") : count.text;
    seats->StopTickSound();
    dealer->ShowHideText("GAME RESET", Dealer::Sentence);
    tableLogo->StartCountdown(count.seconds, caption, true);
    Shuffle(false);
    ChipReset();
    for (const int sitNo : sitAvailable)
        if (seats->Seat(sitNo).CurStat() != EnumStat::WAIT)
            seats->SetStat(sitNo, EnumStat::NONE);
}

void CusController::HandleReset(bool newRound, bool waiting) {
    if (myPlayer) {
        myPlayer.reset();
        betController->ResetBet();
    }
    ResetTableCards({});
    winValues = {};
    PingData::Get().Set(0);
    const QString key = waiting ? "Generic045" : newRound ? "Generic036" : "Generic037";
    dealer->ShowHideText(SingletonLanguange::Get(key), waiting ? 0 : Dealer::Sentence);
    if (newRound)
        tableLogo->StopCountDown();
    if (waiting)
        OwnSeat::SetInRound(false);
    ChipReset();
    Shuffle(newRound);
}

void CusController::ResetTableCards(const QString& info) {
    for (const int sitNo : sitAvailable)
        if (seats->Seat(sitNo).CurStat() != EnumStat::WAIT)
            seats->SetStat(sitNo, EnumStat::NONE);
    SetTableRank(rules::EnumHandRankCus::None);
    for (const Ref<PosCardRm>& pile : posTableCards) {
        pile->SetDisabled({}, false, 1, true, false, false, 0);
        pile->MoveAllTo(*deck->posShuffleCenter);
    }
    if (!info.isEmpty())
        dealer->ShowHideText(info, Dealer::Sentence);
}

void CusController::Shuffle(bool newRound) {
    shuffling.Stop();
    shuffling = Start(ShuffleCoroutine(newRound));
}

Routine CusController::ShuffleCoroutine(bool newRound) {
    const DealHold dealing(*this);
    handsOpen = false;
    revealing.Stop();
    betController->HideBet(true);
    seats->SetStat(SeatRing::All, EnumStat::NONE);
    turnTarget.ResetTargets();
    MoveChipDealer(0);
    if (newRound)
        Audio::Play(EnumSound::take);
    std::vector<Ref<PosCardRm>> rows{posTurn, posTableCards[0], posTableCards[1]};
    for (const int sitNo : sitAvailable) {
        CusSeat& seat = Seat(sitNo);
        seat.winnerEffect->SetActive(false);
        seat.posOpen->SetBackground(false);
        seat.posOpen->SetSummary(false);
        seat.posCard->SetCardCount(false);
        rows.push_back(seat.posOpen);
        rows.push_back(seat.posCard);
    }
    Routine shuffle = deck->Shuffle(std::move(rows), newRound);
    co_await shuffle;
}

void CusController::HandleBlindNCard(const Blinds& blinds) {
    // A shuffle or a reveal that is still on its way would take cards from the deal.
    shuffling.Stop();
    revealing.Stop();
    paying.Stop();
    deck->CollectAll();
    dealer->ShowHideText("BLIND " + Util::FormatChip(blinds.blind), Dealer::Sentence);
    for (const CusPlayer& player : blinds.players)
        seats->Seat(player.sit).SetValue(-player.endValue, 3, 3, true);
    const Sequence last = DrawBlinds(blinds.players);
    if (!last.IsActive())
        return;
    last.OnComplete(Guard([this, players = blinds.players] { DrawPlayerCards(players); }));
}

Sequence CusController::DrawBlinds(const std::vector<CusPlayer>& players) {
    Audio::PlayOneShot(EnumSound::blind);
    Sequence last;
    for (const CusPlayer& player : players)
        last = chipFlights->Stake(seats->Seat(player.sit), *Seat(player.sit).posChip, player.endValue,
                                  player.inHand, {.count = BlindChips});
    return last;
}

// Thirteen cards to each, round the table in the order of play; the player's own are fanned once they are
// known.
void CusController::DrawPlayerCards(const std::vector<CusPlayer>& players) {
    if (players.empty())
        return;
    ++DealInProgress;
    const Sequence seq = NewSequence();
    for (int card = 0, index = 0; card < CardsEach; ++card)
        for (const CusPlayer& player : players)
            Seat(player.sit)
                .posCard->DrawPlayerCardCus(seq, deck->TopCard(), DealSeconds, CardDrawDelay * index++,
                                            false);
    seq.OnComplete(Guard([this] {
        for (const int sitNo : sitAvailable)
            Seat(sitNo).posCard->SetCardCount(true);
        DealInProgress = std::max(0, DealInProgress - 1);
        if (myPlayer)
            DrawPlayerTurn();
    }));
}

void CusController::HandlePlayerCard(CusPlayer player) {
    if (!IsUser(player.conId))
        return;
    myPlayer = std::move(player);
    OwnSeat::SetInRound(true);
}

void CusController::DrawPlayerTurn() {
    DrawPlayerTurn(*myPlayer, {});
}

void CusController::DrawPlayerTurn(CusPlayer& user, OnCallback done) {
    offlinePlayer = myPlayer && &*myPlayer == &user ? nullptr : &user;
    PosCardRm& row = *Seat(user.sit).posCard;
    user.hand.selected.clear();
    user.hand.cards = rules::CardUtilRm::Sort(user.hand.cards, betController->cardSort);
    const int count = int(user.hand.cards.size());
    if (row.Count() < count)
        return core::Call(done);
    ++DealInProgress;
    for (int index = 0; index < count; ++index)
        row.CardList[index]->SetValue(user.hand.cards[index]);
    row.SetCardCount(false);
    const Sequence seq = NewSequence();
    const auto& places = count % 2 == 1 ? posTurn->turnOddTransform : posTurn->turnEvenTransform;
    for (int order = 0; order < count && !row.Empty(); ++order) {
        Cardrm* card = row.TopCard();
        card->ShowFrontFace();
        posTurn->DrawPlayerTurn(seq, card, order, places[Util::GetIndex13(count) + order], FanSeconds,
                                CardDrawDelay * order);
    }
    seq.OnStart([] { Audio::PlayOneShot(EnumSound::open); }).OnComplete(Guard([this, done] {
        betController->ShowBet();
        DealInProgress = std::max(0, DealInProgress - 1);
        core::Call(done);
    }));
}

} // namespace games::cus
