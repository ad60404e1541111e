/*
 * Draws the round from the room's messages and sends back the player's guess. BuildTable binds the
 * seats' tiles and stakes and connects each message to its handler; a round then runs from new
 * round through deal, turns and picks, with ClearRound wiping the table in between. EnterRound
 * guards the deal and the closing against repeats, and a state message rebuilds the whole table
 * from nothing. The map of first tiles ties the handlers together: the deal or the state fills it,
 * a turn reads it for the hint, and clearing a seat uses it to tell whether there are tiles to
 * take back.
 */
#include "TileGuessTable.h"

#include "TileGuessMessages.h"
#include "app/ui/loading/LoadingBar.h"
#include "games/table/OwnBalance.h"
#include "protocol/tables/Common.h"
#include "table/base/OwnSeat.h"
#include "table/popups/PopupRebuy.h"

namespace tileguess {

using namespace protocol::literals;

namespace {

constexpr int SeatCount = 4;
constexpr double RebuySeconds = 4;
constexpr double StandBarSeconds = 3;

int Pips(int tile) {
    return rules::CardUtil::cardValue[tile];
}

// The room sends -1 for a tile that is not to be seen, so callers treat a negative result as
// hidden.
int ReadTile(const Fields& fields, std::string_view name) {
    return CheckedFace(fields.Int(name));
}

} // namespace

void GuessPanel::OnCreated() {
    BindEmojiPicker(*toggleEmoji);
    // The hint is set from code, so it has to be written again whenever the language changes, even
    // while no guess is being asked.
    SingletonLanguange::changed.Add(this, [this] { ShowHint(); });
    HideSeated();
}

void GuessPanel::ShowSeated(OnCallback stand) {
    buttonStand->onClick.Set(this, std::move(stand));
    SetActive(true);
}

void GuessPanel::HideSeated() {
    toggleEmoji->SetOn(false);
    // The buttons are switched off on their own as well, so that they are not still showing when
    // the player sits down again.
    EndGuess();
    SetActive(false);
}

void GuessPanel::AskGuess(int pips, std::function<void(bool)> guess) {
    // Kept so that ShowHint can write the same hint again in another language.
    hintPips = pips;
    ShowHint();
    // The buttons are hidden before the guess is sent, so one question cannot be answered by two
    // taps.
    buttonHigher->onClick.Set(this, [this, guess] { EndGuess(), guess(true); });
    buttonLower->onClick.Set(this, [this, guess] { EndGuess(), guess(false); });
    guessButtons->SetActive(true);
}

void GuessPanel::ShowHint() {
    guessHint->SetText(SingletonLanguange::Get("TileGuessPips", hintPips));
}

void GuessPanel::EndGuess() {
    guessButtons->SetActive(false);
}

Table::Table(Node& node)
    : TableController(
          node, {.scene = tileguess::Scene, .chips = 40, .winPanels = SeatCount, .highestSeat = SeatCount}) {}

void Table::BuildTable() {
    deck->InitCards();
    seats->AddFromScene(SeatCount);
    // The numbers come from the seats added just above, and the scene must have a node for each,
    // such as posTile1 and posChip1 for seat 1.
    for (const int sit : seats->Numbers()) {
        tiles[sit] = Bind("posTile" + ToText(sit));
        stakes[sit] = Bind("posChip" + ToText(sit));
    }
    room->onJoined.Add(this, [this] { SetTable(); });
    room->onJoining.Add(this, [this] { panel->HideSeated(); });
    room->Declare(wire::All);

    seating->AddSeatMessages({&wire::Joined, &wire::Left, &wire::Kicked, &wire::Rebought});
    room->On(wire::State, [this](const Message& m) { HandleState(m); });
    room->On(wire::RebuyOffer, [](const Message&) {
        // The offer is shown only to a player whose balance covers the lowest buy-in of the room;
        // otherwise the message is passed over.
        if (PIO::currentRoom && OwnBalance::Current() >= PIO::currentRoom->BuyMin())
            PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom, RebuySeconds);
    });
    notices->OnReasonedRefusal(wire::Refused);
    // Its one value is always true.
    room->On(wire::NewRound, [this](const Message&) { HandleNewRound(); });
    room->On(wire::Deal, [this](const Message& m) { HandleDeal(m); });
    room->On(wire::Turn, [this](const Message& m) { HandleTurn(m); });
    room->On(wire::Picked, [this](const Message& m) { HandlePicked(m); });
    room->On(protocol::common::Waiting, [this](const Message&) { HandleClosed(); });
    notices->OnDominoRefusals();
    notices->OnExperience(wire::Experience);
    notices->OnPoints(wire::Points);
}

// Leaves no trace of the last round, whichever point it had reached: timers, results, an open
// question, chips, tiles and the first tiles kept for the hint.
void Table::ClearRound() {
    seats->StopTimer(SeatRing::All);
    seats->SetStat(SeatRing::All, EnumStat::NONE);
    panel->EndGuess();
    std::vector<Ref<PosChip>> all{house};
    for (const auto& [sit, stake] : stakes)
        all.push_back(stake);
    chipFlights->Reset(all);
    deck->CollectAll();
    firsts.clear();
    achievements->Clear();
}

void Table::Lay(int sit, int tile) {
    // With no card left in the deck, nothing is laid.
    if (Card* card = deck->TopCard())
        Tiles(sit).DrawCard(card, tile, EnumOrderLayer::CardTable);
}

// After a lost connection the table still shows the round that it was cut off from.
void Table::HandleState(const Message& message) {
    ClearRound();
    // The old round is forgotten first; it counts as dealt again only if some seat in the message
    // has a first tile.
    SetRound(State::None);
    const Fields state(wire::State, message);
    seating->SeatEveryone(SeatFields(wire::State).ReadSeats(*seats, message));
    for (int at = 0; at < state.Records(); ++at) {
        const Fields seat = state.Record(at);
        const int sit = seats->ReadSeat(seat);
        const int first = ReadTile(seat, "first"), second = ReadTile(seat, "second");
        if (first < 0)
            continue;
        // Remembered as after a deal, so that a turn which follows the state can still ask for a
        // guess.
        firsts[sit] = first;
        Lay(sit, first);
        if (second >= 0)
            Lay(sit, second);
        SetRound(State::Dealt);
    }
    FinishTableState();
}

void Table::HandleNewRound() {
    ClearRound();
    SetRound(State::Begun);
    dealer->ShowHideText(SingletonLanguange::Get("Generic036"), Dealer::Announcement);
}

void Table::HandleDeal(const Message& message) {
    // A repeated deal stops here; otherwise each seat would get a second copy of its tile and
    // stake again.
    if (!EnterRound(State::Dealt))
        return;
    const Fields deal(wire::Deal, message);
    for (int at = 0; at < deal.Records(); ++at) {
        const Fields record = deal.Record(at);
        const int sit = seats->ReadSeat(record);
        const int tile = ReadTile(record, "tile");
        // A first tile is always open, so a hidden one can only be a broken message.
        if (tile < 0)
            throw MalformedMessage("a dealt tile is hidden");
        firsts[sit] = tile;
        Lay(sit, tile);
        if (seats->Seat(sit).HasPlayer())
            chipFlights->Stake(seats->Seat(sit), Stake(sit), Amount(record, "stake"), Amount(record, "stack"),
                               {});
        if (sit == PIO::userSitNo)
            OwnSeat::SetInRound(true);
    }
}

void Table::HandleTurn(const Message& message) {
    const Fields turn(wire::Turn, message);
    const int sit = seats->ReadSeat(turn);
    // The time already spent on the way is taken off: 8000 ms sent with a latency of 150 leaves
    // 7850 on the timer.
    const double milliseconds = CheckedAmount(turn.Float("time")) - room->Latency();
    seats->StopTimer(SeatRing::All);
    // Without a first tile there is nothing to base the hint on, so a player who is not in the
    // round sees only the timer, as for any other seat.
    if (sit != PIO::userSitNo || !firsts.contains(sit))
        return seats->StartTimer(sit, milliseconds);
    // When the timer runs out the buttons go, and the room then chooses for the player.
    seats->StartTimer(sit, milliseconds, [this] { panel->EndGuess(); });
    Audio::PlayOneShot(EnumSound::turn);
    panel->AskGuess(Pips(firsts.at(sit)), [](bool higher) { PIO::Send<wire::Pick>("higher"_f = higher); });
}

void Table::HandlePicked(const Message& message) {
    const Fields picked(wire::Picked, message);
    const int sit = seats->ReadSeat(picked);
    const int tile = ReadTile(picked, "tile");
    const double won = Amount(picked, "won"), stack = Amount(picked, "stack");
    seats->StopTimer(sit);
    // Needed when the room has guessed for the player, as no tap has hidden the buttons then.
    if (sit == PIO::userSitNo)
        panel->EndGuess();
    if (tile >= 0)
        Lay(sit, tile);
    Player& player = seats->Seat(sit);
    if (!player.HasPlayer())
        return;
    // The amount won includes the stake, so 20 comes back for a stake of 10; a loss is sent as 0,
    // and the stake then goes to the house.
    if (won > 0) {
        chipFlights->Pay(Stake(sit), player, won, stack, EnumStat::WIN);
    } else {
        seats->SetStat(sit, EnumStat::LOSE);
        chipFlights->Gather({stakes.at(sit)}, *house, Stake(sit).CurrentValue());
    }
}

void Table::HandleClosed() {
    if (!EnterRound(State::Closed))
        return;
    ClearRound();
    dealer->ShowHideText(SingletonLanguange::Get("Generic045"), Dealer::Announcement);
    OwnSeat::SetInRound(false);
}

void Table::OnOwnSeatTaken(const SeatRecord&) {
    ShowButtons();
}

void Table::OnOwnSeatLost(const Departure&) {
    // A stand that is still under way has lost its purpose once the seat is gone, and its loading
    // bar would otherwise stay up.
    seating->CancelStand();
    LoadingBar::Get().Hide(false);
    panel->HideSeated();
}

void Table::OnSeatCleared(int sit, bool) {
    seats->StopTimer(sit);
    // Only a seat with a first tile has cards to give back. The loop relies on SetCard taking the
    // card off the seat's pile, or it would not end.
    if (firsts.erase(sit))
        while (Card* card = Tiles(sit).TopCard())
            deck->posShuffleCenter->SetCard(card);
}

void Table::ShowButtons() {
    panel->ShowSeated(
        Guard([this] { seating->SendStand(StandBarSeconds, [] { LoadingBar::Get().Hide(false); }); }));
}

} // namespace tileguess
