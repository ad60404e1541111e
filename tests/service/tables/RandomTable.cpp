#include "service/tables/RandomTable.h"
#include "support/Nonsense.h"

namespace service {
namespace {

#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
constexpr int Rounds = 10'000;
#else
constexpr int Rounds = 400;
#endif

constexpr double LongestRoundSeconds = 900;
// Enough that the house never has to top a computer player up.
constexpr double Fortune = 1e12;

} // namespace

void RandomTable::PlayRounds(const std::vector<int>& seatNumbers, const QStringList& requestTypes,
                             const Patterns& layouts) {
    for (const auto& [type, layout] : layouts)
        patterns.emplace(type, QRegularExpression::anchoredPattern(layout));
    PlayRounds(seatNumbers, requestTypes, Layouts{});
}

void RandomTable::PlayRounds(const std::vector<int>& seatNumbers, const QStringList& requestTypes,
                             Layouts layouts) {
    layouts.insert(layouts.begin(), protocol::common::All.begin(), protocol::common::All.end());
    for (const protocol::MessageSpec* spec : layouts)
        (spec->direction == protocol::ToTable ? declarations : requests)[spec->Type()] = spec;

    accounts = ComputerPlayers::Ids();
    for (std::size_t i = 0; i < seatNumbers.size(); ++i) {
        people.push_back({{&service.SignIn()}, i % 2 == 0});
        accounts << people.back().guest.Id();
        service.SetVip(accounts.back(), people.back().vip ? 365 : -1);
    }
    for (const QString& account : accounts)
        service.SetChips(account, Fortune);
    chipsAtStart = AllChips();

    const Guest spectator = Enter("Spectator");
    for (const Message& message : spectator->messages)
        Watch(message);
    spectator->connection->messageReceived.Add(&owner, [this](const Message& message) { Watch(message); });

    while (Heard("exp") < Rounds && !HasFailure()) {
        Misbehave(*std::next(people.begin(), random.Int(0, int(people.size()) - 1)), seatNumbers,
                  requestTypes);
        clock.Advance(random.Real(0, 8));
        spectator->messages.clear();
        ASSERT_TRUE(context.rooms.Find(roomId));
        ASSERT_LT(clock.Now() - lastRoundEnd, LongestRoundSeconds);
    }
}

void RandomTable::Misbehave(Person& person, const std::vector<int>& seatNumbers,
                            const QStringList& requestTypes) {
    static const QStringList sharedTypes{"buy",     "reb",  "cht",  "emo",   "fren", "even",
                                         "suspend", "ping", "mcrd", "ceme2", "?"};
    Guest& guest = person.guest;
    const double dice = random.Real();
    if (!guest.seat) {
        if (dice < 0.3)
            Listen(person);
        return;
    }
    guest->messages.clear();
    if (dice < 0.08) {
        guest->connection->Disconnect();
        guest.seat.reset();
    } else if (dice < 0.1) {
        Listen(person);
    } else if (dice < 0.2) {
        guest->Send("stnd");
    } else if (dice < 0.6) {
        guest->Send("buy", seatNumbers[random.Int(0, int(seatNumbers.size()) - 1)], BuyIn * random.Int(1, 4));
    } else {
        // Now and then well-formed, with values that may be out of range; else nonsense that the room drops.
        const QStringList types = sharedTypes + requestTypes;
        const QString type = types[random.Int(0, int(types.size()) - 1)];
        const auto request = requests.find(type);
        guest->connection->Send(request != requests.end() && requestTypes.contains(type) && random.Chance(0.1)
                                    ? support::Plausible(*request->second, random)
                                    : support::Nonsense(type, random));
    }
}

// Joins, in place of the person's earlier connection if there is one.
void RandomTable::Listen(Person& person) {
    person.guest = Enter(*person.guest.player);
    const auto hear = [this, &person](const Message& message) {
        CheckLayout(message);
        if (message.Type() == "res")
            person.tiles.clear();
        if (message.Type() == "reb" && random.Chance(0.8))
            person.guest->Send("reb", 0, random.Chance(0.5));
        if (message.Type() == "ceme" && message.GetBool(0))
            houseTake -= message.GetDouble(3);
        OnPersonHears(person, message);
    };
    for (const Message& message : person.guest->messages)
        hear(message);
    person.guest->connection->messageReceived.Add(person.guest.seat.get(), hear);
}

void RandomTable::Watch(const Message& message) {
    const QString& type = message.Type();
    ++heard[type];
    CheckLayout(message);
    OnSpectatorHears(message);
    if (const auto arrival = SeatTaken(message)) {
        EXPECT_TRUE(occupants.emplace(arrival->seat, arrival->player).second);
        shownStacks[arrival->seat] = arrival->stack;
    } else if (const auto seat = SeatLeft(message)) {
        EXPECT_EQ(occupants.erase(*seat), 1u);
    } else if (const auto actor = SeatActed(message)) {
        EXPECT_TRUE(occupants.contains(*actor)) << "seat " << *actor << " acts after its player has left";
    } else if (type == "exp") {
        lastRoundEnd = clock.Now();
    } else if (type == "res" && message.GetBool(0)) {
        CheckChips();
    }
}

std::optional<RandomTable::Arrival> RandomTable::SeatTaken(const Message& message) const {
    if (message.Type() != "joi")
        return std::nullopt;
    return Arrival{message.GetInt(0), message.GetString(1), message.GetDouble(4)};
}

std::optional<int> RandomTable::SeatLeft(const Message& message) const {
    if (message.Type() != "lef" && message.Type() != "kic")
        return std::nullopt;
    return message.GetInt(0);
}

void RandomTable::CheckLayout(const Message& message) {
    if (const auto pattern = patterns.find(message.Type()); pattern != patterns.end()) {
        QString layout;
        for (const protocol::Value& value : message.Values())
            layout += "ilfdsb"[value.index()];
        EXPECT_TRUE(pattern->second.match(layout).hasMatch()) << message;
        return;
    }
    const auto declaration = declarations.find(message.Type());
    EXPECT_TRUE(declaration != declarations.end() && declaration->second->Fits(message)) << message;
}

void RandomTable::ShowStacks(const Message& message, int recordSize, int seatAt, int stackAt, int start) {
    for (int at = start; at < message.Count(); at += recordSize)
        shownStacks[message.GetInt(at + seatAt)] = message.GetNumber(at + stackAt);
}

double RandomTable::AllChips() {
    double total = context.database.Scalar("SELECT total(amount) FROM stakes").toDouble();
    for (const QString& account : accounts)
        total += service.Chips(account);
    return total;
}

void RandomTable::CheckChips() {
    EXPECT_EQ(AllChips() + houseTake, chipsAtStart) << "after round " << Heard("exp");
    for (const auto& [seat, player] : occupants)
        EXPECT_EQ(shownStacks[seat], context.stakes.Amount(roomId, player)) << "after round " << Heard("exp");
}

} // namespace service
