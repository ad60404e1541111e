// A High-Low game as the tables see it. Each pause is the length of the animation that its message starts.

#include "service/tables/HighLowRoom.h"

#include "rules/QiuHand.h"

namespace service {

namespace wire = protocol::highlow;
namespace {

using rules::HighLowOutcome;

constexpr int CountdownSeconds = 4;
constexpr double ShuffleSeconds = 2.4;
// Ten chips from each seat and a pause; then all of them into the pot, a seat's ten taking 0.4 s.
constexpr double BlindSeconds = 2.6;
constexpr double GatherSecondsASeat = 0.4;
// The table opens the options this long after the turn.
constexpr double OptionsDelaySeconds = 1.5;
constexpr double TurnSeconds = 10;
// The wheel turns to the choice before the stake flies.
constexpr double StakeSeconds = 1.6;
constexpr double PassSeconds = 2;
// The second tile is opened and judged.
constexpr double OpenSeconds = 3.3;
constexpr double LostChipsSeconds = 2;
constexpr double InsuredChipsSeconds = 4.5;
constexpr double WonChipsSeconds = 5;
constexpr double ExterminatorSeconds = 2.5;
constexpr int SplitCountdownSeconds = 3;
constexpr double SplitSeconds = 4.5;
constexpr double FinishSeconds = 3;
constexpr double PauseSeconds = 2;

QString NumbersText(const auto& numbers) {
    QString text;
    for (const auto number : numbers)
        text += QString::number(double(number), 'f', 0) + '~';
    return text;
}

} // namespace

// The last game's chips and tiles stay on the table through the pause, and go as the next begins.
void HighLowRoom::StartRound() {
    Broadcast(Build<wire::Reset>("game over"_f = true));
    Broadcast(Build<wire::Countdown>(true, "seconds"_f = CountdownSeconds));
    After(CountdownSeconds, [this] { Shuffle(); });
}

void HighLowRoom::Shuffle() {
    const std::vector<Entrant> entrants = DealIn();
    if (entrants.empty())
        return EndRound(0);
    // A shuffle of all the tiles for each time round.
    std::vector<int> deck;
    for (int time = 0; time < HighLowRound::TimesRound; ++time) {
        std::vector<int> tiles = rules::TileSet();
        context.random.Shuffle(tiles);
        deck.insert(deck.end(), tiles.begin(), tiles.end());
    }
    round.emplace(Stakes(), entrants, deck);
    blindPayers.clear();
    for (const Entrant& entrant : entrants)
        blindPayers[entrant.seat] = {seats.at(entrant.seat).id, seats.at(entrant.seat).connectId,
                                     seats.at(entrant.seat).arrival};
    carriedPot = 0;
    timeRoundShown = 0;
    Broadcast(Build<wire::Shuffle>());
    After(ShuffleSeconds, [this] { TakeBlinds(); });
}

void HighLowRoom::TakeBlinds() {
    Message blinds = Begin<wire::Blinds>("pot before"_f = double(round->PotBeforeBlinds()));
    // Those who stood up meanwhile left their blinds in the pot as they went.
    std::map<int, Chips> paid;
    for (const Payment& blind : round->Blinds()) {
        const BlindPayer& payer = blindPayers.at(blind.seat);
        // A seat that has been taken again since shows its new stack, not this one.
        if (const auto held = seats.find(blind.seat);
            held == seats.end() || held->second.arrival == payer.arrival)
            AddRecord<wire::Blinds>(blinds, "seat"_f = blind.seat, "id"_f = payer.id,
                                    "conId"_f = payer.connectId, "stack"_f = double(blind.stackAfter),
                                    "blind"_f = double(blind.amount));
        paid[blind.seat] = -blind.amount;
    }
    CommitStep(paid);
    AddTail<wire::Blinds>(blinds, "pot after"_f = double(round->Pot()));
    Broadcast(blinds);
    ProceedAfter(BlindSeconds + GatherSecondsASeat * double(round->Blinds().size()));
}

void HighLowRoom::Proceed() {
    if (round->ToAct().empty())
        return EndGame();
    // Each time round has a shuffle of its own.
    if (round->TimeRound() != timeRoundShown) {
        timeRoundShown = round->TimeRound();
        Broadcast(Build<wire::Shuffle>());
        return ProceedAfter(ShuffleSeconds);
    }
    AskForOption();
}

void HighLowRoom::AskForOption() {
    const int number = round->ToAct().front();
    const Seat& seat = seats.at(number);
    const int tile = round->OpenTile();
    QString options;
    for (const HighLowAction& action : round->LegalActions(number))
        options += QString::number(int(action.option)) + '~';
    Broadcast(Build<wire::Turn>("seat"_f = number, "id"_f = seat.id, "conId"_f = seat.connectId,
                                "stack"_f = double(round->Stack(number)),
                                "time"_f = Milliseconds(TurnSeconds), "tile"_f = tile,
                                "pips"_f = rules::CardUtil::cardValue[tile], "options"_f = options,
                                "stakes"_f = NumbersText(round->Values())));
    const std::size_t turnsBefore = round->Turns().size();
    After(OptionsDelaySeconds, [this, number, turnsBefore] {
        // The seat may have left meanwhile, and the turn gone on without it.
        if (round->Turns().size() == turnsBefore && round->ToAct() == std::vector{number} && PlayerAt(number))
            AwaitOption(number);
        else
            Proceed();
    });
}

void HighLowRoom::AwaitOption(int number) {
    Await(*PlayerAt(number), TurnSeconds + GraceSeconds);
}

void HighLowRoom::Choose(Seat& seat, const protocol::Fields& message) {
    const int option = message.Int("option", 0, rules::highLowBetCount - 1);
    Submit(seat, {EnumHighLowBet(option)});
}

// The stake flies first, and the turn's end follows once the wheel has shown the choice.
double HighLowRoom::Announce(Seat& seat, const Action&, Chips) {
    const HighLowTurn turn = round->Turns().back();
    Broadcast(Build<wire::Chosen>("seat"_f = seat.number, "id"_f = seat.id, "conId"_f = seat.connectId,
                                  "stack"_f = double(turn.stackBefore - turn.stake),
                                  "option"_f = int(turn.option), "value"_f = double(turn.value),
                                  "stake"_f = double(turn.stake), "all-in"_f = turn.allIn));
    stakesShown[seat.number] = turn.stake;
    After(StakeSeconds, [this, turn] { ShowResult(turn); });
    if (turn.option == EnumHighLowBet::betPass)
        return StakeSeconds + PassSeconds;
    double chips = LostChipsSeconds;
    if (turn.outcome == HighLowOutcome::Win)
        chips = WonChipsSeconds + (turn.exterminator ? ExterminatorSeconds : 0);
    else if (turn.outcome == HighLowOutcome::LoseInsured)
        chips = InsuredChipsSeconds;
    return StakeSeconds + OpenSeconds + chips;
}

// Names the player only while they still hold the seat that took the turn: one who has left it names nobody,
// so that a table which has seated them again since, even at that seat, keeps the stack of their new stake.
void HighLowRoom::ShowResult(const HighLowTurn& turn) {
    // A game runs for minutes, and what each turn wins or loses is stored as it is shown. One who has left
    // meanwhile took the turn's outcome along.
    CommitStep({{turn.seat, turn.stackAfter - turn.stackBefore}});
    stakesShown.erase(turn.seat);
    const Seat* player = PlayerAt(turn.seat);
    const int id = player ? player->id : 0;
    const QString connectId = player ? player->connectId : QString();
    if (turn.option == EnumHighLowBet::betPass)
        return Broadcast(Build<wire::Passed>(
            "seat"_f = turn.seat, "id"_f = id, "conId"_f = connectId, "stake"_f = double(turn.amount),
            "stack"_f = double(turn.stackAfter), "pot before"_f = double(turn.potBefore),
            "pot after"_f = double(turn.potAfter), "next seat"_f = turn.next));
    Broadcast(Build<wire::Opened>(
        "seat"_f = turn.seat, "id"_f = id, "conId"_f = connectId, "option"_f = int(turn.option),
        "value"_f = double(turn.value), "stake"_f = double(turn.stake),
        "stack before"_f = double(turn.stackBefore - turn.stake), "stack after"_f = double(turn.stackAfter),
        "amount"_f = double(turn.amount), "pot before"_f = double(turn.potBefore),
        "pot after"_f = double(turn.potAfter), "won"_f = turn.outcome == HighLowOutcome::Win,
        "exterminator"_f = turn.exterminator, "insurance"_f = turn.outcome == HighLowOutcome::LoseInsured,
        "tile"_f = turn.first, "tile"_f = turn.second,
        "pair value"_f = rules::CardUtil::GetPairValue(turn.first, turn.second)));
}

void HighLowRoom::EndGame() {
    round->Advance();
    const HighLowEnding& ending = *round->Ending();
    for (const HighLowTurn& turn : round->Turns())
        if (Seat* seat = PlayerAt(turn.seat); seat && turn.outcome == HighLowOutcome::Win) {
            seat->performance.result = Performance::Result::Win;
            seat->performance.won += turn.amount;
        }
    if (ending.split)
        if (Seat* seat = PlayerAt(ending.split->seat))
            seat->performance = {Performance::Result::Split, seat->performance.won + ending.split->amount};
    carriedPot = ending.carried;
    context.database.Transaction([&] {
        Conclude(round->Pot() + ending.houseTake + (ending.split ? ending.split->amount : 0));
        StorePot(carriedPot);
    });

    if (ending.split) {
        Broadcast(Build<wire::SplitSoon>(true, "seconds"_f = SplitCountdownSeconds));
        const Payment share = *ending.split;
        return After(SplitCountdownSeconds, [this, share] { Split(share); });
    }
    if (ending.houseTake > 0) {
        Broadcast(Build<wire::HouseTakes>("pot"_f = double(ending.houseTake)));
        return After(FinishSeconds, [this] { EndRound(PauseSeconds); });
    }
    EndRound(PauseSeconds);
}

void HighLowRoom::Split(const Payment& share) {
    const Seat* seat = PlayerAt(share.seat);
    Broadcast(Build<wire::Split>("seat"_f = share.seat, "id"_f = seat ? seat->id : 0,
                                 "conId"_f = seat ? seat->connectId : QString(),
                                 "stack"_f = double(share.stackAfter), "share"_f = double(share.amount),
                                 "house's share"_f = double(round->Ending()->houseTake)));
    After(SplitSeconds, [this] { EndRound(PauseSeconds); });
}

} // namespace service
