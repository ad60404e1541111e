/*
 * Plays a table at random and checks that no chips appear or vanish, and that a restart at any
 * checked moment would give players their due. PlayRounds alternates Misbehave, which lets one
 * person act or reconnect, with Advance, which runs the clock. Listen handles what that person
 * hears; Watch handles what a spectator hears, follows seats and calls the game's hooks.
 * CheckStore compares the database with a baseline just after something has run, and TakeBaseline
 * renews that baseline once a round is decided. CheckChips compares the whole sum, and the stacks
 * shown, when the next round begins.
 */
#include "service/tables/RandomTable.h"
#include "support/Nonsense.h"

using namespace protocol::literals;

namespace service {
namespace {

#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
// Optimised builds play the long run; plain ones, and those with AddressSanitizer, are slower and
// play fewer rounds.
constexpr int Rounds = 10'000;
#else
constexpr int Rounds = 400;
#endif

// Counted on the simulated clock. A longer wait for a round's end means that the table is stuck.
constexpr double LongestRoundSeconds = 900;
// After everything that falls due at one moment, and before anything later.
constexpr double Moment = 1e-6;
// Enough that the house never has to top a computer player up.
constexpr double Fortune = 1e12;

// Whether the message that begins a round says that one begins: in a value that the game names, or, where it
// has alternatives, by the one that starts with true.
bool BeginsARound(const protocol::Fields& reset) {
    for (const std::string_view name : {"new round", "new hand", "game over"})
        if (reset.Has(name))
            return reset.Bool(name);
    const protocol::Layout& layout = reset.Spec().layout;
    const protocol::Layout::Form& form = layout.FormAt(reset.Form());
    // A form without leading fields has no first field to look at, so that is ruled out first.
    return form.head > 0 && layout.FieldAt(form, 0).kind == protocol::Kind::True;
}

} // namespace

void RandomTable::PlayRounds(const std::vector<int>& seatNumbers, const Game& played) {
    // Only the address is kept, and the caller may pass a temporary, so game can be relied on just
    // for the length of this call.
    game = &played;
    Layouts layouts(protocol::common::All.begin(), protocol::common::All.end());
    layouts.insert(layouts.end(), game->layouts.begin(), game->layouts.end());
    // Only messages sent to the table's guests are declared. The game's layouts come after the
    // common ones, so for a type found in both the game's wins.
    for (const protocol::MessageSpec* spec : layouts)
        if (spec->direction == protocol::ToTable)
            declarations[spec->Type()] = spec;

    accounts = ComputerPlayers::Ids();
    for (std::size_t i = 0; i < seatNumbers.size(); ++i) {
        // Listen hands out references to these entries, so everyone is added before play starts.
        // Every second person is a VIP, beginning with the first.
        people.push_back({{&service.SignIn()}, i % 2 == 0});
        accounts << people.back().guest.Id();
        service.SetVip(accounts.back(), people.back().vip ? 365 : -1);
    }
    for (const QString& account : accounts)
        service.SetChips(account, Fortune);
    // Has to follow the setting of the accounts, because both this sum and the baseline are what
    // later readings are held against.
    chipsAtStart = AllChips();
    TakeBaseline();

    const Guest spectator = Enter("Spectator");
    // These came during the entry, before a handler was attached. Without them Watch would not
    // know who was seated already.
    for (const Message& message : spectator->messages)
        Watch(message);
    spectator->connection->messageReceived.Add(&owner, [this](const Message& message) { Watch(message); });

    while (Heard(game->roundEnd) < Rounds && !HasFailure()) {
        Misbehave(*std::next(people.begin(), random.Int(0, int(people.size()) - 1)), seatNumbers);
        Advance(random.Real(0, 8));
        // Watch has dealt with these as they came; clearing keeps the log from growing through
        // thousands of rounds.
        spectator->messages.clear();
        ASSERT_TRUE(context.rooms.Find(roomId));
        ASSERT_LT(clock.Now() - lastRoundEnd, LongestRoundSeconds);
    }
}

// Someone without a connection joins three times in ten and otherwise does nothing. With one, the
// dice give 8% a disconnection, 2% a second connection, 10% standing up, 40% buying in, and the
// other 40% one of the remaining requests.
void RandomTable::Misbehave(Person& person, const std::vector<int>& seatNumbers) {
    namespace common = protocol::common;
    static const Layouts shared{
        &common::Buy,        &common::Rebuy,   &common::Say,  &common::SendEmoji,   &common::AskFriend,
        &common::StartEvent, &common::Suspend, &common::Ping, &common::AskMiniGame, &common::PlayMiniGame};
    Guest& guest = person.guest;
    const double dice = random.Real();
    if (!guest.seat) {
        if (dice < 0.3)
            Listen(person);
        return;
    }
    guest->messages.clear();
    if (dice < 0.08) {
        // Noted before the connection goes, so that no check of the store can meet the cash-out
        // without knowing of a leaver.
        leavers.insert(guest.Id());
        guest->connection->Disconnect();
        guest.seat.reset();
    } else if (dice < 0.1) {
        leavers.insert(guest.Id());
        Listen(person);
    } else if (dice < 0.2) {
        leavers.insert(guest.Id());
        guest->Send<protocol::common::Stand>();
    } else if (dice < 0.6) {
        // Seat 0 is a seated player's top-up at the tables that take one in the middle of a round.
        const int seat = random.Chance(0.2) ? 0 : seatNumbers[random.Int(0, int(seatNumbers.size()) - 1)];
        guest->Send<protocol::common::Buy>("seat"_f = seat, "amount"_f = BuyIn * random.Int(1, 4));
    } else {
        // Now and then well-formed, with values that may be out of range; else nonsense that the room drops,
        // of the table's types or of none.
        const Layouts& requests = game->requests;
        // Both bounds can be drawn. With ten shared requests and nine of the game's own, 0 to 9
        // picks a shared one, 10 the unknown type, and 11 to 19 the game's, where 11 means index
        // 0.
        const std::size_t pick = std::size_t(random.Int(0, int(shared.size() + requests.size())));
        if (pick == shared.size()) {
            guest->connection->Send(support::Nonsense("?", random));
            return;
        }
        const bool own = pick > shared.size();
        const protocol::MessageSpec& request = own ? *requests[pick - shared.size() - 1] : *shared[pick];
        guest->connection->Send(own && random.Chance(0.1) ? support::Plausible(request, random)
                                                          : support::Nonsense(request.Type(), random));
    }
}

// Joins, in place of the person's earlier connection if there is one.
void RandomTable::Listen(Person& person) {
    person.guest = Enter(*person.guest.player);
    const auto hear = [this, &person](const Message& message) {
        CheckLayout(message);
        // Cleared before the hook runs, so that the tiles of a new deal are not added to the old
        // ones.
        if (support::Is(game->newRound, message))
            person.tiles.clear();
        if (support::Is(game->rebuyOffer, message) && random.Chance(0.8))
            person.guest->Send<protocol::common::Rebuy>("seat"_f = 0,
                                                        "largest buy-in"_f = random.Chance(0.5));
        if (const auto game = support::As(protocol::common::MiniGame, message); game && game->Form() == 0) {
            // The amount won is negative for a loss. Losing 10000 adds 10000 to the house's take
            // and lowers the person's mini-game sum by as much.
            houseTake -= game->Double("won");
            miniGames[person.guest.Id()] += game->Double("won");
        }
        OnPersonHears(person, message);
    };
    // As with the spectator, what arrived during the entry is replayed before the handler takes
    // over.
    for (const Message& message : person.guest->messages)
        hear(message);
    person.guest->connection->messageReceived.Add(person.guest.seat.get(), hear);
}

void RandomTable::Watch(const Message& message) {
    const QString& type = message.Type();
    ++heard[type];
    CheckLayout(message);
    // The hook runs first, so stacks that it reads from this message are already in place when
    // CheckChips compares them below.
    OnSpectatorHears(message);
    if (const auto arrival = SeatTaken(message)) {
        // Fails if the seat still has an occupant, which means a departure was not announced.
        EXPECT_TRUE(occupants.emplace(arrival->seat, arrival->player).second);
        shownStacks[arrival->seat] = arrival->stack;
    } else if (const auto seat = SeatLeft(message)) {
        EXPECT_EQ(occupants.erase(*seat), 1u);
    } else if (const auto actor = SeatActed(message)) {
        EXPECT_TRUE(occupants.contains(*actor)) << "seat " << *actor << " acts after its player has left";
    } else if (support::Is(game->roundEnd, message)) {
        lastRoundEnd = clock.Now();
    } else if (support::Is(game->newRound, message) &&
               BeginsARound(protocol::Fields(game->newRound, message))) {
        CheckChips();
    }
}

std::optional<RandomTable::Arrival> RandomTable::ArrivalBy(const protocol::MessageSpec& spec,
                                                           const Message& message) {
    const auto joined = support::As(spec, message);
    // Only the first alternative of the message carries an arrival; another one counts as none.
    if (!joined || joined->Form() != 0)
        return std::nullopt;
    return Arrival{joined->Int("seat"), joined->String("conId"), joined->Double("stack")};
}

std::optional<int> RandomTable::SeatBy(std::initializer_list<const protocol::MessageSpec*> specs,
                                       const Message& message) {
    for (const protocol::MessageSpec* spec : specs)
        if (const auto fields = support::As(*spec, message); fields && fields->Form() == 0)
            return fields->Int("seat");
    return std::nullopt;
}

protocol::Fields RandomTable::Declared(const Message& message) const {
    const auto declaration = declarations.find(message.Type());
    if (declaration == declarations.end())
        throw std::logic_error("the game declares no \"" + message.Type().toStdString() + '"');
    return protocol::Fields(*declaration->second, message);
}

void RandomTable::CheckLayout(const Message& message) {
    const auto declaration = declarations.find(message.Type());
    EXPECT_TRUE(declaration != declarations.end() && declaration->second->FitsExactly(message)) << message;
}

void RandomTable::ShowStacks(const protocol::Fields& fields, std::string_view seat, std::string_view stack) {
    const auto show = [&](const protocol::Fields& values) {
        shownStacks[values.Int(seat)] = values.Double(stack);
    };
    // Seat and stack stand either in the message itself or in its repeated records. A form without
    // records is read directly.
    if (fields.Spec().layout.FormAt(fields.Form()).record == 0)
        show(fields);
    for (int record = 0; record < fields.Records(); ++record)
        show(fields.Record(record));
}

double RandomTable::BetIn(const Message& message, const protocol::MessageSpec& called,
                          const protocol::MessageSpec& raised, const protocol::MessageSpec& allIn) {
    for (const protocol::MessageSpec* spec : {&called, &raised})
        if (const auto bet = support::As(*spec, message)) {
            ShowStacks(*bet);
            return bet->Double("amount");
        }
    if (const auto bet = support::As(allIn, message)) {
        // No stack is read from an all-in, because nothing is left of it.
        shownStacks[bet->Int("seat")] = 0;
        return bet->Double("amount");
    }
    return 0;
}

double RandomTable::AllChips() {
    // SQLite's total gives 0 for an empty table, where sum would give null.
    double total = context.database.Scalar("SELECT total(amount) FROM stakes").toDouble() + Pots();
    for (const QString& account : accounts)
        total += service.Chips(account);
    return total;
}

double RandomTable::Pots() {
    // Not every store has this table, and a query on a missing one would fail.
    if (context.database.Scalar("SELECT count(*) FROM sqlite_master WHERE name = 'pots'").toInt() == 0)
        return 0;
    return context.database.Scalar("SELECT total(amount) FROM pots").toDouble();
}

RandomTable::Reading RandomTable::ReadAsARestartWould() {
    // Mini-game winnings come from the house, so they are taken off: a win of 10000 raises an
    // account by that much but leaves this total unchanged.
    Reading reading{.total = Pots() - MiniGamesWon()};
    for (const QString& account : accounts)
        reading.restart[account] = service.Chips(account);
    // Stakes still on the table go back to their owners: 900 in the account and 100 at stake make
    // 1000.
    for (const auto& row : context.database.Query("SELECT player, total(amount) FROM stakes GROUP BY player"))
        reading.restart[row[0].toString()] += row[1].toDouble();
    for (const auto& [account, chips] : reading.restart)
        reading.total += chips;
    return reading;
}

void RandomTable::Advance(double seconds) {
    // Each action that runs at a new moment has the store read just after that moment.
    const auto schedule = [this] {
        const double now = clock.Now();
        // One check serves all actions of a moment. The check itself runs exactly at checkDue, so
        // equality must count as covered, or each check would schedule another without end.
        if (checkDue && *checkDue >= now)
            return false;
        checkDue = now + Moment;
        clock.After(Moment, &owner, [this] { CheckStore(); });
        // The condition is used only to look in between actions; returning false lets the clock
        // run for the full time.
        return false;
    };
    clock.AdvanceUntil(schedule, seconds);
}

double RandomTable::MiniGamesWon() const {
    double won = 0;
    for (const auto& [account, amount] : miniGames)
        won += amount;
    return won;
}

QString RandomTable::RoundsDecided() const {
    const Room* room = context.rooms.Find(roomId);
    return room ? room->Data().Get("TotalRound") : QString();
}

void RandomTable::TakeBaseline() {
    const QString when = QString("as round %1 is decided").arg(Heard(game->roundEnd) + 1);
    Reading reading = ReadAsARestartWould();
    // Must come before the clearing below. An outcome noted during the round has to match what the
    // account holds now, mini-games aside.
    for (const auto& [account, outcome] : outcomes)
        EXPECT_EQ(reading.restart[account] - miniGames[account], outcome)
            << "a leaver's cash-out left " << account << ' '
            << baseline.restart[account] + settled[account] - outcome
            << " short of what the round had settled, and not its outcome " << when;
    // From here on the mini-game counts from nothing again.
    reading.total += MiniGamesWon();
    baseline = {std::move(reading), RoundsDecided()};
    settled.clear();
    miniGames.clear();
    leavers.clear();
    outcomes.clear();
}

void RandomTable::CheckStore() {
    // Unless the store has written something or the table has shown a step as settled, the last reading
    // stands.
    const qint64 changes = context.database.Scalar("SELECT total_changes()").toLongLong();
    const bool unchanged = changes == storeChanges && !noted;
    // Both are brought up to date before any return, so that the next call judges only what is
    // new.
    storeChanges = changes;
    noted = false;
    if (HasFailure() || unchanged)
        return;
    // The round has been decided: its outcome is held against the table at the next round's start.
    if (RoundsDecided() != baseline.roundsDecided)
        return TakeBaseline();
    const QString when = QString("at %1 s, in round %2").arg(clock.Now()).arg(Heard(game->roundEnd) + 1);
    Reading reading = ReadAsARestartWould();
    const double total = reading.total;
    // A leaver's cash-out settles with the house what the round has shown between them; the total that it
    // leaves is held against the table at the next round's start.
    if (leavers.empty()) {
        EXPECT_EQ(total, baseline.total)
            << "the store's total moved by " << total - baseline.total << ' ' << when;
    }
    for (const QString& account : accounts) {
        // An account of 1000 at the baseline, with 200 lost in settled steps and 50 won in the
        // mini-game, should come back as 850.
        const double expected = baseline.restart[account] + settled[account] + miniGames[account];
        const double given = reading.restart[account];
        if (leavers.contains(account))
            continue;
        if (leavers.empty())
            EXPECT_EQ(given, expected) << "a restart would give " << account << ' ' << given - expected
                                       << " beyond what the round has settled " << when;
        else if (given < expected)
            // Once the round is decided a leaver's cash-out stores its outcome, which must then stand.
            outcomes[account] = given - miniGames[account];
        else
            outcomes.erase(account);
    }
}

void RandomTable::CheckChips() {
    // What the house has won from players is missing from their accounts, so adding it must
    // restore the starting sum.
    EXPECT_EQ(AllChips() + houseTake, chipsAtStart)
        << "off by " << AllChips() + houseTake - chipsAtStart << " after round " << Heard(game->roundEnd);
    for (const auto& [seat, player] : occupants)
        EXPECT_EQ(shownStacks[seat], context.stakes.Amount(roomId, player))
            << "after round " << Heard(game->roundEnd);
}

} // namespace service
