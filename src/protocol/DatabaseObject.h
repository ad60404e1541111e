#pragma once

// A record of the player database, or an object nested in one: named properties in the order in which
// they were first set, addressed by dotted paths such as "Achievements.Exp". A plain value that copies
// cheaply and remembers which paths were changed since it was loaded.

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <variant>

namespace protocol {

class DatabaseValue;
using DatabaseArray = QList<DatabaseValue>;

class DatabaseObject {
public:
    DatabaseObject();
    // As in DatabaseObject{{"Chips", 500.0}, {"Online.Firstname", "Ann"}}.
    DatabaseObject(std::initializer_list<std::pair<QString, DatabaseValue>> properties);

    // Where the record is stored. The version counts its saves; it is 0 for one never saved.
    const QString& Table() const { return table; }
    const QString& Key() const { return key; }
    qint64 Version() const { return version; }
    // Takes the record as being exactly what is stored there, with no changes.
    void MarkStored(const QString& table, const QString& key, qint64 version);

    // The top-level properties.
    const QStringList& Properties() const { return names; }
    const DatabaseArray& Values() const { return values; }
    int Count() const { return static_cast<int>(names.size()); }
    bool IsEmpty() const { return names.isEmpty(); }

    // A path may pass through an array by an element's number: "progresses.0.goals".
    const DatabaseValue* Find(QStringView path) const;
    bool Contains(const QString& path) const { return Find(path) != nullptr; }

    // These give the fallback when the property is absent or of another kind. Any number reads as any
    // number type that can hold it.
    int GetInt(const QString& path, int fallback = 0) const;
    qint64 GetInt64(const QString& path, qint64 fallback = 0) const;
    double GetDouble(const QString& path, double fallback = 0) const;
    bool GetBool(const QString& path, bool fallback = false) const;
    QString GetString(const QString& path, const QString& fallback = {}) const;
    QDateTime GetDateTime(const QString& path, const QDateTime& fallback = {}) const;
    // Copies, which are empty when absent. To change something inside, Set its whole path.
    DatabaseObject GetObject(const QString& path) const;
    DatabaseArray GetArray(const QString& path) const;

    // Makes the objects on the way as needed.
    DatabaseObject& Set(const QString& path, DatabaseValue value);
    void Remove(const QString& path);
    // The paths set or removed since the record was loaded or saved.
    const QStringList& ChangedPaths() const { return changed; }

    // Compares the properties alone.
    bool operator==(const DatabaseObject& other) const;

private:
    static void Assign(DatabaseValue& holder, QStringView path, DatabaseValue value);
    void Assign(QStringView path, DatabaseValue value);
    void Erase(QStringView path);
    void NoteChange(const QString& path);

    QString table;
    QString key;
    qint64 version = 0;
    QStringList names;
    QList<DatabaseValue> values;
    QStringList changed;
};

class DatabaseValue {
public:
    using Variant =
        std::variant<int, qint64, double, bool, QString, QDateTime, DatabaseObject, DatabaseArray>;

    DatabaseValue() = default;
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, DatabaseValue> && std::is_constructible_v<Variant, T>)
        DatabaseValue(T&& value)
        : variant(std::forward<T>(value)) {}

    // Null when the value is of another type.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&variant);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&variant);
    }
    const Variant& Data() const { return variant; }

    // For the elements of an array; empty when the value is of another type.
    DatabaseObject ToObject() const;
    QString ToString() const;

    bool operator==(const DatabaseValue& other) const;

private:
    Variant variant;
};

} // namespace protocol
