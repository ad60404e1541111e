// The cards of a Cus game: the shuffle and the deal, the player's own fan, every play laid on the table,
// and the hands opened at the end with their price.

#include "games/cus/CusCards.h"
#include "games/cus/CusRow.h"

#include "app/util/Util.h"

namespace games::cus {

namespace {

using rules::EnumHandRankCus;

constexpr int CardsEach = 13;
// Seconds between the starts of neighbouring cards, multiplied by a card's running index. In a
// deal to four players the last of the 52 cards has index 51 and starts 51 * 0.05 = 2.55 seconds
// after the first.
constexpr double CardDrawDelay = 0.05;
constexpr double DealSeconds = 1;
constexpr double FanSeconds = 0.5;
constexpr double PassNoticeSeconds = 1;
constexpr double BeforePlaySeconds = 0.1;
constexpr double ToTableSeconds = 0.3;
constexpr double RestoreSeconds = 0.5;
constexpr double OpenSeconds = 0.5;
constexpr float OpenScale = 0.5f;
constexpr double ColumnStep = 0.2;
// The widest that an opened row may grow, from its first card's centre to its last, so that a left seat's
// thirteen cards end before the totals of the right seat beside it: laid at the full step they would cover
// them, and what that loser pays could not be read.
constexpr double LongestRow = 1.55;
// The two rows of an opened hand, apart by a card's height. Wider apart, as 0.9, the upper left seat's twos
// would lie over the first cards of the lower left seat's upper row, whose ranks could then not be read, and
// the totals would cover the stakes: the two seats' rows fit between the rails together only this close.
constexpr double TwosRow = -0.3;
constexpr double OthersRow = 0.3;
constexpr double CelebrationSeconds = 5;

// The clip that speaks a kind of play. Kinds with no case of their own fall to the default clip,
// which would include None, but SetTableRank returns on None before it asks.
EnumSound VoiceOf(EnumHandRankCus kind) {
    switch (kind) {
    case EnumHandRankCus::Single: return EnumSound::dsin;
    case EnumHandRankCus::Pair: return EnumSound::dpai;
    case EnumHandRankCus::ThreeOfKind: return EnumSound::dtok;
    case EnumHandRankCus::Straight: return EnumSound::dstr;
    case EnumHandRankCus::Flush: return EnumSound::dfls;
    case EnumHandRankCus::FullHouse: return EnumSound::dful;
    case EnumHandRankCus::FourOfKind: return EnumSound::dfok;
    default: return EnumSound::dstf;
    }
}

// Twos are priced apart from the other cards when a hand is opened, so RevealCard counts and
// places them by this test.
bool IsTwo(const rules::RMCard& card) {
    return card.rank == rules::EnumCardRank::Two;
}

} // namespace

// Every card off the seats and the table. A shuffle cut short leaves cards on its piles, so everything goes
// back; a state in the middle of the player's own game fans the hand again.
void CusCards::Clear() {
    // Both routines stop before any card is moved; one left running would resume after this and
    // move cards again.
    shuffling.Stop();
    revealing.Stop();
    for (const int sitNo : sitAvailable) {
        CusSeat& seat = layout->Seat(sitNo);
        seat.posCard->SetCardCount(false);
        seat.posOpen->SetSummary(false);
        seat.posOpen->SetBackground(false);
        seat.posCard->MoveAllTo(*layout->deck->posShuffleCenter);
        seat.posOpen->MoveAllTo(*layout->deck->posShuffleCenter);
    }
    for (const Ref<PosCardRm>& pile : layout->posTableCards)
        pile->MoveAllTo(*layout->deck->posShuffleCenter);
    layout->deck->CollectAll();
    // None also forgets lastRank, so the first play after this is announced even if it is of the
    // same kind as the last one before.
    SetTableRank(rules::EnumHandRankCus::None);
    turnTarget.ResetTargets();
}

// A shuffle or a reveal that is still on its way would take cards from a deal.
void CusCards::CollectAll() {
    shuffling.Stop();
    revealing.Stop();
    layout->deck->CollectAll();
}

// Seats in WAIT keep that status, the others go back to NONE. An empty `info` shows no notice.
// Unlike Clear, this leaves turnTarget as it is.
void CusCards::ResetTableCards(const QString& info) {
    for (const int sitNo : sitAvailable)
        if (seats->Seat(sitNo).CurStat() != EnumStat::WAIT)
            seats->SetStat(sitNo, EnumStat::NONE);
    SetTableRank(rules::EnumHandRankCus::None);
    for (const Ref<PosCardRm>& pile : layout->posTableCards) {
        // The grey is lifted through the pile, so this has to come before the move, while the
        // cards still belong to it.
        pile->SetDisabled({}, false, 1, true, false, false, 0);
        pile->MoveAllTo(*layout->deck->posShuffleCenter);
    }
    if (!info.isEmpty())
        layout->dealer->ShowHideText(info, Dealer::Sentence);
}

void CusCards::Shuffle(bool newRound) {
    shuffling.Stop();
    shuffling = Start(ShuffleCoroutine(newRound));
}

// The routine stops the reveal but not `shuffling`, which may be this very routine; Shuffle stops
// the earlier one before it starts a new one. `dealing` is a local of the coroutine, so the hold
// lasts over both waits until the routine ends.
Routine CusCards::ShuffleCoroutine(bool newRound) {
    const DealHold dealing(*layout);
    handsOpen = false;
    revealing.Stop();
    betController->HideBet(true);
    seats->SetStat(SeatRing::All, EnumStat::NONE);
    turnTarget.ResetTargets();
    layout->MoveChipDealer(0);
    if (newRound)
        Audio::Play(EnumSound::take);
    CardDeck& deck = *layout->deck;
    // The own fan a frame before the rest.
    deck.PickUp(*layout->posTurn);
    co_await NextFrame();
    for (PosCardRm* pile : layout->posTableCards)
        deck.PickUp(*pile);
    for (const int sitNo : sitAvailable) {
        CusSeat& seat = layout->Seat(sitNo);
        seat.winnerEffect->SetActive(false);
        seat.posOpen->SetBackground(false);
        seat.posOpen->SetSummary(false);
        deck.PickUp(*seat.posOpen);
    }
    for (const int sitNo : sitAvailable) {
        CusSeat& seat = layout->Seat(sitNo);
        seat.posCard->SetCardCount(false);
        deck.PickUp(*seat.posCard);
    }
    // The riffle is awaited last, after the fan, the table piles, the opened hands and the seats'
    // rows have all been handed to PickUp.
    co_await deck.Shuffle(newRound, true);
}

// Thirteen cards to each, round the table in the order of play; the player's own are fanned once they are
// known.
void CusCards::DrawPlayerCards(const std::vector<CusPlayer>& players, OnCallback dealt) {
    // With no players nothing is dealt, and `dealt` is not called.
    if (players.empty())
        return;
    ++layout->DealInProgress;
    const Sequence seq = NewSequence();
    // The outer loop runs over cards and the inner one over players, so each player gets a first
    // card before anyone gets a second. `index` runs on through both loops and spaces the starts
    // evenly. TopCard is asked again for each card, which relies on DealCusCard having taken the
    // one before off the deck.
    for (int card = 0, index = 0; card < CardsEach; ++card)
        for (const CusPlayer& player : players)
            DealCusCard(*layout->Seat(player.sit).posCard, seq, layout->deck->TopCard(), DealSeconds,
                        CardDrawDelay * index++, false);
    seq.OnComplete(Guard([this, dealt] {
        for (const int sitNo : sitAvailable)
            layout->Seat(sitNo).posCard->SetCardCount(true);
        // Held at zero, so that a deal finishing after the count was already cleared cannot make
        // it negative.
        layout->DealInProgress = std::max(0, layout->DealInProgress - 1);
        core::Call(dealt);
    }));
}

// Sorts the hand in the record itself and clears its selection, writes the sorted values onto the
// pieces of the seat's row, then moves those pieces to the fan one after another. The record is
// changed even when the method returns early because the row is short.
void CusCards::FanHand(CusPlayer& user, OnCallback done) {
    PosCardRm& row = *layout->Seat(user.sit).posCard;
    user.hand.selected.clear();
    user.hand.cards = rules::CardUtilRm::Sort(user.hand.cards, betController->cardSort);
    const int count = int(user.hand.cards.size());
    // The loop below reads CardList[index] for every card of the hand, so a row with fewer pieces
    // is left alone and `done` runs at once.
    if (row.Count() < count)
        return core::Call(done);
    ++layout->DealInProgress;
    for (int index = 0; index < count; ++index)
        row.CardList[index]->SetValue(user.hand.cards[index]);
    row.SetCardCount(false);
    const Sequence seq = NewSequence();
    // Odd and even hands have separate sets of places. GetIndex13 gives the first place for this
    // number of cards, and the rest follow it one by one.
    const auto& places =
        count % 2 == 1 ? layout->posTurn->turnOddTransform : layout->posTurn->turnEvenTransform;
    for (int order = 0; order < count && !row.Empty(); ++order) {
        Cardrm* card = row.TopCard();
        card->ShowFrontFace();
        FanCusCard(*layout->posTurn, seq, card, order, places[Util::GetIndex13(count) + order], FanSeconds,
                   CardDrawDelay * order);
    }
    // The panel is shown while the fan still counts as a deal in progress, and `done` runs last,
    // when the cards can already be picked.
    seq.OnStart([] { Audio::PlayOneShot(EnumSound::open); }).OnComplete(Guard([this, done] {
        betController->ShowBet();
        layout->DealInProgress = std::max(0, layout->DealInProgress - 1);
        core::Call(done);
    }));
}

void CusCards::DrawPlayerCard(const rules::Cards& cards, OnCallback done, bool open) {
    if (cards.empty())
        return core::Call(done);
    ++layout->DealInProgress;
    handsOpen = open;
    const Sequence seq = NewSequence();
    // A card whose seat is not in the layout is skipped without using up an index: of three cards
    // with the second skipped, the others start at 0 and 0.05 seconds. An empty deck ends the deal
    // early, and the cards dealt so far still complete as usual.
    for (int index = 0; const rules::RMCard& value : cards) {
        if (!layout->HasSeat(value.sit))
            continue;
        Cardrm* card = layout->deck->TopCard();
        if (!card)
            break;
        card->SetValue(value);
        if (open)
            card->ShowFrontFace();
        DealCusCard(*layout->Seat(value.sit).posCard, seq, card, DealSeconds, CardDrawDelay * index++, open);
    }
    seq.OnComplete(Guard([this, done, open] {
        for (const int sitNo : sitAvailable)
            layout->Seat(sitNo).posCard->SetCardCount(!open);
        layout->DealInProgress = std::max(0, layout->DealInProgress - 1);
        core::Call(done);
    }));
}

// As many as the row has.
std::vector<Cardrm*> CusCards::TopCardsShowing(int sitNo, const rules::Cards& played) const {
    std::vector<Cardrm*> cards;
    PosCardRm& row = *layout->Seat(sitNo).posCard;
    // The pieces stay on the row here, so the size of `cards` is also the index of the next piece:
    // the third value goes onto CardList[2]. Whatever value a piece had is overwritten.
    for (const rules::RMCard& value : played)
        if (Cardrm* card = row.Count() > int(cards.size()) ? row.CardList[cards.size()].Get() : nullptr) {
            card->SetValue(value);
            card->ShowFrontFace();
            cards.push_back(card);
        }
    return cards;
}

void CusCards::ShowPass(int sitNo) {
    Audio::PlayOneShot(EnumSound::dpass);
    Audio::PlayOneShot(EnumSound::check);
    layout->dealer->ShowHideText(Format("Player {0} PASS ", sitNo), PassNoticeSeconds);
    // The notice goes after PassNoticeSeconds, but this status stays until PlayCards has a play on
    // the table, or a reset or shuffle sets the seats back to NONE.
    seats->SetStat(sitNo, EnumStat::PASS);
}

// The latest play goes greyed to the first pile, and this one onto the second.
void CusCards::PlayCards(CusPlayer& player, std::vector<Cardrm*> cards, OnCallback done) {
    layout->MoveChipDealer(player.sit);
    PosCardRm& previous = *layout->posTableCards[0];
    previous.SetDisabled({}, false, 1, true, false, false, 0);
    previous.MoveAllTo(*layout->deck->posShuffleCenter);
    // Copied first, because laying the cards on the other pile changes the CardList that is being
    // read.
    std::vector<Cardrm*> latest;
    for (Cardrm* card : layout->posTableCards[1]->CardList)
        latest.push_back(card);
    LayOnTable(0, latest, true, ToTableSeconds, NewSequence());
    // The cards, their kind and the seat are copied out here because the callbacks run later, when
    // the caller's record may have changed or gone.
    rules::Cards played = player.hand.selected;
    const EnumHandRankCus kind = rules::CusEvaluator::GetHandRank(played);
    const int sitNo = player.sit;
    After(BeforePlaySeconds, [this, cards, played, kind, sitNo, done] {
        Audio::PlayOneShot(EnumSound::open);
        for (Cardrm* card : cards)
            card->SetColor(Qt::white, 0.5);
        if (PIO::userSitNo == sitNo)
            betController->SetHandRank(false, {});
        const Sequence seq = NewSequence();
        LayOnTable(1, cards, false, ToTableSeconds, seq);
        seq.OnComplete(Guard([this, played, kind, sitNo, done] {
            Audio::PlayOneShot(EnumSound::open);
            SetTableRank(kind);
            // The target changes only now, about 0.1 + 0.3 seconds after the call; until then
            // turnTarget holds the play before. `done` comes after it, so whatever it starts is
            // judged against the new play.
            turnTarget.SetTargets(played);
            for (const int seat : sitAvailable)
                if (seats->Seat(seat).CurStat() != EnumStat::WAIT)
                    seats->SetStat(seat, EnumStat::NONE);
            layout->Seat(sitNo).posCard->SetCardCount(!handsOpen);
            // A face-up row has lost the cards just played, so it is laid out again; a face-down
            // row only needs its count.
            if (handsOpen)
                LayOpenCus(*layout->Seat(sitNo).posCard, {}, ToTableSeconds);
            core::Call(done);
        }));
    });
}

// TableSlot needs the size of the play as well as the card's index, so all the cards of a play
// have to come in one call.
void CusCards::LayOnTable(int pile, std::vector<Cardrm*> cards, bool disabled, double seconds,
                          const Sequence& seq) {
    const int count = int(cards.size());
    for (int index = 0; index < count; ++index)
        PlayCusCard(*layout->posTableCards[pile], seq, cards[index], index,
                    layout->TableSlot(pile, count, index), disabled, seconds);
}

// Announces the kind of the play on the table. A pair on a pair is silent and changes nothing; a
// straight on a straight is spoken again, but its label stays and no notice appears; a flush on a
// straight is spoken, labelled and noticed. None takes the label off without a sound.
void CusCards::SetTableRank(EnumHandRankCus handRank) {
    if (handRank == EnumHandRankCus::None) {
        layout->posTableCards[1]->SetRankResult(rules::EnumHandRank::None, {});
        lastRank = handRank;
        return;
    }
    const bool repeats = handRank == lastRank;
    if (!repeats || (handRank != EnumHandRankCus::Single && handRank != EnumHandRankCus::Pair))
        Audio::PlayOneShot(VoiceOf(handRank));
    if (repeats)
        return;
    const QString name = KindName(handRank).toUpper();
    layout->posTableCards[1]->SetRankResult(rules::EnumHandRank::None, name);
    layout->dealer->ShowHideText(name, Dealer::Sentence);
    Audio::PlayOneShot(EnumSound::success);
    lastRank = handRank;
}

void CusCards::RestoreOwnTurn() {
    if (!PIO::userHasTurn || !IsSeated())
        return;
    RestoreTurn(*layout->posTurn, *layout->Seat(PIO::userSitNo).posCard, 0, {});
}

void CusCards::RestoreTurn(PosCardRm& source, PosCardRm& target, double delay, OnCallback done) {
    if (source.Empty())
        return core::Call(done);
    ++layout->DealInProgress;
    const Sequence seq = NewSequence();
    // The loop ends when TopCard finds `source` empty, so ReturnCusCard has to take each card off
    // it. All the cards get the same delay and travel together.
    while (Cardrm* card = source.TopCard()) {
        card->ResetCard(card->idx, true, EnumOrderLayer::CardTable);
        ReturnCusCard(target, seq, card, RestoreSeconds, delay);
    }
    seq.OnComplete(Guard([this, done] {
        layout->DealInProgress = std::max(0, layout->DealInProgress - 1);
        core::Call(done);
    }));
}

// `open` is taken by value because the routine outlives the call to Reveal, whose reference may be
// gone after the first wait, and because the losers' cards are sorted in place.
Routine CusCards::RevealCoroutine(CusCards& table, Open open) {
    table.seats->StopTimer(SeatRing::All);
    table.betController->HideBet(true);
    // RevealCard takes its pieces from the seat's row, so the player's own fan has to go back
    // there before the hands are opened.
    table.RestoreOwnTurn();
    if (PosCardRm& row = *table.layout->Seat(open.winner.sit).posCard; !row.Empty()) {
        row.MoveAllTo(*table.layout->deck->posShuffleCenter);
        co_await Seconds(0.5);
    }
    table.ResetTableCards("GAME FINISH");
    Audio::PlayOneShot(EnumSound::deadend);
    table.layout->MoveChipDealer(0);
    co_await Seconds(1.5);
    for (CusPlayer& loser : open.losers) {
        // RevealCard walks the hand from its end, so the screen order is the reverse of this sort.
        // Values 4, 9 and 12 at seat 2 are sorted 4, 9, 12 and fill the columns as 12, 9, 4; at
        // seat 3 they fill them as 4, 9, 12.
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

Routine CusCards::ShowWinnerEffects(int sitNo, double seconds) {
    Audio::PlayOneShot(EnumSound::pop);
    Audio::PlayOneShot(EnumSound::confeti);
    if (Node* effect = layout->Seat(sitNo).winnerEffect.Get()) {
        seats->Seat(sitNo).playerAchievement->ShowTitle("WINNER");
        effect->SetActive(true);
        // A reveal stopped during this wait does not reach the line that switches the effect off;
        // ShuffleCoroutine does that for every seat.
        co_await Seconds(seconds);
        effect->SetActive(false);
    }
}

// Twos on a row of their own below the others, each row with its total.
void CusCards::RevealCard(const CusPlayer& loser, double stakeVal, double loseCusVal) {
    const rules::Cards& cards = loser.hand.cards;
    if (cards.empty())
        return;
    const int twos = int(std::ranges::count_if(cards, IsTwo));
    const int others = int(cards.size()) - twos;
    CusSeat& seat = layout->Seat(loser.sit);
    PosCardRm& open = *seat.posOpen;
    PosCardRm& row = *seat.posCard;
    const Sequence seq = NewSequence();
    const int columns = twos == 0 ? others : std::max(twos, others);
    // The full step holds up to eight columns, since 1.55 / 7 is about 0.22. Thirteen columns
    // close up to 1.55 / 12, about 0.13. The inner max avoids a division by zero when there is a
    // single column.
    const double step = std::min(ColumnStep, LongestRow / std::max(1, columns - 1));
    int twoColumn = 0, otherColumn = 0;
    for (auto card = cards.rbegin(); card != cards.rend() && !row.Empty(); ++card) {
        Cardrm* piece = row.TopCard();
        piece->SetValue(*card);
        piece->ShowFrontFace();
        const bool two = IsTwo(*card);
        const double dy = twos == 0 ? 0 : two ? TwosRow : OthersRow;
        // A reference, so that the increment below advances only the row this card goes to, and
        // both rows start at column 0.
        int& column = two ? twoColumn : otherColumn;
        OpenCusCard(open, seq, piece, open.Count(),
                    {open.Position() + Vec(column++ * step, dy), FaceUp, Uniform(OpenScale)}, OpenSeconds);
    }
    row.SetCardCount(false);
    open.SetProperty("columns", columns);
    open.SetProperty("step", step * PixelsPerUnit);
    seq.OnComplete(Guard([this, &open, twos, others, stakeVal, loseCusVal] {
        open.SetBackground(true);
        const float y0 = twos > 0 ? float(OthersRow) : 0, y1 = twos > 0 ? float(TwosRow) : 0;
        // Losses are shown as negative amounts. With nine others at a stake of 100 and two twos at
        // 500, the upper row reads -900 and the lower -1000. A group with no cards gets an empty
        // caption, and without twos the only row lies at height 0.
        open.SetSummary(true, -others * stakeVal, y0, -twos * loseCusVal, y1,
                        others > 0 ? Format("{0} X {1}", others, Util::FormatChip(stakeVal)) : QString(),
                        twos > 0 ? Format("{0} X {1}", twos, Util::FormatChip(loseCusVal)) : QString());
    }));
}

void CusCards::OpenWinner(const CusPlayer& winner, double value) {
    PosCardRm& open = *layout->Seat(winner.sit).posOpen;
    const Sequence seq = NewSequence();
    int columns = 0;
    for (auto two = winner.hand.twos.rbegin(); two != winner.hand.twos.rend(); ++two) {
        // The winner's row went back to the deck at the start of the reveal, so the twos are drawn
        // from there by value. One that the deck does not give is skipped and not counted: with
        // two of three drawn at a value of 500, the total is 1000.
        Cardrm* card = layout->deck->Draw(*two);
        if (!card)
            continue;
        open.GetCard(card);
        // Four twos span only 3 * 0.2 = 0.6, well under LongestRow, so the full step serves here.
        OpenCusCard(open, seq, card, columns,
                    {open.Position() + Vec(columns * ColumnStep, 0), FaceUp, Uniform(OpenScale)},
                    OpenSeconds);
        ++columns;
    }
    seq.OnComplete(Guard([&open, value, columns] { open.SetSummary(true, value * columns); }));
}

void CusCards::Reveal(const Open& open) {
    revealing.Stop();
    revealing = Start(RevealCoroutine(*this, open));
}

void CusCards::GatherOpened() {
    for (const int sitNo : sitAvailable) {
        PosCardRm& open = *layout->Seat(sitNo).posOpen;
        open.SetSummary(false);
        open.MoveAllTo(*layout->deck->posShuffleCenter);
    }
}

} // namespace games::cus
