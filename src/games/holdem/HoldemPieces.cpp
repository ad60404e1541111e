/*
 * Moves the cards and chips of a Hold'em table. Card animations are routines that wait between
 * steps, drawing from one deck into the rows of the seats and the board; DealInProgress is raised
 * when one starts and lowered when its main part is done. Chips go from a player to the seat's
 * bet, from the bets to the pot of the round, then perhaps to split stacks, and last to the
 * winners. HoldemChips remembers each round's side pots and which pots were split, so ChipReset
 * has to run before the next hand.
 */
#include "games/holdem/HoldemPieces.h"

#include "app/util/Util.h"

#include <numeric>

namespace games {

using namespace holdem;

namespace {

// The pace of dealing: nine seats with two cards each take 18 steps, 1.8 seconds, before
// AfterDealSeconds starts.
constexpr double CardDrawDelay = 0.1;
constexpr double AfterDealSeconds = 0.5;
constexpr double BoardRestSeconds = 1;
constexpr double OpenSeconds = 1;
constexpr double DimSeconds = 0.2;
constexpr float DimmedAlpha = 0.3f;
// A pot takes the chips of every seat, and shows more of them than a seat's bet.
constexpr int PotMaxChip = 20;
// How far across its pot the chips of a pot lie, gathered or restored with no flight.
constexpr double LaidPotReach = 0.5;
// The bets hop into the pot one by one, the first a step after the gather starts.
constexpr Sweep PotSweep{.height = 0.3, .lead = 0.025, .chipByChip = true};
constexpr double AsideSeconds = 0.3;
constexpr double DealerChipHomeSeconds = 2;
constexpr double DealerChipSeconds = 1.5;
// How far from the bet's centre a seat's chips land, and how long each takes.
constexpr double StakeScatter = 0.2;
constexpr double StakeSeconds = 0.2;

} // namespace

// ---- cards

void HoldemCards::InitCards() {
    // Until this has run there is no dealer's button, and the two methods that place it do
    // nothing.
    deck->InitCards();
    chipDealer = ChipPooler::Get().GetChipDealer(true, PIO::RoomStatus(), node);
    chipDealer->node.SetPosition(tableCenter->Position());
}

void HoldemCards::MoveDealerChip(Vec3 to, double seconds) {
    if (!chipDealer)
        return;
    // The way home takes 2 seconds, so a deal can begin while it still runs. Ending the old move
    // first keeps two tweens from pulling the button to different places.
    chipDealer->node.KillTweens();
    Animate(chipDealer).Move(to, seconds);
}

void HoldemCards::PutDealerChip(int sit) {
    if (!chipDealer)
        return;
    chipDealer->node.KillTweens();
    chipDealer->node.SetPosition(DealerChipPlace(sit));
}

void HoldemCards::CollectAll() {
    // The routines stop first, so that none draws a card while the deck is being collected. A
    // stopped routine never reaches its own decrement, which is why the counter is set to zero by
    // hand, and its callback is not called either.
    StopAllRoutines();
    DealInProgress = 0;
    Restore(*posTableCard);
    for (const TexasSeat* seat : texasSeats)
        Restore(*seat->posCard);
    deck->CollectAll();
}

// Undoes what Open and SetWinner left on a row: the rank label, the background and the greying.
void HoldemCards::Restore(PosCardRm& row) {
    row.SetRankResult(rules::EnumHandRank::None);
    row.SetDisabled({}, false, 1, true, true, true, DimSeconds);
    row.SetBackground(false);
}

void HoldemCards::Shuffle(bool newRound) {
    Start(ShuffleCoroutine(newRound));
}

Routine HoldemCards::ShuffleCoroutine(bool newRound) {
    // Stays raised through the deck's own shuffle, until the cards are ready to be dealt.
    ++DealInProgress;
    MoveDealerChip(tableCenter->Position(), DealerChipHomeSeconds);
    if (newRound)
        Audio::Play(EnumSound::take);
    Restore(*posTableCard);
    deck->PickUp(*posTableCard);
    // A seat a frame.
    for (const TexasSeat* seat : texasSeats) {
        seat->posSit->player->FadeInOut(1, 1);
        Restore(*seat->posCard);
        deck->PickUp(*seat->posCard);
        co_await NextFrame();
    }
    co_await deck->Shuffle(newRound, false);
    --DealInProgress;
}

void HoldemCards::LayBoard(const rules::Cards& board) {
    // The card is drawn by its value, since the board lies face up. LayBoardCard ignores a null
    // card.
    for (const rules::RMCard& card : board)
        LayBoardCard(*posTableCard, deck->Draw(card));
}

void HoldemCards::LayHole(int sit) {
    PosCardRm& row = Row(sit);
    // Fills the row up to two cards, so a second call for the same seat adds nothing, and an empty
    // deck ends the loop.
    while (row.Count() < 2 && deck->TopCard())
        DealHoldemCard(row, deck->Draw(), EnumOrderLayer::CardTable);
}

void HoldemCards::Deal(const rules::Cards& cards, const std::optional<rules::TexasPlayer>& own,
                       OnCallback onOpened) {
    // The routine takes its arguments by value because it outlives this call; references to the
    // caller's cards would dangle after the first wait.
    Start(DealCoroutine(cards, own, std::move(onOpened)));
}

// A deal that a reset overtook finds the deck short, and deals what is left.
Routine HoldemCards::DealCoroutine(rules::Cards cards, std::optional<rules::TexasPlayer> own,
                                   OnCallback onOpened) {
    ++DealInProgress;
    if (!cards.empty()) {
        MoveDealerChip(DealerChipPlace(cards.front().sit), DealerChipSeconds);
    }
    for (const rules::RMCard& card : cards) {
        PosCardRm& row = Row(card.sit);
        // A row that is already full, or an empty deck, skips the card but not the wait below, so
        // the rhythm of the deal stays the same.
        if (row.Count() < 2 && deck->TopCard()) {
            DealHoldemCard(row, deck->Draw(), EnumOrderLayer::CardTable);
            Audio::PlayOneShot(EnumSound::card);
        }
        co_await Seconds(CardDrawDelay);
    }
    co_await Seconds(AfterDealSeconds);
    // The own hand opens only with both cards in its row. Otherwise onOpened is not called, so
    // nothing that must happen after a deal should depend on it alone.
    if (own && Row(own->sit).Count() == 2) {
        OpenHoldemHand(Row(own->sit), own->hand, openScale, false);
        Call(onOpened);
        Audio::PlayOneShot(EnumSound::open);
    }
    --DealInProgress;
}

void HoldemCards::DealBoard(const rules::Cards& cards, OnCallback onDealt) {
    Start(BoardCoroutine(cards, std::move(onDealt)));
}

Routine HoldemCards::BoardCoroutine(rules::Cards cards, OnCallback onDealt) {
    ++DealInProgress;
    for (const rules::RMCard& card : cards) {
        if (posTableCard->Count() < int(BoardSize) && deck->TopCard()) {
            LayBoardCard(*posTableCard, deck->Draw(card));
            Audio::PlayOneShot(EnumSound::card);
        }
        co_await Seconds(CardDrawDelay);
    }
    // Called even when some cards were skipped, and before the rest below, so the caller need not
    // wait out that extra second.
    Call(onDealt);
    --DealInProgress;
    co_await Seconds(BoardRestSeconds);
    // LayBoardCard put the cards on the CardTurn layer, above the table. After the rest they drop
    // to the layer of the other cards lying there.
    posTableCard->SetSortingLayer(EnumOrderLayer::CardTable);
}

void HoldemCards::Open(const std::vector<rules::TexasPlayer>& players, int ownSit, OnCallback onOpened) {
    Start(OpenCoroutine(players, ownSit, std::move(onOpened)));
}

Routine HoldemCards::OpenCoroutine(std::vector<rules::TexasPlayer> players, int ownSit, OnCallback onOpened) {
    ++DealInProgress;
    // Seats count from 1, so 0 means that the user has no hand in this showdown and nothing has to
    // be turned back first.
    if (ownSit > 0) {
        CloseHoldemHand(Row(ownSit));
        Audio::PlayOneShot(EnumSound::flip);
        co_await Seconds(OpenSeconds);
    }
    // There is no wait in this loop, so all hands open together. A card taken from the deck to
    // fill a row may be any card, as OpenHoldemHand sets its face.
    for (const rules::TexasPlayer& player : players) {
        PosCardRm& row = Row(player.sit);
        // A seat whose cards were dealt before the player came in has none to show yet.
        while (row.Count() < 2 && deck->TopCard())
            row.GetCard(deck->TopCard());
        if (row.Count() == 2)
            OpenHoldemHand(row, player.hand, openScale, true);
    }
    Audio::PlayOneShot(EnumSound::open);
    co_await Seconds(OpenSeconds);
    --DealInProgress;
    Call(onOpened);
}

void HoldemCards::SetWinner(const std::vector<rules::TexasPlayer>& players, OnCallback onShown) {
    // All fades join one sequence, so onShown runs once, after the last of them, however many
    // players there are.
    const Sequence seq = NewSequence();
    for (const rules::TexasPlayer& player : players) {
        PosCardRm& row = Row(player.sit);
        if (!player.hand.isWinner || !player.hand.rankResult) {
            row.SetDisabled(seq, true, DimmedAlpha, true, true, true, DimSeconds);
            continue;
        }
        // The whole row is lit first, then each card is judged by itself: of the two in hand and
        // those on the board, cards in rankCards keep full alpha and the rest fall to 0.3.
        row.SetDisabled(seq, false, 1, false, true, true, DimSeconds);
        const rules::Cards& made = player.hand.rankResult->rankCards;
        for (PosCardRm* cards : {&row, posTableCard.Get()})
            for (Cardrm* card : cards->CardList) {
                const bool counts = rules::Contains(made, card->Value());
                card->SetDisabled(seq, !counts, counts ? 1 : DimmedAlpha, DimSeconds);
            }
    }
    seq.OnComplete(std::move(onShown));
}

// ---- chips

std::vector<Ref<PosChip>> HoldemChips::Bets() const {
    // One entry for each seat in seat order, including seats that have bet nothing.
    std::vector<Ref<PosChip>> bets;
    for (const TexasSeat* seat : cards->Seats())
        bets.push_back(seat->posChip);
    return bets;
}

// As the last chip lands, the seat shows what it put in and what it has left.
Sequence HoldemChips::DrawChip(int sit, double endValue, double inHand, int count) {
    const TexasSeat& seat = *cards->Seats().at(std::size_t(sit - 1));
    Player& player = *seat.posSit->player;
    const Sequence flight = flights->Throw(
        player.Position(), *seat.posChip, endValue,
        {.count = count, .seconds = StakeSeconds, .scatter = StakeScatter, .animateText = false});
    PosCardRm& row = *seat.posCard;
    // The cards turn faint so that the chips stand out, and come back with the last landing.
    row.Fade({}, 0.2f, DimSeconds);
    // Not the flight's completion, which the caller may take for its own.
    const double lastLanding = ChipFlights::ChipDelay * (count - 1) + StakeSeconds;
    // The player in the seat may change while the chips fly, so the payer's id is kept and
    // compared on landing. The cards are restored before that check, as otherwise they would stay
    // faint under a newcomer. With a count of 1 this runs after 0.2 seconds, and each further chip
    // adds one ChipDelay.
    flight.InsertCallback(lastLanding, Guard([&row, &player, endValue, inHand, payer = player.ConId()] {
                              row.Fade({}, 1, DimSeconds);
                              if (!player.Holds(payer))
                                  return;
                              player.SetValue(-endValue, 3, 3, true);
                              player.SetInHand(inHand);
                          }));
    return flight;
}

void HoldemChips::InitPlayerChips(int sit, double endValue, int count) {
    flights->Lay(*cards->Seats().at(std::size_t(sit - 1))->posChip, endValue, count,
                 ChipFlights::LaidBetReach, ChipFlights::LaidBetReach);
}

void HoldemChips::InitRoundChips(int round, double endValue, int count) {
    flights->Lay(*posTableChips.at(std::size_t(round)), endValue, count, LaidPotReach, 0);
}

void HoldemChips::RoundTableChip(const RoundStack& stack) {
    // Appended, not replaced, because the last pot serves two betting rounds and gathers the side
    // pots of both until ChipReset.
    std::vector<double>& values = roundValues.at(std::size_t(stack.round));
    std::ranges::copy(stack.values, std::back_inserter(values));
    core::Log() << Format("TOTAL STACK round {0} count {1} value {2}", stack.round, int(values.size()),
                          Util::FormatNumber(stack.total, 0));
    // Gather is given the increase, not the new total: a pot showing 40 with a stack total of 100
    // grows by 60.
    PosChip& pot = *posTableChips.at(std::size_t(stack.round));
    // With no bets to gather nothing moves, and the pot keeps what it showed.
    if (!flights->Gather(Bets(), pot, stack.total - pot.CurrentValue(), LaidPotReach, 0, PotSweep).IsActive())
        return;
    // The first pot makes room for the second, and goes back to the middle for the third.
    if (stack.round > 0) {
        // ChipReset lays pot n at transform n, so place 2 belongs to the third pot and is free
        // while the second is filled. The first pot has to leave it again in round 2.
        Node& aside = *posTableTransforms.at(stack.round == 1 ? 2 : 0);
        Animate(posTableChips.front()).Move(aside.Position(), AsideSeconds);
    }
}

void HoldemChips::SplitTableChip(int round) {
    // Uses the side pots that RoundTableChip has gathered for this round, so that must have run
    // before.
    SplitTableChip(round, roundValues.at(std::size_t(round)));
}

void HoldemChips::SplitTableChip(int round, const std::vector<double>& shares) {
    // From here on Win pays this round from the split stacks instead of the pot.
    split.at(std::size_t(round)) = true;
    // Each share lies where its payout will take it from.
    std::vector<Ref<PosChip>> stacks;
    for (int share = 0; share < int(shares.size()); ++share)
        stacks.emplace_back(GetSplitPos(share));
    flights->Spread(*posTableChips.at(std::size_t(round)), shares, stacks, ChipFlights::ChipsPerShare,
                    Bets());
    core::Log() << Format("TOTAL SPLIT round {0} count {1} value {2}", round, int(shares.size()),
                          Util::FormatNumber(std::reduce(shares.begin(), shares.end()), 0));
}

void HoldemChips::DrawBlind(const std::vector<rules::TexasPlayer>& players, int count) {
    for (const rules::TexasPlayer& player : players)
        DrawChip(player.sit, player.endValue, player.inHand, count);
}

PosChip& HoldemChips::GetSplitPos(int idx) const {
    // With four split stacks, shares 3, 4 and 5 all lie on the stack at index 3. Win looks the
    // stack up the same way, so a share is paid from where it was laid.
    return *posSplits.at(std::size_t(std::min(idx, int(posSplits.size()) - 1)));
}

void HoldemChips::Win(const WinData& win, EnumStat stat) {
    // The round counts from 0 and the seat from 1, hence the subtraction for the seat alone.
    PosChip& source =
        split.at(std::size_t(win.rnd)) ? GetSplitPos(win.idx) : *posTableChips.at(std::size_t(win.rnd));
    flights->effectOnFirstLanding = flights->soundOnFirstLanding = true;
    // The pot's label stays until the table is cleared.
    flights->Pay(source, *cards->Seats().at(std::size_t(win.sit - 1))->posSit->player, win.val, win.ih, stat,
                 ChipFlights::PaidChips, {.keepsLabel = true});
}

void HoldemChips::SetPotMaxChip() {
    for (PosChip* pot : posTableChips)
        pot->SetMaxChip(PotMaxChip);
}

void HoldemChips::ChipReset() {
    std::vector<Ref<PosChip>> stacks = Bets();
    std::ranges::copy(posTableChips, std::back_inserter(stacks));
    std::ranges::copy(posSplits, std::back_inserter(stacks));
    flights->Reset(stacks);
    for (std::size_t pot = 0; pot < posTableChips.size() && pot < posTableTransforms.size(); ++pot) {
        // The first pot may still be sliding aside for a later round. Its tween has to end before
        // the position is set, or it would carry the pot away again.
        posTableChips[pot]->node.KillTweens();
        posTableChips[pot]->node.SetPosition(posTableTransforms[pot]->Position());
    }
    SetPotMaxChip();
    // Without this the next hand would split old side pots along with its own, and would pay from
    // split stacks that hold nothing.
    roundValues = {};
    split = {};
}

} // namespace games
