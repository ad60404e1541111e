/*
 * Stores each object as two parallel lists, names and values, and walks dotted paths one step at a
 * time. Reading goes through Find and FindIn, which call each other as objects and arrays
 * alternate; writing goes through the two Assign overloads in the same way. The typed getters rest
 * on Find and turn a missing or ill-typed value into the fallback. Set and Remove also note the
 * path they were given, and MarkStored empties that list.
 */
#include "protocol/DatabaseObject.h"

#include <cmath>
#include <limits>
#include <optional>

namespace protocol {
namespace {

struct Step {
    QStringView name;
    QStringView rest;
    bool last;
};

// Splits off the part before the first dot: "a.b.c" gives "a" and "b.c", and "a" alone is the last
// step. Both are views into the path, so its text must outlive them.
Step FirstStep(QStringView path) {
    const qsizetype dot = path.indexOf('.');
    return dot < 0 ? Step{path, {}, true} : Step{path.first(dot), path.sliced(dot + 1), false};
}

// In an array of three, "2" gives 2, while "3", "-1" and "x" give nothing.
std::optional<int> ElementNumber(const DatabaseArray& array, QStringView name) {
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    return isNumber && number >= 0 && number < array.size() ? std::optional(number) : std::nullopt;
}

const DatabaseValue* FindIn(const DatabaseValue& holder, QStringView path) {
    if (const auto* object = holder.As<DatabaseObject>())
        return object->Find(path);
    const auto* array = holder.As<DatabaseArray>();
    const Step step = FirstStep(path);
    const auto number = array ? ElementNumber(*array, step.name) : std::nullopt;
    if (!number)
        return nullptr;
    return step.last ? &array->at(*number) : FindIn(array->at(*number), step.rest);
}

template <class T>
T Read(const DatabaseValue* value, const T& fallback) {
    const T* found = value ? value->As<T>() : nullptr;
    return found ? *found : fallback;
}

} // namespace

DatabaseObject::DatabaseObject() = default;

// Goes through Set, so a newly built object lists its paths as changed.
DatabaseObject::DatabaseObject(std::initializer_list<std::pair<QString, DatabaseValue>> properties) {
    for (const auto& [path, value] : properties)
        Set(path, value);
}

void DatabaseObject::MarkStored(const QString& storedTable, const QString& storedKey, qint64 storedVersion) {
    table = storedTable;
    key = storedKey;
    version = storedVersion;
    changed.clear();
}

// The pointer leads into this object's own values, so a later Set or Remove can leave it dangling.
const DatabaseValue* DatabaseObject::Find(QStringView path) const {
    const Step step = FirstStep(path);
    const qsizetype index = names.indexOf(step.name);
    if (index < 0)
        return nullptr;
    return step.last ? &values[index] : FindIn(values[index], step.rest);
}

int DatabaseObject::GetInt(const QString& path, int fallback) const {
    const qint64 value = GetInt64(path, fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

qint64 DatabaseObject::GetInt64(const QString& path, qint64 fallback) const {
    const DatabaseValue* value = Find(path);
    if (const double* real = value ? value->As<double>() : nullptr) {
        // The largest qint64 rounds up to 2^63 as a double, hence the strict comparison: 2^63
        // itself would not fit. NaN fails it too and gives the fallback, while 2.9 is cut to 2.
        constexpr auto Limit = static_cast<double>(std::numeric_limits<qint64>::max());
        return std::abs(*real) < Limit ? static_cast<qint64>(*real) : fallback;
    }
    return value && value->As<int>() ? *value->As<int>() : Read(value, fallback);
}

double DatabaseObject::GetDouble(const QString& path, double fallback) const {
    const DatabaseValue* value = Find(path);
    // Read matches the stored type exactly, so whole numbers have to be converted here first.
    if (value && (value->As<int>() || value->As<qint64>()))
        return static_cast<double>(GetInt64(path));
    return Read(value, fallback);
}

bool DatabaseObject::GetBool(const QString& path, bool fallback) const {
    return Read(Find(path), fallback);
}

QString DatabaseObject::GetString(const QString& path, const QString& fallback) const {
    return Read(Find(path), fallback);
}

QDateTime DatabaseObject::GetDateTime(const QString& path, const QDateTime& fallback) const {
    return Read(Find(path), fallback);
}

DatabaseObject DatabaseObject::GetObject(const QString& path) const {
    return Read(Find(path), DatabaseObject());
}

DatabaseArray DatabaseObject::GetArray(const QString& path) const {
    return Read(Find(path), DatabaseArray());
}

DatabaseObject& DatabaseObject::Set(const QString& path, DatabaseValue value) {
    Assign(path, std::move(value));
    NoteChange(path);
    return *this;
}

void DatabaseObject::Remove(const QString& path) {
    // Erase uses the index of each name without testing it, so the path must be known to exist.
    if (!Contains(path))
        return;
    Erase(path);
    NoteChange(path);
}

bool DatabaseObject::operator==(const DatabaseObject& other) const {
    // Names are unique, so equal counts and a match for each name are enough; their order does not
    // matter. An int 5 and a qint64 5 differ.
    return Count() == other.Count() && std::ranges::all_of(names, [&](const QString& name) {
               const DatabaseValue* theirs = other.Find(name);
               return theirs && *theirs == *Find(name);
           });
}

void DatabaseObject::Assign(DatabaseValue& holder, QStringView path, DatabaseValue value) {
    const Step step = FirstStep(path);
    auto* array = holder.As<DatabaseArray>();
    if (const auto number = array ? ElementNumber(*array, step.name) : std::nullopt) {
        if (step.last)
            (*array)[*number] = std::move(value);
        else
            Assign((*array)[*number], step.rest, std::move(value));
        return;
    }
    // Setting "a.b" where "a" holds the number 5 drops the 5 and puts an object there.
    if (!holder.As<DatabaseObject>())
        holder = DatabaseObject();
    holder.As<DatabaseObject>()->Assign(path, std::move(value));
}

void DatabaseObject::Assign(QStringView path, DatabaseValue value) {
    const Step step = FirstStep(path);
    qsizetype index = names.indexOf(step.name);
    if (index < 0) {
        index = names.size();
        names.append(step.name.toString());
        // The new slot starts as int 0; if more steps follow, the holder's Assign replaces it with
        // an object.
        values.emplace_back();
    }
    if (step.last)
        values[index] = std::move(value);
    else
        Assign(values[index], step.rest, std::move(value));
}

void DatabaseObject::Erase(QStringView path) {
    const Step step = FirstStep(path);
    const qsizetype index = names.indexOf(step.name);
    if (step.last) {
        names.removeAt(index);
        values.removeAt(index);
    } else if (auto* object = values[index].As<DatabaseObject>()) {
        object->Erase(step.rest);
    }
}

void DatabaseObject::NoteChange(const QString& path) {
    if (!changed.contains(path))
        changed.append(path);
}

DatabaseObject DatabaseValue::ToObject() const {
    return Read(this, DatabaseObject());
}

QString DatabaseValue::ToString() const {
    return Read(this, QString());
}

bool DatabaseValue::operator==(const DatabaseValue& other) const {
    return variant == other.variant;
}

} // namespace protocol
