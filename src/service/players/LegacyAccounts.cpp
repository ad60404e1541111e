/*
 * Moves a player's progress out of an older record format exactly once. Add keeps the record as
 * compact JSON, untouched, and the two Convert functions turn it into database types only when
 * Move runs. A row passes through fixed states: Grant gives it a token, Fetch reads the record by
 * that token, Move marks it moved and writes the account, and Delete clears record and token. Move
 * has to come before Delete, because it needs both the token and the stored record.
 */
#include "service/players/LegacyAccounts.h"

#include "protocol/Secrets.h"
#include "service/Errors.h"
#include "service/players/Achievements.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace service {
namespace {

// JSON has no date type, so the key's name decides which strings become dates.
const QStringList DateKeys{"VipGold",          "LastLogin", "LastVault", "LastBonus",
                           "LastBonusStepUtc", "send",      "rewarddate"};
// Numbers under these keys stay doubles. The rest go through toInt, which gives 0 for a fraction
// or for a number beyond the range of int.
const QStringList AmountKeys{"Chips", "Win", "Exp", "value", "chips", "bet", "win", "lose", "earn"};

// The old store's keys could not begin with a digit.
QString NewKey(const QString& key) {
    if (key == "init1")
        return "init";
    // The first two characters of an achievement's id may stand at the end of the old key or be
    // missing. An id "07Abc" would be found from "Abc07", matched exactly, and from "abc" in any
    // case.
    for (const Achievement& achievement : Achievements::All()) {
        const QString name = achievement.id.mid(2);
        if (key == name + achievement.id.left(2) || key.compare(name, Qt::CaseInsensitive) == 0)
            return achievement.id;
    }
    return key;
}

DatabaseObject Convert(const QJsonObject& json);

protocol::DatabaseValue Convert(const QString& key, const QJsonValue& value) {
    if (value.isObject())
        return Convert(value.toObject());
    // Elements are taken as objects; one of another type becomes an empty object.
    if (value.isArray()) {
        DatabaseArray array;
        for (const QJsonValue element : value.toArray())
            array << Convert(element.toObject());
        return array;
    }
    // This must come before the test for strings, or dates would be stored as text.
    if (DateKeys.contains(key))
        return QDateTime::fromString(value.toString(), Qt::ISODate).toUTC();
    if (value.isString())
        return value.toString();
    if (AmountKeys.contains(key))
        return value.toDouble();
    return value.toInt();
}

DatabaseObject Convert(const QJsonObject& json) {
    DatabaseObject object;
    // Nulls and empty strings are dropped at every depth, so Move finds no such entry and leaves
    // the player's present value alone. The type is chosen by the old key, while the value is
    // stored under the new one.
    for (const QString& key : json.keys())
        if (key != "Adm" && !json[key].isNull() && json[key] != "")
            object.Set(NewKey(key), Convert(key, json[key]));
    return object;
}

} // namespace

LegacyAccounts::LegacyAccounts(Database& database, Accounts& accounts)
    : database(database), accounts(accounts) {
    database.Execute("CREATE TABLE IF NOT EXISTS legacy (player TEXT PRIMARY KEY, record BLOB, token TEXT, "
                     "moved INTEGER NOT NULL DEFAULT 0)");
}

void LegacyAccounts::Add(const QString& player, const QJsonObject& record) {
    database.Execute("INSERT OR IGNORE INTO legacy (player, record) VALUES (?, ?)",
                     {player, QJsonDocument(record).toJson(QJsonDocument::Compact)});
}

// A further grant replaces the token, which ends the earlier one. The count of changed rows tells
// whether there was a record still to move.
QString LegacyAccounts::Grant(const QString& player) {
    const QString token = protocol::MakeSecret();
    const int granted = database.Execute(
        "UPDATE legacy SET token = ? WHERE player = ? AND record IS NOT NULL AND NOT moved", {token, player});
    return granted > 0 ? token : QString();
}

QByteArray LegacyAccounts::Fetch(const QString& token) {
    const QVariant record = database.Scalar("SELECT record FROM legacy WHERE token = ?", {token});
    if (!record.isValid())
        throw Refused(protocol::error::InvalidAuth, "Unknown token");
    return record.toByteArray();
}

void LegacyAccounts::Delete(const QString& token) {
    // The row itself stays, so that a later Add for the same player is ignored and cannot bring
    // the record back.
    if (database.Execute("UPDATE legacy SET record = NULL, token = NULL WHERE token = ?", {token}) == 0)
        throw Refused(protocol::error::InvalidAuth, "Unknown token");
}

void LegacyAccounts::Move(const QString& player) {
    database.Transaction([&] {
        // Test and mark are one statement: a second Move matches no row. The mark shares a
        // transaction with the account's update, so neither is kept without the other.
        const QVariant stored = database.Scalar("UPDATE legacy SET moved = 1 WHERE player = ? AND token IS "
                                                "NOT NULL AND NOT moved RETURNING record",
                                                {player});
        if (!stored.isValid())
            throw Refused("A player's record is written by the service alone");
        const DatabaseObject legacy = Convert(QJsonDocument::fromJson(stored.toByteArray()).object());
        accounts.Update(player, [&](DatabaseObject& record) {
            record.Set("Chips", legacy.GetDouble("Chips"));
            for (const QString name : {"VipGold", "Online", "Achievements"})
                if (const auto* value = legacy.Find(name))
                    record.Set(name, *value);
            // What is noted here already stays: a claim must not come round again, nor a suspension end.
            const DatabaseObject misc = legacy.GetObject("Misc");
            // Entries directly under Misc are taken whole or not at all: if the player already has
            // Misc.SendChips, nothing inside the old one is merged into it.
            for (const QString& name : misc.Properties())
                if (!record.Contains("Misc." + name))
                    record.Set("Misc." + name, *misc.Find(name));
        });
    });
}

} // namespace service
