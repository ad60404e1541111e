/*
 * Translates a JSON player record into a DatabaseObject by way of Copier, which copies the members
 * named in its lists and ignores the others. A function for each kind of nested object lists that
 * object's members, and Copier::Object calls it when the object is there. ParseToObject works on a
 * copy of the player and assigns the result only at the end, so an unreadable date at any depth,
 * thrown as an exception, leaves the player as it was.
 */
#include "backend/recovery/LegacyRecord.h"

#include "app/util/DateUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace backend::LegacyRecord {
namespace {

using protocol::DatabaseObject;
using Names = std::initializer_list<const char*>;

// Thrown by ParseDate and caught in ParseToObject, so that the functions in between need not pass
// an error on.
struct UnreadableDate {};

// Tries ISO text first, then the app's own format. "2020-05-01T10:00:00" names no zone and keeps
// its digits as 10:00 UTC, whatever the device's zone; with "+02:00" at its end it becomes 08:00
// UTC.
QDateTime ParseDate(const QString& text) {
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        date = QDateTime::fromString(text, app::DateUtil::DateTimeFormat);
    if (!date.isValid())
        throw UnreadableDate();
    // A time that names no zone is in UTC.
    if (date.timeSpec() == Qt::LocalTime)
        date.setTimeSpec(Qt::UTC);
    return date.toUTC();
}

// Copies members of one JSON object under their own names. Numbers are always written, everything else only
// when present.
class Copier {
public:
    using Convert = DatabaseObject (*)(const QJsonObject&);

    // The target starts with what it is given, so members that no list names keep their values.
    explicit Copier(QJsonObject source, DatabaseObject target = {})
        : source(std::move(source)), target(std::move(target)) {}

    // A member that is missing or no whole number becomes 0 and replaces the number the target
    // held.
    Copier& Ints(Names names) {
        for (const char* name : names)
            target.Set(name, source.value(name).toInt());
        return *this;
    }
    // Missing members become 0 here too: a record without "Chips" sets the player's chips to 0.
    Copier& Doubles(Names names) {
        for (const char* name : names)
            target.Set(name, source.value(name).toDouble());
        return *this;
    }
    // toString() gives an empty text for anything but a string, so a number under one of these
    // names is skipped.
    Copier& Texts(Names names) {
        for (const char* name : names)
            if (const QString text = source.value(name).toString(); !text.isEmpty())
                target.Set(name, text);
        return *this;
    }
    // An empty date is skipped, but a text that cannot be read throws and ends the whole
    // conversion.
    Copier& Dates(Names names) {
        for (const char* name : names)
            if (const QString text = source.value(name).toString(); !text.isEmpty())
                target.Set(name, ParseDate(text));
        return *this;
    }
    // convert sees only the JSON, so a nested object is built from nothing and not on top of the
    // player's own.
    Copier& Object(const QString& name, Convert convert, const QString& as = {}) {
        if (source.value(name).isObject())
            target.Set(as.isEmpty() ? name : as, convert(source.value(name).toObject()));
        return *this;
    }
    // Refers into the copier, which is often a temporary; the callers return or assign by value,
    // which copies it in time.
    DatabaseObject& Result() { return target; }

private:
    QJsonObject source;
    DatabaseObject target;
};

const Names actionCounters{"xSplit", "xWin", "xLose", "xCall", "xFold", "xAll", "xRaise", "xCheck"};

DatabaseObject Online(const QJsonObject& json) {
    return Copier(json)
        .Texts({"Firstname", "Lastname", "Email", "Login", "ip", "Version"})
        .Ints({"Avatar"})
        .Result();
}

DatabaseObject SendChips(const QJsonObject& json) {
    return Copier(json).Doubles({"value"}).Dates({"send"}).Result();
}

DatabaseObject Misc(const QJsonObject& json) {
    return Copier(json)
        .Texts({"Login"})
        .Dates({"LastLogin", "LastVault", "LastBonus", "LastBonusStepUtc"})
        .Ints({"LastBonusStep"})
        .Object("SendChips", SendChips)
        .Result();
}

DatabaseObject Progress(const QJsonObject& json) {
    return Copier(json)
        .Ints({"idx", "current", "goals", "vips", "rewarded"})
        .Doubles({"chips"})
        .Dates({"rewarddate"})
        .Result();
}

// Without a title, the texts and numbers are left out altogether, not written as 0. The progress
// steps are copied either way, unless there are none.
DatabaseObject Rank(const QJsonObject& json) {
    Copier rank(json);
    if (!json["title"].toString().isEmpty())
        rank.Texts({"title", "description"}).Ints({"step", "maxStep", "progressgoal"});
    protocol::DatabaseArray steps;
    // An element that is no object still yields a step, with its numbers at 0.
    for (const auto& step : json["progresses"].toArray())
        steps.append(Progress(step.toObject()));
    if (!steps.isEmpty())
        rank.Result().Set("progresses", steps);
    return rank.Result();
}

DatabaseObject Texas(const QJsonObject& json) {
    return Copier(json)
        .Ints({"play", "tRFS", "tSFS", "tFOK", "tFUL", "tFLS", "tSTR", "tTOK", "tTWP", "tPAI", "tHIG"})
        .Ints(actionCounters)
        .Doubles({"bet", "win", "lose", "earn"})
        .Result();
}

DatabaseObject Achievements(const QJsonObject& json) {
    constexpr int rankCount = 10;
    // "init1" is the one number that changes its name, to "init", so it is set by hand before the
    // lists run.
    Copier all(json, {{"init", json["init1"].toInt()}});
    all.Ints({"init2", "Level", "Big", "Double", "Small", "Twin", "Six", "Big43", "Small5"})
        .Ints(actionCounters)
        .Doubles({"Win", "Exp"})
        .Object("Texas", Texas);
    // The older store has an achievement's number after its name; the game service has it in front.
    int number = 0;
    // For number 3, "Rank3" is stored as "03rank3".
    for (; number < rankCount; ++number)
        all.Object(QString("Rank%1").arg(number), Rank, QString("0%1rank%1").arg(number));
    for (const QString hand :
         {"doubledragons", "bigisgood", "justninedots", "thetwins", "sonofevil", "big43dots", "small5dots"}) {
        // The count runs on from the ranks: "doubledragons10" becomes "10doubledragons", and the
        // last, "small5dots16", becomes "16small5dots". The order of the names therefore matters.
        const QString digits = QString::number(number++);
        all.Object(hand + digits, Rank, digits + hand);
    }
    return all.Result();
}

} // namespace

bool ParseToObject(const QString& json, DatabaseObject& player) {
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject())
        return false;
    try {
        player = Copier(document.object(), player)
                     .Doubles({"Chips"})
                     .Dates({"VipGold"})
                     .Object("Online", Online)
                     .Object("Misc", Misc)
                     .Object("Achievements", Achievements)
                     .Result();
        return true;
    } catch (const UnreadableDate&) {
        return false;
    }
}

} // namespace backend::LegacyRecord
