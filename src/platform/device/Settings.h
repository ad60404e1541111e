#pragma once

// The stored settings: integers and texts by key, kept on the device from one run to the next.

#include <QJsonObject>
#include <QString>

namespace platform {

// The static operations act on the newest live Settings object, or on a store in memory when there is
// none. The program makes one with a file; a test makes one without, and so starts empty.
class Settings {
public:
    Settings();
    // A missing or damaged file gives an empty store. Every change replaces the file in one step.
    explicit Settings(QString file);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    ~Settings();

    static bool HasKey(const QString& key);
    // A key that is absent, or holds the other kind of value, gives the fallback.
    static int GetInt(const QString& key, int fallback = 0);
    static QString GetString(const QString& key, const QString& fallback = {});
    static void SetInt(const QString& key, int value);
    static void SetString(const QString& key, const QString& value);
    static void DeleteKey(const QString& key);
    static void DeleteAll();

private:
    static Settings& Current();
    void Set(const QString& key, const QJsonValue& value);
    void Save() const;

    QString file;
    QJsonObject values;
    Settings* previous;
};

} // namespace platform
