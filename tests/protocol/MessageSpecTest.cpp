/*
 * Tests the declarations of the protocol's messages: how a layout text is parsed into forms, which
 * messages fit it, and how messages are built against it. Small samples made here pin down the
 * rules. Groups then gathers the real declarations, and the later tests run over all of them with
 * generated examples, misfits and variants, and compare them with the protocol document. A rule
 * that changes in the layout language will usually show first in the samples and then across the
 * groups.
 */
#include "protocol/Fields.h"
#include "protocol/Rewards.h"
#include "protocol/tables/BDadu.h"
#include "protocol/tables/Baccarat.h"
#include "protocol/tables/Banker.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/Cus.h"
#include "protocol/tables/Gaple.h"
#include "protocol/tables/HighLow.h"
#include "protocol/tables/Holdem.h"
#include "protocol/tables/QiuQiu.h"
#include "support/MessageForms.h"
#include "support/Printers.h"

#include <QFile>
#include <QRegularExpression>

#include <ranges>

namespace protocol {
namespace {

// Two alternatives, told apart by the first value: a seat number or a literal false. The question
// mark lets a message end just before the name, but not between the name and the stack.
constexpr MessageSpec Sample{"smp", ToTable,
                             "i seat, s name?, d stack, [i seat, b ready]; or false, s reason"};

// The heading has to equal a section title of the protocol document, since the last test finds the
// section by it.
struct Group {
    QString heading;
    std::vector<const MessageSpec*> specs;
};

// Three tests walk this list, so a declaration is covered by them only if its collection stands
// here. A new group also needs its section in the document.
std::vector<Group> Groups() {
    return {{"At every table", {common::All.begin(), common::All.end()}},
            {"QiuQiu", {qiuqiu::All.begin(), qiuqiu::All.end()}},
            {"Gaple", {gaple::All.begin(), gaple::All.end()}},
            {"Banker tables", {banker::Shared.begin(), banker::Shared.end()}},
            {"Bandar QiuQiu", {banker::QiuOnly.begin(), banker::QiuOnly.end()}},
            {"Bandar Ceme", {banker::CemeOnly.begin(), banker::CemeOnly.end()}},
            {"Baccarat", {baccarat::All.begin(), baccarat::All.end()}},
            {"Bandar Dadu", {bdadu::All.begin(), bdadu::All.end()}},
            {"Hold'em", {holdem::All.begin(), holdem::All.end()}},
            {"High-Low", {highlow::All.begin(), highlow::All.end()}},
            {"Cus", {cus::All.begin(), cus::All.end()}},
            {"The reward room", {rewards::All.begin(), rewards::All.end()}}};
}

// The size is passed along because a string view need not end in a null character.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

TEST(MessageSpec, ReadsItsLayoutAtCompileTime) {
    static_assert(Sample.layout.FormCount() == 2);
    constexpr Layout::Form first = Sample.layout.FormAt(0);
    // The head is seat, name and stack, and the record is seat and ready.
    static_assert(first.head == 3 && first.record == 2);
    // Positions run on from the head into the record, so 0 to 2 are the head, 3 is the record's
    // seat and 4 its ready.
    static_assert(Sample.layout.FieldAt(first, 4).name == "ready");
    // KindAt takes the place of a value in a message and not in the layout, so records repeat:
    // values 3 and 4 are the first record, 5 and 6 the second, and 6 is again a ready.
    static_assert(Sample.layout.KindAt(first, 6) == Kind::Bool);
    static_assert(Sample.layout.FieldAt(Sample.layout.FormAt(1), 0).kind == Kind::False);
}

TEST(MessageSpec, ValuesAfterARecordCloseTheMessage) {
    // One value before, two for each record and one after, so only 2, 4, 6 and so on can fit.
    // Three values fail even when each has a plausible kind, because the last one is needed as the
    // tail.
    constexpr MessageSpec pot{"pot", ToTable, "d before, [i seat, d paid], d after"};
    static_assert(pot.layout.FormAt(0).tail == 1);
    for (const auto& [message, fits] : {std::pair{Message("pot", 1.0, 2.0), true},
                                        {Message("pot", 1.0, 3, 4.0, 2.0), true},
                                        {Message("pot", 1.0, 3, 4.0, 5, 6.0, 2.0), true},
                                        {Message("pot", 1.0, 3, 4.0), false},
                                        {Message("pot", 1.0, 3, 2.0), false},
                                        {Message("pot", 1.0), false}})
        EXPECT_EQ(pot.Fits(message), fits) << message;
}

TEST(MessageSpec, AMessageFitsWhenEveryValueHasItsKindAndTheCountEndsAForm) {
    // What the room builds and receives fits exactly; a table leaves over what follows an alternative without
    // records, and takes any kind at a place that it only skips.
    constexpr MessageSpec sent{"smp", ToRoom, Sample.layout.Text().data()};
    // Brackets mark a place that the table passes over without reading it.
    constexpr MessageSpec skipping{"smp", ToTable, "i seat, (s name), d stack"};
    // `exact` is what FitsExactly says and what the same layout says when the room receives it;
    // `open` is what a table accepts. Whatever is exact is open as well.
    struct Case {
        Message message;
        bool exact;
        bool open;
    };
    // Has the right kind for the stack, yet is refused: not being a number is enough for a misfit.
    const double nan = std::nan("");
    // The first alternative can hold 1, 3, 5 or 7 values, and so on by twos: the seat alone, the
    // full head, then whole records. Four values stop inside a record. Kinds are not converted, so
    // a float does not pass for a double nor an int for a bool. Only the refusal, which has no
    // records, may carry something extra, and only towards a table.
    for (const auto& [message, exact, open] : {Case{Message("smp", 1, "A", 2.0), true, true},
                                               {Message("smp", 1), true, true},
                                               {Message("smp", 1, "A"), false, false},
                                               {Message("smp", 1, "A", 2.0, 3, true, 4, false), true, true},
                                               {Message("smp", 1, "A", 2.0, 3), false, false},
                                               {Message("smp", 1, "A", 2.0, 3, 1), false, false},
                                               {Message("smp", 1, "A", nan), false, false},
                                               {Message("smp", 1, "A", 2.f), false, false},
                                               {Message("smp", false, "no"), true, true},
                                               {Message("smp", false, "no", 4, "more"), false, true},
                                               {Message("smp", true, "no"), false, false},
                                               {Message("smp"), false, false}}) {
        EXPECT_EQ(Sample.Fits(message), open) << message;
        EXPECT_EQ(Sample.FitsExactly(message), exact) << message;
        EXPECT_EQ(sent.Fits(message), exact) << message;
        // Check has to agree with Fits: where one says no, the other throws.
        if (!open) {
            EXPECT_THROW(Sample.Check(message), MalformedMessage) << message;
        }
        if (!exact) {
            EXPECT_THROW(sent.Check(message), MalformedMessage) << message;
        }
    }
    // The type is part of the fit. These values alone would match the refusal.
    EXPECT_FALSE(Sample.Fits(Message("other", false, "no")));
    // An int where the skipped name would be is fine for a table but not exact. The places around
    // it keep their kinds, so the int 2 in place of the stack is refused next.
    EXPECT_TRUE(skipping.Fits(Message("smp", 1, 7, 2.0)));
    EXPECT_FALSE(skipping.FitsExactly(Message("smp", 1, 7, 2.0)));
    EXPECT_FALSE(skipping.Fits(Message("smp", 1, "A", 2)));
}

TEST(MessageSpec, BuildingAgainstTheDeclarationIsCheckedInDebugBuilds) {
    EXPECT_EQ(Build(Sample, false, QString("no")), Message("smp", false, "no"));
#ifndef NDEBUG
    // The second value should be the name, a string. With NDEBUG defined the test makes no claim
    // about such a call, so nothing may rely on the exception there.
    EXPECT_THROW(Build(Sample, 1, 2), std::logic_error);
#endif
}

// Two games' records of one message, which a room chooses between while it runs.
constexpr MessageSpec LongHands{"hnd", ToTable,
                                "i banker, d bank, [i seat, s conId, i tile, i tile], d paid"};
// Both alternatives begin alike, so the head does not tell which is meant. The record does, by
// having a tile or not.
constexpr MessageSpec ShortHands{
    "hnd", ToTable, "i banker, d bank, [i seat, s conId, i tile]; or i banker, d bank, [i seat, s conId]"};

// The specification is a run-time value here, so the compiler cannot compare names and kinds with
// it as it does when the declaration is a template argument. The steps check them instead, and a
// mismatch throws std::logic_error with or without NDEBUG.
TEST(MessageSpec, ADeclarationChosenWhileRunningIsBuiltByNameAndCheckedInEveryBuild) {
    using namespace literals;
    for (const bool longHands : {true, false}) {
        const MessageSpec& spec = longHands ? LongHands : ShortHands;
        // The whole number 500 is stored as 500.0, since the declaration asks for a double. The
        // comparisons below depend on that.
        Message message = Begin(spec, "banker"_f = 2, "bank"_f = 500);
        if (longHands) {
            AddRecord(spec, message, "seat"_f = 1, "conId"_f = QString("a"), "tile"_f = 7, "tile"_f = 9);
            // The tail comes after the last record. Until it is added the message does not fit
            // LongHands, whose layout ends with a value that cannot be left off.
            AddTail(spec, message, "paid"_f = 20);
            EXPECT_EQ(message, Message("hnd", 2, 500.0, 1, "a", 7, 9, 20.0));
        } else {
            AddRecord(spec, message, "seat"_f = 1, "conId"_f = QString("a"), "tile"_f = 7);
            EXPECT_EQ(message, Message("hnd", 2, 500.0, 1, "a", 7));
            // The other alternative's record.
            Message tileless = Begin(spec, "banker"_f = 2, "bank"_f = 500);
            // The same head as before, now followed by a record without a tile, which has to match
            // the second alternative instead of failing against the first.
            AddRecord(spec, tileless, "seat"_f = 3, "conId"_f = QString("b"));
            EXPECT_TRUE(spec.Fits(tileless)) << tileless;
        }
        EXPECT_TRUE(spec.Fits(message)) << message;
    }

    // Begun once and used for the failing steps below, so that the last expectation can show that
    // they left it alone.
    Message message = Begin(LongHands, "banker"_f = 2, "bank"_f = 500);
    // Two values of one kind that trade places, a name that the place does not have, a value of the wrong
    // kind, too few values and a value without its name.
    EXPECT_THROW(Begin(LongHands, "bank"_f = 500, "banker"_f = 2), std::logic_error);
    // The kinds are right and only the name is wrong: the place is called conId, not id.
    EXPECT_THROW(
        AddRecord(LongHands, message, "seat"_f = 1, "id"_f = QString("a"), "tile"_f = 7, "tile"_f = 9),
        std::logic_error);
    EXPECT_THROW(AddRecord(LongHands, message, "seat"_f = 1, "conId"_f = 4, "tile"_f = 7, "tile"_f = 9),
                 std::logic_error);
    // One tile where the record has two. A record is added whole or not at all.
    EXPECT_THROW(AddRecord(LongHands, message, "seat"_f = 1, "conId"_f = QString("a"), "tile"_f = 7),
                 std::logic_error);
    EXPECT_THROW(AddTail(LongHands, message, 20.0), std::logic_error);
    // ShortHands has no values after its records in either alternative, so there is no tail to
    // add.
    EXPECT_THROW(AddTail(ShortHands, message, "paid"_f = 20), std::logic_error);
    EXPECT_EQ(message, Message("hnd", 2, 500.0)) << "a step that does not fit adds nothing";
}

TEST(MessageSpec, EveryDeclarationTakesItsExamplesAndRefusesItsMisfits) {
    for (const Group& group : Groups())
        for (const MessageSpec* spec : group.specs) {
            // No record, one and several are different cases: the group is absent, present once,
            // or has to repeat with its kinds in step.
            for (int form = 0; form < spec->layout.FormCount(); ++form)
                for (const int records : {0, 1, 3})
                    EXPECT_TRUE(spec->Fits(support::Example(*spec, form, records))) << spec->layout.Text();
            // A misfit has to be refused by every alternative of its declaration, not only by the
            // one that it was derived from.
            for (const Message& misfit : support::Misfits(*spec))
                EXPECT_FALSE(spec->Fits(misfit)) << misfit << " against " << spec->layout.Text();
        }
}

// Whether two messages of a declaration read alike where the receiver reads them: the same alternative, and
// each value that it reads the same, in the head and in every record.
void ExpectReadAlike(const MessageSpec& spec, const Message& reading, const Message& shortForm) {
    // Put together once, as a failure deep in a record would otherwise not say which message and
    // which layout it belongs to.
    const std::string where =
        reading.ToString().toStdString() + " against " + std::string(spec.layout.Text());
    // Comes before the Fields below, whose constructor throws on a message that does not fit. A
    // failed assertion leaves only this function, so the caller goes on with its next reading.
    ASSERT_TRUE(spec.Fits(reading)) << where;
    const Fields read(spec, reading), expected(spec, shortForm);
    ASSERT_EQ(read.Form(), expected.Form()) << where;
    ASSERT_EQ(read.Records(), expected.Records()) << where;
    const Layout::Form& form = spec.layout.FormAt(read.Form());
    // Compares the layout positions from `first` up to but not including `last`. An assertion in
    // here ends this one comparison and not the whole test.
    const auto compare = [&](const Fields& got, const Fields& want, int first, int last) {
        for (int at = first; at < last; ++at) {
            const Field& field = spec.layout.FieldAt(form, at);
            // Skipped places may differ freely, and a value without a name cannot be asked for.
            if (field.skipped || field.name.empty())
                continue;
            // A name given twice cannot be read as a single value; that throws std::logic_error.
            // For `i tile, i tile` the count is 2, so the numbers are read as a list with Ints.
            const int repeats = int(std::ranges::count_if(std::views::iota(first, last), [&](int other) {
                return spec.layout.FieldAt(form, other).name == field.name;
            }));
            ASSERT_EQ(got.Has(field.name), want.Has(field.name)) << field.name << " of " << where;
            // Left off in both messages, which the line above has made sure of. Reading it would
            // throw.
            if (!want.Has(field.name))
                continue;
            const auto name = field.name;
            const auto same = [&](const auto& got, const auto& want) {
                EXPECT_EQ(got, want) << name << " of " << where;
            };
            switch (field.kind) {
            case Kind::Int:
                repeats > 1 ? same(got.Ints(name), want.Ints(name)) : same(got.Int(name), want.Int(name));
                break;
            case Kind::Int64: same(got.Int64(name), want.Int64(name)); break;
            case Kind::Float: same(got.Float(name), want.Float(name)); break;
            case Kind::Double:
                repeats > 1 ? same(got.Doubles(name), want.Doubles(name))
                            : same(got.Double(name), want.Double(name));
                break;
            case Kind::String:
                if (repeats == 1)
                    same(got.String(name), want.String(name));
                break;
            // Takes in the booleans and the literal values.
            default:
                if (repeats == 1)
                    same(got.Bool(name), want.Bool(name));
                break;
            }
        }
    };
    compare(read, expected, 0, form.head);
    // The layout holds the record once however many the message has. For `d before, [i seat, d
    // paid], d after` the tail is position 3, after a head of one and a record of two.
    compare(read, expected, form.head + form.record, form.head + form.record + form.tail);
    // Each record is read through Fields of its own, but the positions are again those of the one
    // record in the layout.
    for (int record = 0; record < read.Records(); ++record)
        compare(read.Record(record), expected.Record(record), form.head, form.head + form.record);
}

// The forms that end before a value which a table takes as none when it is left off, and the others that a
// room may send where ours sends less or nothing. Each table's tests show what it does with them where that
// shows. Then, for every declaration that a table or the menu receives: the values that follow what it reads
// are left over whatever they hold, and a place that it only skips takes any kind; what the room receives
// takes neither.
TEST(MessageSpec, TheShortFormsThatTablesReadAreDeclared) {
    // Written by hand, because which values may be left off is a matter of each declaration. Some
    // of these carry extra values or a different number of them, and all are messages that a table
    // must take.
    const std::vector<std::pair<const MessageSpec*, Message>> shortForms{
        {&qiuqiu::Time, Message("tim", 5.0)},
        {&qiuqiu::Joined, Message("joi", 1, "a", "b", "", 5.0, false, 0, 1, true)},
        {&qiuqiu::Left, Message("lef", 1, "a", "b")},
        {&qiuqiu::NewRound, Message("res")},
        {&qiuqiu::NewRound, Message("res", true)},
        {&qiuqiu::NewRound, Message("res", true, 2)},
        {&qiuqiu::NewRound, Message("res", true, 2, 1, 0)},
        {&gaple::NewRound, Message("res", false)},
        {&gaple::Playing, Message("play")},
        {&holdem::Countdown, Message("cnt", false, "GO")},
        {&holdem::Countdown, Message("cnt", false)},
        {&common::AdminChat, Message("adminfo")},
        {&common::WrongAmount, Message("tex", true)},
        {&highlow::CashedOut, Message("cash", false, 5.0)},
        {&banker::RebuyOffer, Message("reb", 10)},
        {&qiuqiu::Missed, Message("fld", 1, "a", 2, 20, 0, 1, "a", 2, 27, 0)},
        {&banker::NoSeat, Message("nosit")},
        {&cus::Entered, Message("entr", 0, 0, 7, "fb7", "Wati", 4)},
        {&baccarat::Experience, Message("exp", 3, "a", 50.0, 9, "b", 40.0)},
        {&qiuqiu::NewRound, Message("res", true, 2, 1)},
        {&qiuqiu::NewRound, Message("res", true, 2, 1, 3, "a")},
        {&cus::Kicked, Message("kic", 2, "a")},
        {&common::Statistics, Message("room", 4, 20, 5000.0)},
        {&rewards::Login, Message("LOGIN", true, false)},
        {&highlow::CashedOut, Message("cash", false, 5.0, true)},
        {&baccarat::Stood, Message("stnd", false)},
        {&highlow::Stood, Message("stnd", false, "busy")},
        {&banker::CashedOut, Message("cash", false, 5.0, "busy")},
    };
    for (const auto& [spec, message] : shortForms)
        EXPECT_TRUE(spec->Fits(message)) << message << " against " << spec->layout.Text();

    for (const Group& group : Groups())
        for (const MessageSpec* spec : group.specs)
            for (int form = 0; form < spec->layout.FormCount(); ++form)
                for (const int records : {0, 1, 2}) {
                    // The plain example is the measure. The readings made for the same form and
                    // number of records have to give a table the same values.
                    const Message example = support::Example(*spec, form, records);
                    for (const Message& reading : support::Readings(*spec, form, records)) {
                        // The direction turns the expectation round: a table tolerates what it
                        // does not read, while the room has to refuse the very same kind of
                        // variation.
                        if (spec->direction == ToTable) {
                            ExpectReadAlike(*spec, reading, example);
                        } else {
                            EXPECT_FALSE(spec->Fits(reading)) << reading << " reaches the room";
                        }
                    }
                    if (spec->direction == ToRoom) {
                        // Such marks in a layout stand for values that the receiver passes over,
                        // so they have no place in one that the room reads.
                        EXPECT_EQ(spec->layout.Text().find_first_of("(*"), std::string_view::npos)
                            << "the room skips nothing of " << spec->layout.Text();
                    }
                }
}

// The document has a section for each group, with a table of what the app sends and one of what the room
// sends; a row names the types in its first cell and gives their layout in the second.
TEST(MessageSpec, TheProtocolDocumentListsEveryDeclarationAsItStands) {
    // The macro has to expand to a string literal, since the compiler joins it with the path.
    QFile file(ZORVELLA_SOURCE_DIR "/docs/protocol.md");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // A cell may name several types, each in backticks, when they share one layout.
    static const QRegularExpression typeCell("`([^`]+)`");

    for (const Group& group : Groups()) {
        // The direction is part of the key, because one type may go both ways with different
        // layouts.
        std::map<std::pair<Direction, QString>, QString> documented;
        bool inGroup = false;
        Direction direction = ToRoom;
        for (const QString& line : lines) {
            // A third-level heading does not pass this test, as its third character is a hash and
            // not a space. Each new section switches the group on or off.
            if (line.startsWith("## "))
                inGroup = line.mid(3) == group.heading;
            else if (inGroup && line.startsWith("### "))
                direction = line.contains("app sends") ? ToRoom : ToTable;
            else if (inGroup && line.startsWith("| `")) {
                // "| `bet` | i area, d stake | Places a bet |" splits into "| `bet`", "i area, d
                // stake" and "Places a bet |". The layout needs a cell after it: in last place it
                // would keep the closing bar and not match.
                const QStringList cells = line.split(" | ");
                ASSERT_GE(cells.size(), 2) << line.toStdString();
                for (auto match = typeCell.globalMatch(cells[0]); match.hasNext();)
                    documented[{direction, match.next().captured(1)}] = cells[1].trimmed();
            }
        }
        for (const MessageSpec* spec : group.specs) {
            // A message without values is written as none in the document, as an empty cell would
            // look like an omission.
            const QString layout = spec->layout.Text().empty() ? "none" : Text(spec->layout.Text());
            const auto row = documented.find({spec->direction, spec->Type()});
            // Ends the test at the first declaration without a row, since the iterator is used
            // right after.
            ASSERT_NE(row, documented.end()) << group.heading.toStdString() << ": " << spec->type;
            EXPECT_EQ(row->second, layout) << group.heading.toStdString() << ": " << spec->type;
            // Rows are crossed off as they are matched, so whatever remains is documented but not
            // declared. It also means that a type may stand only once for each direction in a
            // group.
            documented.erase(row);
        }
        for (const auto& [row, layout] : documented)
            ADD_FAILURE() << group.heading.toStdString() << " documents an undeclared "
                          << row.second.toStdString();
    }
}

} // namespace
} // namespace protocol
