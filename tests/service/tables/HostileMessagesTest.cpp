// No message, whatever it holds and whenever it comes, may stop a table: every message that a game's
// declarations send to its room, in each alternative and with hostile values, from a seat and from a watcher
// (who has a place to bet from where the table gives one), before the table's first round, mid-round while
// another seat is awaited, just as a round ends and between rounds, and the game's own from the seat whose
// turn it is. After each the room must still be open, the sender still in it and answered when it pings, and
// not a chip made or lost; and rounds must go on. At the tables with a betting window, a bet that comes just
// after its deadline is refused.

#include "core/Log.h"
#include "protocol/Wire.h"
#include "protocol/tables/BDadu.h"
#include "protocol/tables/Baccarat.h"
#include "protocol/tables/Banker.h"
#include "protocol/tables/Cus.h"
#include "protocol/tables/Gaple.h"
#include "protocol/tables/HighLow.h"
#include "protocol/tables/Holdem.h"
#include "rules/DiceBets.h"
#include "service/players/ComputerPlayers.h"
#include "service/tables/SeatedRoom.h"
#include "service/tables/TableTest.h"
#include "support/MessageForms.h"

#include <limits>
#include <set>

using namespace protocol::literals;

namespace service {
namespace {

namespace common = protocol::common;
namespace places = protocol::places;
using Layouts = std::vector<const MessageSpec*>;

// Longer than any name, line or text that a room takes, and far short of a frame.
constexpr int LongText = 2000;
// Enough that the house never has to top a computer player up.
constexpr double Fortune = 1e12;
constexpr double LongestWaitSeconds = 600;
// What each person brings to a seat: at the banker tables, enough for a bet beside the blind.
constexpr double Brought = 2 * BuyIn;
// After a round's end, still well before the next deal.
constexpr double BetweenRoundsSeconds = 1;

struct Game {
    const char* name;
    const char *id, *type;
    friend void PrintTo(const Game& game, std::ostream* out) { *out << game.name; }
    Layouts declarations;
    // What deals a round, what asks somebody to act in it, and what ends it.
    const MessageSpec& deal;
    const MessageSpec& turn;
    const MessageSpec& end;
    // From `turn` until the seats may act: the banker tables deal the tiles first.
    double actsAfter = 0;
};

Layouts Joined(const auto&... lists) {
    Layouts all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

const Game Games[] = {
    {"QiuQiu", "11001", "4CardN", Joined(protocol::qiuqiu::All), protocol::qiuqiu::Blinds,
     protocol::qiuqiu::Turn, protocol::qiuqiu::Experience},
    {"Gaple", "13051", "Gaple", Joined(protocol::gaple::All), protocol::gaple::Antes, protocol::gaple::Turn,
     protocol::gaple::Experience},
    {"Holdem", "texas", "Texas", Joined(protocol::holdem::All), protocol::holdem::Deal,
     protocol::holdem::Turn, protocol::holdem::Experience},
    {"Cus", "227051", "Cus", Joined(protocol::cus::All), protocol::cus::Blinds, protocol::cus::Turn,
     protocol::cus::Experience},
    {"HighLow", "highlow", "HighLow", Joined(protocol::highlow::All), protocol::highlow::Blinds,
     protocol::highlow::Turn, protocol::highlow::Experience},
    {"BQiu", "101051", "BQiu", Joined(protocol::banker::Shared, protocol::banker::QiuOnly),
     protocol::banker::BlindQiu, protocol::banker::BlindQiu, protocol::banker::Experience, 8},
    {"BCeme", "59001", "BCeme", Joined(protocol::banker::Shared, protocol::banker::CemeOnly),
     protocol::banker::BlindCeme, protocol::banker::BlindCeme, protocol::banker::Experience, 8},
    {"Baccarat", "baccarat", "Baccarat", Joined(protocol::baccarat::All), protocol::baccarat::FirstTiles,
     places::Betting, protocol::baccarat::Experience},
    {"BDadu", "bdadu", "BDadu", Joined(protocol::bdadu::All), places::Betting, places::Betting,
     protocol::bdadu::Experience},
};

// Besides the example's 1s: the edges of each kind, what no amount may be (not a number and the infinities
// are dropped by the declaration's check), and texts that no reader expects.
std::vector<protocol::Value> Hostile(protocol::Kind kind) {
    using enum protocol::Kind;
    using Whole = std::numeric_limits<int>;
    using Long = std::numeric_limits<qint64>;
    using Real = std::numeric_limits<double>;
    switch (kind) {
    case Int: return {0, -1, Whole::max(), Whole::min()};
    case Int64: return {qint64(0), qint64(-1), Long::max(), Long::min()};
    case Float:
        return {0.f, -1.f, std::numeric_limits<float>::max(), float(Real::quiet_NaN()),
                float(Real::infinity())};
    case Double:
        return {0.0, -1.0, 0.5, 0x1p63, 1e300, Real::quiet_NaN(), Real::infinity(), -Real::infinity()};
    // Cards as Cus writes them, out of every range.
    case String: return {QString(), QString(LongText, 'x'), QString("-1,99~|,~|99~")};
    case Bool: return {false};
    case True:
    case False: return {};
    }
    return {};
}

// Each alternative of each declaration that goes to the room: its example, the example cut where the
// alternative may end, and the example with one value at a time made hostile. A request to stand up comes
// last, so that the rest reach a seat that is still in its round.
std::vector<Message> Cases(const Layouts& requests) {
    std::vector<Message> cases;
    std::set<QByteArray> made;
    const auto add = [&](const Message& message) {
        if (made.insert(protocol::EncodeFrame(message)).second)
            cases.push_back(message);
    };
    for (const MessageSpec* spec : requests) {
        if (spec->direction != protocol::ToRoom)
            continue;
        for (int form = 0; form < spec->layout.FormCount(); ++form) {
            const Message example = support::Example(*spec, form);
            add(example);
            const auto& chosen = spec->layout.FormAt(form);
            for (int count = 0; count < chosen.head; ++count)
                if (chosen.Fits(count))
                    add(Message(example.Type(),
                                std::vector(example.Values().begin(), example.Values().begin() + count)));
            for (int index = 0; index < example.Count(); ++index)
                for (const protocol::Value& value :
                     Hostile(spec->layout.KindAt(chosen, index, example.Count()))) {
                    std::vector<protocol::Value> values = example.Values();
                    values[std::size_t(index)] = value;
                    add(Message(example.Type(), values));
                }
        }
    }
    std::ranges::stable_partition(cases, [](const Message& message) { return !Is(common::Stand, message); });
    return cases;
}

// The message as a failure shows it, with a long text by its length.
std::string Shown(const Message& message) {
    std::string shown = message.Type().toStdString();
    for (const protocol::Value& value : message.Values()) {
        shown += ' ';
        std::visit(
            [&](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, QString>)
                    shown += held.size() > 20 ? '<' + std::to_string(held.size()) + " chars>"
                                              : '"' + held.toStdString() + '"';
                else if constexpr (std::is_same_v<T, bool>)
                    shown += held ? "true" : "false";
                else
                    shown += std::to_string(held);
            },
            value);
    }
    return shown;
}

// Three people at a table of one of the games: Ann and Bob seated, and Wes watching.
class HostileTable : public TableTest {
protected:
    enum class Role { Seated, Watching };

    // Each refused message would be a line in the log.
    HostileTable() { core::SetLogEnabled(false); }
    ~HostileTable() override { core::SetLogEnabled(true); }

    virtual const Game& Played() const = 0;

    // Each comes as the one before is seated, so that the computer players make room.
    void Gather() {
        UseTable(Played().id, Played().type);
        for (const QString& account : accounts)
            service.SetChips(account, Fortune);
        bob = Enter("Bob");
        ASSERT_TRUE(TakeSeat(bob));
        ann = Enter("Ann");
        ASSERT_TRUE(TakeSeat(ann));
        wes = Enter("Wes");
        accounts << ann.Id() << bob.Id() << wes.Id();
    }

    const SeatedRoom* Table() const { return dynamic_cast<const SeatedRoom*>(context.rooms.Find(roomId)); }
    bool IsSeated(const Guest& guest) const { return Table() && Table()->SeatOf(guest.Id()); }

    // Any free seat. False where the room refuses one now.
    bool TakeSeat(const Guest& guest) {
        if (std::ranges::count(Played().declarations, &places::Buy) > 0) {
            guest->Send<places::Buy>("seat"_f = 0, "amount"_f = Brought, "board"_f = 1);
            Settle();
        }
        for (int seat = 1; seat <= 9 && !IsSeated(guest); ++seat) {
            guest->Send<common::Buy>("seat"_f = seat, "amount"_f = Brought, "name"_f = QString(),
                                     "last name"_f = QString());
            Settle();
        }
        return IsSeated(guest);
    }

    double AllChips() {
        double total = context.database.Scalar("SELECT total(amount) FROM stakes").toDouble();
        for (const QString& account : accounts)
            total += service.Chips(account);
        return total;
    }

    // Lets time pass until the watcher is told of the declaration, and the message passes the test. A seat
    // that is kept sits again whenever it has been stood up, as for running out of chips.
    void Reach(const MessageSpec& spec, const std::function<bool(const Message&)>& passes = {},
               const Guest* kept = nullptr) {
        const double end = clock.Now() + LongestWaitSeconds;
        bool found = false;
        const auto look = [&] {
            for (; !found && seen < wes->messages.size(); ++seen)
                found = Is(spec, wes->messages[seen]) && (!passes || passes(wes->messages[seen]));
            return found;
        };
        const auto stood = [&] { return kept && !IsSeated(*kept); };
        while (clock.AdvanceUntil([&] { return look() || stood(); }, end - clock.Now()) && !found)
            TakeSeat(*kept);
        ASSERT_TRUE(found) << "no \"" << spec.type << "\" came";
    }

    // At a table where one seat acts at a time, a turn of another seat than Ann's, or of Ann's.
    void ReachTurn(bool own) {
        const MessageSpec& turn = Played().turn;
        const bool namesTheSeat = turn.layout.IndexOf("conId") >= 0 && !turn.layout.InRecord("conId");
        Reach(
            turn,
            [&](const Message& message) {
                return !namesTheSeat || (Fields(turn, message).String("conId") == ann.Id()) == own;
            },
            own ? &ann : nullptr);
        clock.Advance(Played().actsAfter);
    }

    Guest ann, bob, wes;
    QStringList accounts = ComputerPlayers::Ids();
    // How far the watcher's messages have been looked at.
    std::size_t seen = 0;
};

class HostileMessages : public HostileTable, public testing::WithParamInterface<Game> {
protected:
    const Game& Played() const override { return GetParam(); }

    bool HeardSinceEnd(const MessageSpec& spec) const {
        return std::any_of(wes->messages.begin() + std::ptrdiff_t(endSeen), wes->messages.end(),
                           [&](const Message& message) { return Is(spec, message); });
    }

    // Every case from the seat and from the watcher.
    void SendEverything(const char* moment) {
        SendAll(ann, Role::Seated, moment);
        SendAll(wes, Role::Watching, moment);
    }

    void SendAll(const Guest& guest, Role role, const char* moment) {
        if (role == Role::Seated && !IsSeated(guest))
            TakeSeat(guest);
        for (const Message& message : cases) {
            SendOne(guest, role, message, moment);
            if (HasFatalFailure())
                return;
        }
    }

    // The case, then a ping; whoever was stood up sits again, and a watcher who was seated stands.
    void SendOne(const Guest& guest, Role role, const Message& message, const char* moment) {
        const double chips = AllChips(), own = service.Chips(guest.Id());
        guest->connection->Send(message);
        Settle();
        const std::string sent =
            Shown(message) + (role == Role::Seated ? " from a seat " : " from a watcher ") + moment;
        ASSERT_TRUE(Table()) << "the room closed after " << sent;
        EXPECT_TRUE(Table()->FindMember(guest.Id())) << "the member is gone after " << sent;
        // No case is a bet that a room takes from a watcher, which alone would bring chips from the account.
        if (role == Role::Watching) {
            EXPECT_EQ(service.Chips(guest.Id()), own) << "the watcher's chips moved after " << sent;
        }
        const std::size_t pongs = guest->All(common::Pong).size();
        guest->Send<common::Ping>();
        Settle();
        EXPECT_GT(guest->All(common::Pong).size(), pongs) << "no answer to a ping after " << sent;
        if (role == Role::Seated && !IsSeated(guest))
            TakeSeat(guest);
        else if (role == Role::Watching && IsSeated(guest))
            guest->Send<common::Stand>();
        Settle();
        ASSERT_EQ(AllChips(), chips) << "chips made or lost by " << sent;
    }

    // Every message, and the game's own, which are those that act in its rounds.
    std::vector<Message> cases = Cases(Joined(common::All, GetParam().declarations));
    std::vector<Message> ownCases = Cases(GetParam().declarations);
    // Where the last round's end lies among the watcher's messages.
    std::size_t endSeen = 0;
};

TEST_P(HostileMessages, NoneStopsTheServiceOrMovesAChip) {
    const Game& game = GetParam();
    ASSERT_NO_FATAL_FAILURE(Gather());

    ASSERT_TRUE(wes->All(game.deal).empty());
    SendEverything("before the first round");
    ASSERT_TRUE(wes->All(game.deal).empty()) << "the first round was dealt before every message was sent";

    ASSERT_NO_FATAL_FAILURE(ReachTurn(false));
    SendEverything("mid-round");
    // And from a seat taken while the round runs, which waits for the next.
    ASSERT_TRUE(TakeSeat(wes));
    ASSERT_NO_FATAL_FAILURE(SendAll(wes, Role::Seated, "mid-round, waiting for the next"));
    wes->Send<common::Stand>();
    Settle();

    ASSERT_NO_FATAL_FAILURE(Reach(game.end));
    endSeen = seen;
    SendEverything("as a round ends");

    clock.Advance(BetweenRoundsSeconds);
    ASSERT_FALSE(HeardSinceEnd(game.deal)) << "the next round was dealt too soon";
    SendEverything("between rounds");

    // The game's own messages from the seat that is to act, each in a turn of its own, since a case that acts
    // ends the turn.
    for (const Message& message : ownCases) {
        ASSERT_NO_FATAL_FAILURE(ReachTurn(true));
        ASSERT_NO_FATAL_FAILURE(SendOne(ann, Role::Seated, message, "in its own turn"));
    }

    // And the table goes on.
    TakeSeat(ann);
    ASSERT_NO_FATAL_FAILURE(Reach(game.deal));
    ASSERT_NO_FATAL_FAILURE(Reach(game.end));
}

INSTANTIATE_TEST_SUITE_P(Tables, HostileMessages, testing::ValuesIn(Games),
                         [](const auto& info) { return std::string(info.param.name); });

// A table with a betting window, one of the games above: a bet that the window takes, the answer to a bet,
// and what opens the round once betting is over; whether those who watch bet too, and whether the round opens
// as the window closes, since the bets that came in time land at once.
struct WindowTable {
    const Game& game;
    Message bet;
    const MessageSpec& answer;
    const MessageSpec& opening;
    bool guestsBet = false;
    bool opensAtTheDeadline = false;
    friend void PrintTo(const WindowTable& table, std::ostream* out) { *out << table.game.name; }
};

const WindowTable WindowTables[] = {
    {Games[5], protocol::Build<protocol::banker::PlaceBet>("choice"_f = 1), protocol::banker::Bet,
     protocol::banker::LastTileQiu},
    {Games[6], protocol::Build<protocol::banker::PlaceBet>("choice"_f = 1), protocol::banker::Bet,
     protocol::banker::LastTileCeme},
    {Games[7], protocol::Build<protocol::baccarat::PlaceBet>("area"_f = 1, "stake"_f = BuyIn / 10),
     protocol::baccarat::Bet, protocol::baccarat::Open, true},
    {Games[8],
     protocol::Build<protocol::bdadu::PlaceBet>("kind"_f = rules::DiceBet::Big, "stake"_f = BuyIn / 10),
     protocol::bdadu::Bet, protocol::bdadu::Roll, true, true},
};

class LateBets : public HostileTable, public testing::WithParamInterface<WindowTable> {
protected:
    const Game& Played() const override { return GetParam().game; }

    // Bets of the guest that the table has been told were taken, and refusals that the guest has had.
    long Answers(const Guest& guest, bool taken) const {
        const MessageSpec& spec = GetParam().answer;
        return std::ranges::count_if(taken ? wes->messages : guest->messages, [&](const Message& message) {
            if (!Is(spec, message) || std::get<bool>(message.Values().front()) != taken)
                return false;
            return !taken || Fields(spec, message).String("conId") == guest.Id();
        });
    }
};

// A second after the deadline that the table was told, Ann, who let her time run out, and Wes, who could have
// entered the round as a guest where those who watch bet, bet. The round is closed to both, though it has not
// opened yet where the bets that came in time are still on their way to the board.
TEST_P(LateBets, AreRefusedAndMoveNoChip) {
    const WindowTable& table = GetParam();
    ASSERT_NO_FATAL_FAILURE(Gather());
    ASSERT_NO_FATAL_FAILURE(Reach(table.game.turn));
    const Fields told(table.game.turn, wes->messages[seen - 1]);
    const double seconds =
        table.game.turn.layout.IndexOf("seconds") >= 0 ? told.Int("seconds") : told.Float("time") / 1000;

    // Bob bets as soon as the window opens, from when its time is counted.
    constexpr double Step = 0.1;
    for (int tries = 0; Answers(bob, true) == 0; ++tries) {
        ASSERT_LT(tries, 100) << "the window never opened";
        bob->connection->Send(table.bet);
        clock.Advance(Step);
    }
    clock.Advance(seconds + 1 - Step);
    EXPECT_EQ(wes->All(table.opening).empty(), !table.opensAtTheDeadline);

    std::vector<const Guest*> late{&ann};
    if (table.guestsBet)
        late.push_back(&wes);
    const double annsChips = service.Chips(ann.Id()), wesChips = service.Chips(wes.Id());
    std::map<const Guest*, std::pair<long, long>> answers;
    for (const Guest* guest : late) {
        answers[guest] = {Answers(*guest, true), Answers(*guest, false)};
        (*guest)->connection->Send(table.bet);
    }
    Settle();
    for (const Guest* guest : late) {
        EXPECT_EQ(Answers(*guest, true), answers[guest].first) << guest->Id() << "'s late bet was taken";
        EXPECT_EQ(Answers(*guest, false), answers[guest].second + 1) << guest->Id() << " had no refusal";
    }

    ASSERT_NO_FATAL_FAILURE(Reach(table.game.end));
    EXPECT_EQ(service.Chips(wes.Id()), wesChips);
    EXPECT_EQ(service.Chips(ann.Id()), annsChips);
    if (table.guestsBet) {
        EXPECT_EQ(context.stakes.Amount(roomId, ann.Id()), Brought) << "Ann never bet";
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, LateBets, testing::ValuesIn(WindowTables),
                         [](const auto& info) { return std::string(info.param.game.name); });

} // namespace
} // namespace service
