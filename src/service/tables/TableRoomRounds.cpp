// When a table plays, and what happens between its rounds.

#include "service/tables/TableRoom.h"

#include <ranges>

namespace service {
namespace {

// The chance that a computer player who can no longer afford a round buys in again instead of
// leaving.
constexpr double ComputerRebuyChance = 0.6;
// A computer player goes home with this many of the largest buy-ins, rather than tower over the table.
constexpr int ComputerWinningsLimit = 3;

} // namespace

void TableRoom::WaitForPeople() {
    After(style.patienceSeconds, patience.emplace().Owner(), [this] {
        // Must be cleared before TryStart, which reads an empty patience as leave for computer
        // players to play among themselves.
        patience.reset();
        TryStart();
    });
}

void TableRoom::StartSoon(double seconds) {
    // Setting busy here means that further calls during the pause change nothing: one timer runs,
    // with the delay of the first call.
    if (std::exchange(busy, true))
        return;
    After(seconds, [this] {
        // TryStart gives up while busy is set, so the flag has to be cleared first.
        busy = false;
        TryStart();
    });
}

// Safe to call at any time: it does nothing while a round or pause is on, or while a rebuy offer
// is open. Otherwise it starts a round, or closes the table once if rounds had been running and
// cannot go on.
void TableRoom::TryStart() {
    const auto isOffered = [](const Seat& seat) { return seat.rebuyOffer.has_value(); };
    if (busy || std::ranges::any_of(seats | std::views::values, isOffered))
        return;
    ArrangeCompany();
    // Counted after ArrangeCompany, which may have changed who sits here.
    const bool peopleSeated = std::ssize(seats) > Company::Count(seats);
    if (seats.size() >= style.fewestPlayers && (peopleSeated || !patience)) {
        busy = open = true;
        StartRound();
    } else if (std::exchange(open, false)) {
        CloseTable();
    }
}

// Marks every seat as in the round and clears its last performance, so it may be called only once
// the previous round has been settled and reviewed.
std::vector<Entrant> TableRoom::DealIn() {
    std::vector<Entrant> entrants;
    storedInPlay = 0;
    if (seats.size() < style.fewestPlayers || seats.empty())
        return entrants;
    for (auto& [number, seat] : seats) {
        seat.inRound = true;
        seat.performance = {};
        const bool vip = seat.computer ? seat.vip : context.accounts.IsVip(seat.connectId);
        entrants.push_back({number, seat.stack, vip});
    }
    // The map yields the entrants in seat order, as upper_bound needs. With seats 1, 3 and 5 and 3
    // first last time, the order becomes 5, 1, 3. If no seat is higher, nothing is rotated and
    // play starts again at the lowest.
    std::ranges::rotate(entrants, std::ranges::upper_bound(entrants, firstToPlay, {}, &Entrant::seat));
    firstToPlay = entrants.front().seat;
    return entrants;
}

void TableRoom::CommitStep(const std::map<int, Chips>& changes) {
    std::map<QString, double> moved;
    Chips offStacks = 0;
    for (const auto& [number, change] : changes)
        if (Seat* place = PlayerAt(number); place && place->inRound && change != 0) {
            // The stake that a leaver would be refunded from now on.
            place->stack += change;
            moved[place->connectId] += double(change);
            // Chips off a stack go into play: a loss of 50 raises storedInPlay by 50, and a win of
            // 30 lowers it by 30.
            storedInPlay -= change;
            offStacks -= change;
        }
    if (moved.empty())
        return;
    context.database.Transaction([&] {
        context.stakes.Adjust(Id(), moved);
        if (style.tablePot)
            AddToPot(offStacks);
    });
}

namespace {

void MakePots(Database& database) {
    database.Execute("CREATE TABLE IF NOT EXISTS pots (room TEXT PRIMARY KEY, "
                     "amount REAL NOT NULL CHECK (amount >= 0))");
}

} // namespace

Chips TableRoom::StoredPot() {
    MakePots(context.database);
    return Chips(context.database.Scalar("SELECT amount FROM pots WHERE room = ?", {Id()}).toDouble());
}

void TableRoom::StorePot(Chips amount) {
    MakePots(context.database);
    context.database.Execute(
        "INSERT INTO pots VALUES (?, ?) ON CONFLICT DO UPDATE SET amount = excluded.amount",
        {Id(), double(amount)});
}

void TableRoom::AddToPot(Chips change) {
    MakePots(context.database);
    // The new row's check would see the change alone.
    context.database.Execute("INSERT OR IGNORE INTO pots VALUES (?, 0)", {Id()});
    // Here the check applies to the sum: a pot of 500 less 200 passes as 300, while a change that
    // would take it below zero fails.
    context.database.Execute("UPDATE pots SET amount = amount + ? WHERE room = ?", {double(change), Id()});
}

// Stacks, performances and leavers' stakes are stored in one transaction, so that they are kept
// together or not at all. It relies on inRound, so it must run before EndRound clears that.
void TableRoom::Conclude(Chips pot) {
    context.database.Transaction([&] {
        std::map<QString, double> stacks;
        for (auto& [number, seat] : seats) {
            if (!seat.inRound)
                continue;
            seat.stack = StackInRound(number);
            stacks[seat.connectId] = double(seat.stack);
            seat.award = RecordPerformance(context, seat.connectId, terms.level, Keys(), seat.performance);
            seat.level = LevelOf(seat.award.totalExperience);
        }
        if (guestPlaces)
            for (auto& [number, guest] : guestPlaces->All())
                if (guest.inRound) {
                    guest.stack = StackInRound(number);
                    stacks[guest.connectId] = double(guest.stack);
                }
        // Leavers are settled with the rest, at what the round finally gave them, and only then
        // cashed out. The other way round, they would take home the stake from before the result.
        for (const auto& [number, leaver] : held)
            stacks[leaver.player] = double(StackInRound(number));
        context.stakes.Settle(Id(), stacks);
        for (const auto& [number, leaver] : std::exchange(held, {}))
            context.stakes.CashOut(Id(), leaver.player);
    });
    ++totalRounds;
    highestPot = std::max(highestPot, pot);
    PublishData();
}

// The awards come first because they are told only for seats still marked as in the round, a mark
// that ReviewSeat removes.
void TableRoom::EndRound(double pauseSeconds) {
    AnnounceAwards();
    if (guestPlaces) {
        guestPlaces->SendHome();
        // Guests who left with bets undecided kept their places until now.
        std::erase_if(guestPlaces->All(),
                      [this](const auto& place) { return !FindMember(place.second.connectId); });
    }
    // Walks the style's list of seats, not the map, because a review can make a seat stand up and
    // so change the map.
    for (const int number : style.seats)
        if (Seat* seat = PlayerAt(number))
            ReviewSeat(*seat);
    ArrangeCompany();
    // StartSoon returns at once while busy is set, so without this the next round would never be
    // scheduled.
    busy = false;
    StartSoon(pauseSeconds);
}

void TableRoom::AnnounceAwards() {
    Message experience = Begin(*style.experience), points = Begin(*style.points),
            achievements = Begin<protocol::common::Achievements>();
    for (const auto& [number, seat] : seats) {
        if (!seat.inRound)
            continue;
        AddExperienceRecord(experience, seat);
        if (seat.award.points > 0)
            AddRecord(*style.points, points, "seat"_f = number, "points"_f = seat.award.points);
        for (const Achievement* unlocked : seat.award.unlocked)
            AddRecord<protocol::common::Achievements>(
                achievements, "seat"_f = number, "id"_f = seat.id, "conId"_f = seat.connectId,
                "achievement"_f = unlocked->id, "title"_f = unlocked->title,
                "total experience"_f = seat.award.totalExperience);
    }
    // A message without records is not sent, as when nobody has unlocked an achievement.
    for (const Message* message : {&experience, &points, &achievements})
        if (message->Count() > 0)
            Broadcast(*message);
}

// Every seat that is still taken when the next round starts can afford it.
void TableRoom::ReviewSeat(Seat& seat) {
    // Cleared first, so that what follows treats the seat as between rounds, with its own stack in
    // force.
    seat.inRound = false;
    // With a largest buy-in of 1000, a computer player leaves with more than 3000 and stays with
    // exactly 3000.
    if (seat.standing || (seat.computer && seat.stack > ComputerWinningsLimit * terms.buyMax))
        return StandUp(seat);
    if (seat.stack >= SmallestStack())
        return;
    // A person is asked, and the open offer holds up the next round; a computer player decides at
    // once.
    if (!seat.computer)
        OfferRebuy(seat);
    else if (context.random.Chance(ComputerRebuyChance))
        Rebuy(seat, company.Fund(seat.connectId));
    else
        StandUp(seat);
}

} // namespace service
