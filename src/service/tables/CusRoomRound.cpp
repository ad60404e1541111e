// A Cus game as the tables see it. Each pause is the length of the animation that its message starts.

#include "rules/CusSettlement.h"
#include "service/tables/CusRoom.h"

#include "protocol/tables/Cus.h"

namespace service {
namespace {

namespace wire = protocol::cus;

using rules::CardUtilRm::EncodeCard;

constexpr double ShuffleSeconds = 3;
constexpr double BlindSeconds = 0.8;
constexpr double SecondsPerCard = 0.05;
constexpr double DealSeconds = 1;
constexpr double FanSeconds = 1.3;
constexpr double TurnSeconds = 15;
// For an answer that is still on its way.
constexpr double TurnGraceSeconds = 1;
// For a player to see that the room is about to move for them.
constexpr double NoticeSeconds = 1.2;
constexpr double PlaySeconds = 0.9;
constexpr double PassSeconds = 0.6;
constexpr double ClearSeconds = 0.8;
constexpr double LastLookSeconds = 1.2;
constexpr double OpenSeconds = 3.5;
constexpr double OpenSecondsPerLoser = 0.5;
constexpr double ReturnSeconds = 0.5;
constexpr double SecondsPerLoser = 1;
// From a loser's chips leaving its seat to their landing with the winner.
constexpr double FlightSeconds = 3.6;
constexpr double CountdownSeconds = 5;

QString CardText(const rules::Cards& cards) {
    return QString::fromStdString(EncodeCard(cards));
}

} // namespace

void CusRoom::StartRound() {
    Broadcast(Build<wire::NewRound>("new round"_f = true));
    After(ShuffleSeconds, [this] { TakeBlinds(); });
}

void CusRoom::TakeBlinds() {
    const CusStakes stakes = Stakes();
    if (!NewRound(stakes, rules::CardDeck()))
        return CountDown();
    cardsDealt = true;
    playShown = false;
    Message blinds = Build<wire::Blinds>(0.0f, "blind"_f = double(stakes.blind));
    dealt.clear();
    for (const CusHand& hand : round->Hands()) {
        const Seat& seat = seats.at(hand.seat);
        AddRecord<wire::Blinds>(blinds, "seat"_f = seat.number, "id"_f = seat.id, "conId"_f = seat.connectId,
                                "stack"_f = double(StackOf(seat)));
        dealt[seat.number] = {seat.id, seat.connectId};
    }
    Broadcast(blinds);
    // Each player hears its own hand while the cards are still flying.
    for (const CusHand& hand : round->Hands()) {
        const Seat& seat = seats.at(hand.seat);
        SendTo(seat, Build<wire::Hand>("seat"_f = seat.number, "id"_f = seat.id, "conId"_f = seat.connectId,
                                       "cards"_f = CardText(hand.cards)));
    }
    const auto cards = double(round->Hands().size() * 13);
    ProceedAfter(BlindSeconds + SecondsPerCard * cards + DealSeconds + FanSeconds);
}

void CusRoom::Proceed() {
    if (round->ToAct().empty())
        return After(LastLookSeconds, [this] { Finish(); });
    // All the others passed, or the last to play has left: the table is cleared for a new lead.
    if (round->Target().empty() && std::exchange(playShown, false)) {
        Broadcast(Build<wire::Cleared>());
        return ProceedAfter(ClearSeconds);
    }
    AskForPlay();
}

void CusRoom::AskForPlay() {
    Seat& seat = seats.at(round->ToAct().front());
    Broadcast(Build<wire::Turn>("time"_f = Milliseconds(TurnSeconds), "seat"_f = seat.number,
                                "id"_f = seat.id, "conId"_f = seat.connectId,
                                "first round"_f = round->FirstLead(), "leads"_f = round->Leads(seat.number),
                                "cards to beat"_f = CardText(round->Target()), QString()));
    AwaitPlay(seat);
}

void CusRoom::AwaitPlay(Seat& seat) {
    Await(seat, seat.standing ? NoticeSeconds : TurnSeconds + TurnGraceSeconds);
}

void CusRoom::Play(Seat& seat, const protocol::Fields& message) {
    const int bet = message.Int("move", 1, 2);
    if (bet == 1)
        return Submit(seat, {});
    const auto cards = rules::CardUtilRm::DecodeCard(message.String("cards").toStdString());
    // An empty play would read as a pass, and a card that is no card as nonsense.
    if (!cards || cards->empty() || !std::ranges::all_of(*cards, &rules::RMCard::IsValid))
        return;
    Submit(seat, {*cards});
}

// Nothing moves at the table until this comes back, so the player's own play is echoed too.
double CusRoom::Announce(Seat& seat, const Action& action, Chips) {
    if (action.IsPass()) {
        Broadcast(Build<wire::Move>("seat"_f = seat.number, "id"_f = seat.id, "conId"_f = seat.connectId,
                                    "move"_f = 1));
    } else {
        Broadcast(Build<wire::Move>("seat"_f = seat.number, "id"_f = seat.id, "conId"_f = seat.connectId,
                                    "move"_f = 2, "cards"_f = CardText(round->Moves().back().cards)));
        playShown = true;
    }
    return action.IsPass() ? PassSeconds : PlaySeconds;
}

void CusRoom::Finish() {
    round->Advance();
    const CusResult& result = *round->Result();
    Chips pot = result.returned.amount;
    for (const CusResult::Loss& loss : result.losses)
        pot += loss.payment.amount + Stakes().blind;
    if (Seat* winner = PlayerAt(result.winner))
        winner->performance = {Performance::Result::Win, pot - Stakes().blind};
    Conclude(pot);
    Broadcast(Build<wire::TimersOff>());
    if (!std::exchange(cardsDealt, false))
        return CountDown();
    Open();
}

// A winner who has left, and whose seat somebody else has taken since, is celebrated nowhere.
bool CusRoom::WinnerShown() {
    const int winner = round->Result()->winner;
    return PlayerAt(winner) || !seats.contains(winner);
}

void CusRoom::Open() {
    const CusResult& result = *round->Result();
    const CusStakes stakes = Stakes();
    if (!WinnerShown())
        return PayOut();
    rules::Cards twos;
    std::ranges::copy_if(result.lastPlay, std::back_inserter(twos),
                         [](const rules::RMCard& card) { return card.rank == rules::EnumCardRank::Two; });
    const Dealt& winner = dealt.at(result.winner);
    Message open = Build<wire::Opened>(
        "seat"_f = result.winner, "id"_f = winner.id, "conId"_f = winner.connectId, "twos"_f = CardText(twos),
        "stake for a card"_f = double(stakes.stake), "stake for a two"_f = double(stakes.loseValue),
        "winner's price of a two"_f = double(2 * stakes.loseValue));
    int shown = 0;
    for (const CusResult::Loss& loss : result.losses)
        if (const Seat* loser = PlayerAt(loss.seat)) {
            AddRecord<wire::Opened>(open, "seat"_f = loser->number, "id"_f = loser->id,
                                    "conId"_f = loser->connectId, "cards"_f = CardText(loss.cardsLeft));
            ++shown;
        }
    Broadcast(open);
    After(OpenSeconds + OpenSecondsPerLoser * shown, [this] { PayOut(); });
}

// Those who have left since the game was decided have paid, or been paid, already, and are left out.
void CusRoom::PayOut() {
    const CusResult& result = *round->Result();
    const Chips blind = Stakes().blind;
    if (!WinnerShown()) {
        for (const CusResult::Loss& loss : result.losses)
            if (const Seat* loser = PlayerAt(loss.seat))
                Broadcast(ReboughtMessage(*loser, 0, Balance(loser->connectId)));
        return CountDown();
    }
    // The payments of those who have left land at once, so that the winner's stack still adds up.
    std::vector<const Seat*> losers;
    Chips winnerStack = result.returned.stackAfter;
    Chips gain = result.returned.amount - blind;
    for (const CusResult::Loss& loss : result.losses) {
        const Seat* loser = PlayerAt(loss.seat);
        losers.push_back(loser);
        gain += loss.payment.amount + blind;
        if (!loser)
            winnerStack += loss.payment.amount + blind;
    }
    const Dealt& winner = dealt.at(result.winner);
    Message win =
        Begin<wire::Won>("seat"_f = result.winner, "id"_f = winner.id, "conId"_f = winner.connectId,
                         "blind back"_f = double(result.returned.amount), "stack"_f = double(winnerStack));
    int shown = 0;
    for (std::size_t index = 0; index < losers.size(); ++index) {
        const CusResult::Loss& loss = result.losses[index];
        const Chips carried = loss.payment.amount + blind;
        if (const Seat* loser = losers[index]) {
            winnerStack += carried;
            AddRecord<wire::Won>(win, "seat"_f = loser->number, "id"_f = loser->id,
                                 "conId"_f = loser->connectId, "carried"_f = double(carried),
                                 "stack"_f = double(loss.payment.stackAfter),
                                 "winner's stack"_f = double(winnerStack),
                                 "paid"_f = double(loss.payment.amount), "loss"_f = double(carried));
            ++shown;
        }
    }
    AddTail<wire::Won>(win, "gain"_f = double(gain));
    Broadcast(win);
    After(ReturnSeconds + SecondsPerLoser * shown + FlightSeconds, [this] {
        Broadcast(Build<wire::Finished>());
        CountDown();
    });
}

void CusRoom::CountDown() {
    Broadcast(Build<wire::Count>(true, "seconds"_f = int(CountdownSeconds)));
    EndRound(CountdownSeconds);
}

} // namespace service
