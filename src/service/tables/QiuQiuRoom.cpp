/*
 * Runs the table outside the betting: it ties the players' messages to actions, builds the
 * messages about seats and buy-ins, and settles which bet rule the next round is played under.
 * That rule passes through three members: houseRule is fixed on construction, nextRule holds what
 * the admin chose or a reset restored, and rule is what NewRoundMessage puts into force. A change
 * made during a round therefore waits for the next one. SendState rebuilds the table for one
 * member from the seats and the running round, and the order of its messages matters.
 */
#include "service/tables/QiuQiuRoom.h"

#include "core/Clock.h"

namespace service {

namespace wire = protocol::qiuqiu;
namespace {

constexpr int BlindsPerBuyIn = 100;
constexpr int MinRaisesPerBuyIn = 10;

// The two enumerations are cast into each other.
static_assert(int(BetRule::NoRule) == int(protocol::EnumBetRule::NoRule) &&
              int(BetRule::AllInFold) == int(protocol::EnumBetRule::AllInFold) &&
              int(BetRule::AllInOnly) == int(protocol::EnumBetRule::AllInOnly) &&
              int(BetRule::Custom) == int(protocol::EnumBetRule::Custom));

TableStyle QiuQiuStyle() {
    // The table shows a rebuy offer only to somebody who can afford the largest buy-in.
    return {.game = EnumGameType::QiuQiu,
            .seats = {2, 6, 7, 1, 3, 5, 4},
            .company = 5,
            .sideGame = true,
            .rebuyBalanceFactor = 4,
            .experience = &wire::Experience,
            .points = &wire::Points};
}

// Only a premium room can state a rule; elsewhere, and where the name matches no rule, the table
// plays without one.
BetRule HouseRule(const Room& room, const TableTerms& terms) {
    const auto stated = core::EnumFromName<protocol::EnumBetRule>(room.Data().Get("Rule"));
    return terms.IsPremium() && stated ? BetRule(*stated) : BetRule::NoRule;
}

// Custom is a choice that can be stored and listed, but a round under it is played and announced
// as NoRule.
BetRule AsPlayed(BetRule rule) {
    return rule == BetRule::Custom ? BetRule::NoRule : rule;
}

} // namespace

QiuQiuRoom::QiuQiuRoom(RoomSetup setup)
    : GameRoom(std::move(setup), QiuQiuStyle()), houseRule(HouseRule(*this, terms)) {
    // HouseRule has already read the room's "Rule" entry in the initializer list. This call writes
    // that same entry, so it must not come earlier.
    SetNextRule(houseRule);
    const std::pair<const protocol::MessageSpec*, Action::Kind> plainBets[] = {{&wire::Check, Action::Check},
                                                                               {&wire::Call, Action::Call},
                                                                               {&wire::AllIn, Action::AllIn},
                                                                               {&wire::Fold, Action::Fold}};
    for (const auto& [spec, kind] : plainBets)
        OnAction(*spec, [this, kind](Seat& seat, const Fields&) { Submit(seat, {kind}); });
    OnAction(wire::Raise,
             [this](Seat& seat, const Fields& message) { Raise(seat, message.Double("raise")); });
    OnAction(wire::Arrange, [this](Seat& seat, const Fields& message) {
        Action arrange{.kind = Action::Arrange};
        std::ranges::copy(message.Ints("tile"), arrange.tiles.begin());
        Submit(seat, arrange);
    });
    // These two take any member, not just a seated player, so ChangeRule has to look up the seat
    // itself.
    On(wire::ChooseRule, [this](Member& member, const Fields& message) { ChangeRule(member, message); });
    On(protocol::common::AskStatistics, [this](Member& member, const Fields&) {
        member.Send(specials.StatisticsMessage(totalPlayers, totalRounds, highestPot));
    });
}

QiuQiuStakes QiuQiuStakesOf(const TableTerms& terms, BetRule rule) {
    // With a smallest buy-in of 10,000 the blind is 100 and the smallest raise 1,000.
    return {terms.buyMin / BlindsPerBuyIn, terms.buyMin / MinRaisesPerBuyIn, rule};
}

// Premium figures are kept apart in the player's record, where a win counts under
// "Achievements.QiuQiu.Premium.xWin" instead of "Achievements.xWin". Both kinds of table share one
// leaderboard.
ProgressKeys QiuQiuRoom::Keys() const {
    if (terms.IsPremium())
        return {leaderboard::QiuQiu, "Achievements.QiuQiu.Premium.", "Achievements.QiuQiu.Premium.High"};
    return {leaderboard::QiuQiu, "Achievements.", "Achievements.Win"};
}

void QiuQiuRoom::SendState(Member& member) {
    Message time =
        Build<wire::Time>("time"_f = double(core::UtcNow().toMSecsSinceEpoch()), "version"_f = ServerVersion);
    for (const Member* present : Members())
        AddRecord<wire::Time>(time, "id"_f = present->Id(), "name"_f = present->firstname);

    Message state = Build<wire::State>(), avatars = Build<wire::Avatars>();
    for (const auto& [number, seat] : seats) {
        // Somebody who sat down during the round has no entry in it, so the round is asked only
        // about seats that take part.
        const Chips bet = seat.inRound ? round->Find(number)->bet : 0;
        AddRecord<wire::State>(
            state, "seat"_f = number, "conId"_f = seat.connectId, "name"_f = seat.firstname,
            "last name"_f = seat.lastname, "stack"_f = double(StackOf(seat)), "bet"_f = double(bet),
            "computer"_f = seat.computer.has_value(), "VIP"_f = int(seat.vip), "level"_f = seat.level);
        AddRecord<wire::Avatars>(avatars, "seat"_f = number, "avatar"_f = seat.avatar);
    }
    // Guards the reads of the round below: with no seat in a round, neither pots nor hands are
    // sent.
    const bool midRound = std::ranges::any_of(seats, [](const auto& entry) { return entry.second.inRound; });
    member.Send(time);
    // Before the seats' bets are told, or the table would sweep those into the pots.
    for (int pot = firstUnpaidPot; midRound && pot < std::ssize(round->Pots()); ++pot)
        member.Send(PotMessage(*round, pot));
    member.Send(state);
    member.Send(avatars);
    if (midRound)
        ShowRunningRound(member);
}

// What a spectator who has only just come would have seen of the hands and the turn.
void QiuQiuRoom::ShowRunningRound(const Member& member) {
    // Starts at the first tile and is made for viewer 0, which is no seat's number, as seats count
    // from 1. Open hands get their own message below instead.
    if (const Message deal = DealMessage(*round, seats, 0, 0); deal.Count() > 0 && !HandsAreOpen())
        member.Send(deal);
    // Folds are told again one by one; a player who has left the seat since is passed over.
    for (const auto& player : round->Players())
        if (const Seat* seat = PlayerAt(player.seat); seat && !player.live)
            member.Send(Build<wire::Folded>("seat"_f = seat->number, "conId"_f = seat->connectId,
                                            "name"_f = seat->firstname));
    // Open hands replace the turn. Otherwise the newcomer gets the time that remains: 4 seconds
    // into a turn of 15 that is 11. Seats are awaited a little beyond turnEnds, so the difference
    // can fall below zero and is held at 0.
    if (HandsAreOpen())
        member.Send(OpenMessage(*round, seats));
    else if (const auto toAct = round->ToAct(); !toAct.empty() && IsAwaited(seats.at(toAct.front())))
        member.Send(TurnMessage(*round, seats, std::max(0.0, turnEnds - core::Clock::Current().Now())));
}

Message QiuQiuRoom::JoinedMessage(const Seat& seat) const {
    return Build<wire::Joined>("seat"_f = seat.number, "conId"_f = seat.connectId, "name"_f = seat.firstname,
                               "last name"_f = seat.lastname, "stack"_f = double(seat.stack),
                               "computer"_f = seat.computer.has_value(), "VIP"_f = int(seat.vip),
                               "level"_f = seat.level, "in the round"_f = seat.inRound,
                               "avatar"_f = seat.avatar);
}

Message QiuQiuRoom::LeftMessage(const Seat& seat, double balance) const {
    return Build<wire::Left>("seat"_f = seat.number, "conId"_f = seat.connectId, "name"_f = seat.firstname,
                             "balance"_f = balance);
}

// The seat's owner is offered a new buy-in only if the balance covers the smallest one.
Message QiuQiuRoom::KickedMessage(const Seat& seat, double balance) const {
    // Whoever let a rebuy offer pass is not asked a second time.
    const bool offerBuyIn = !seat.rebuyOffer && balance >= double(terms.buyMin);
    return Build<wire::Kicked>("seat"_f = seat.number, "conId"_f = seat.connectId,
                               "offer a buy-in"_f = offerBuyIn, "name"_f = seat.firstname);
}

// Only these two close the buy-in popup.
Message QiuQiuRoom::RefusedMessage(BuyRefusal reason, double) const {
    return reason == BuyRefusal::SeatTaken || reason == BuyRefusal::NotVip
               ? Build<protocol::common::SeatTaken>()
               : Build<protocol::common::WrongAmount>("allowed"_f = false);
}

Message QiuQiuRoom::RebuyOfferMessage(const Seat& seat) const {
    return Build<wire::RebuyOffer>("seconds"_f = int(style.rebuySeconds), "seat"_f = seat.number);
}

Message QiuQiuRoom::ReboughtMessage(const Seat& seat, Chips amount, double) const {
    return Build<wire::Rebought>("seat"_f = seat.number, "conId"_f = seat.connectId,
                                 "name"_f = seat.firstname, "stack"_f = double(seat.stack),
                                 "amount"_f = double(amount));
}

void QiuQiuRoom::AddExperienceRecord(Message& message, const Seat& seat) const {
    AddRecord<wire::Experience>(message, "seat"_f = seat.number, "conId"_f = seat.connectId,
                                "gained"_f = seat.award.experience, "total"_f = seat.award.totalExperience,
                                "level"_f = seat.level, "id"_f = seat.id, "name"_f = seat.firstname);
}

void QiuQiuRoom::CloseTable() {
    // 0 stands for no admin, here as in NewRoundMessage. ChangeRule compares it with
    // Seat::arrival, so no seat may carry the arrival 0.
    adminArrival = 0;
    SetNextRule(houseRule);
    Broadcast(Build<wire::NewRound>("new round"_f = false));
    Broadcast(Build<protocol::common::Waiting>());
}

// The person who has been seated longest. A room that is listed under an all-in rule keeps it, and has none.
const Seat* QiuQiuRoom::Admin() const {
    // Computers never become admin, even if they came first: with a computer at arrival 3 and
    // people at 5 and 8, the admin is 5. A house rule of Custom counts as none and so allows an
    // admin.
    const Seat* admin = nullptr;
    if (terms.NeedsVip() && AsPlayed(houseRule) == BetRule::NoRule)
        for (const auto& [number, seat] : seats)
            if (!seat.computer && (!admin || seat.arrival < admin->arrival))
                admin = &seat;
    return admin;
}

// Puts the next rule into force and names the admin.
Message QiuQiuRoom::NewRoundMessage() {
    // StartRound calls this before the blinds are taken, because TakeBlinds derives the stakes
    // from `rule`. Without an admin, a choice left by an earlier one is dropped first and the
    // house rule returns.
    const Seat* admin = Admin();
    adminArrival = admin ? admin->arrival : 0;
    if (!admin)
        SetNextRule(houseRule);
    rule = AsPlayed(nextRule);

    const int round = totalRounds + 1;
    if (admin)
        return Build<wire::NewRound>("new round"_f = true, "round"_f = round, "rule"_f = rule,
                                     "admin's seat"_f = admin->number, "conId"_f = admin->connectId,
                                     "name"_f = admin->firstname);
    // A VIP table always gets the admin's fields, with seat 0 and empty texts when there is no
    // admin; other tables get the round's number alone.
    if (terms.NeedsVip())
        return Build<wire::NewRound>("new round"_f = true, "round"_f = round, "rule"_f = rule,
                                     "admin's seat"_f = 0, "conId"_f = QString(), "name"_f = QString());
    return Build<wire::NewRound>("new round"_f = true, "round"_f = round);
}

void QiuQiuRoom::ChangeRule(Member& member, const protocol::Fields& message) {
    const auto wanted = BetRule(message.Int("rule", 0, int(BetRule::Custom)));
    // Arrival is compared, not the seat's number, so whoever takes over the admin's chair gains no
    // right to choose. When the admin leaves, the successor has to wait until the next round names
    // them. A refusal goes to the asker alone.
    const Seat* seat = SeatOf(member.connectId);
    if (!seat || seat->arrival != adminArrival)
        return member.Send(Build<wire::Rule>(false));
    SetNextRule(wanted);
    // Everybody hears the rule as it will be played, so Custom is announced as NoRule, while the
    // room's entry keeps the name Custom.
    Broadcast(Build<wire::Rule>(true, "conId"_f = member.connectId, "name"_f = member.firstname,
                                "next rule"_f = AsPlayed(wanted)));
}

// Every change of nextRule goes through here, so that the member and the room's "Rule" entry stay
// the same.
void QiuQiuRoom::SetNextRule(BetRule next) {
    nextRule = next;
    SetData("Rule", core::EnumName(protocol::EnumBetRule(next)));
}

// One class serves all the type names; what differs between the tables comes from their terms.
void RegisterQiuQiuRoom(Rooms& rooms) {
    for (const QString& type : QiuQiuRoom::TypeNames)
        rooms.Register<QiuQiuRoom>(type);
}

} // namespace service
