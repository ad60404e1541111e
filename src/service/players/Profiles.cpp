/*
 * Keeps profiles, each device's current player and the players' tokens in three tables. Device
 * keys and tokens are hashed on the way in, so a lookup hashes what it is given and compares
 * digests. The connect id, provider and id joined, names the player throughout. MakeToken and
 * ReadToken note each use in lastUse, which lives in memory only, while the tokens themselves are
 * on disk.
 */
#include "service/players/Profiles.h"

#include "core/Clock.h"
#include "service/Errors.h"
#include "service/Text.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace service {
namespace {

constexpr int MinDeviceKeyLength = 16;
// Create counts one provider at a time, so a device may hold 20 "fb" profiles and 20 "gp" ones.
constexpr std::size_t MaxProfilesPerDevice = 20;
// Eight digits: short enough to read out to a friend who wants to send chips.
constexpr int FirstId = 10'000'000;
// Exclusive, as in bounded(): the highest id is 99,999,999.
constexpr int IdLimit = 100'000'000;
// Must be a multiple of 4, since MakeToken fills the bytes as 32-bit words. Being a multiple of 3
// too, 24 bytes become 32 Base64 characters without padding.
constexpr int TokenBytes = 24;
// Of one kind: enough for every device that a player might use at once.
constexpr int TokensPerPlayer = 8;

// Has no salt: equal input must give an equal digest, or no stored row could be found again.
QByteArray Digest(const QString& deviceKey) {
    return QCryptographicHash::hash(deviceKey.toUtf8(), QCryptographicHash::Sha256);
}

// Expects the columns player and name, in that order. "gp12345678" splits into "gp" and
// "12345678", which works only while every provider has two letters.
Profile ReadProfile(const Database::Row& row) {
    const QString connectId = row[0].toString();
    return {connectId.left(2), connectId.mid(2), row[1].toString()};
}

} // namespace

Profiles::Profiles(Database& database) : database(database) {
    database.Execute("CREATE TABLE IF NOT EXISTS profiles (player TEXT PRIMARY KEY, provider TEXT NOT NULL, "
                     "name TEXT NOT NULL, device BLOB NOT NULL)");
    database.Execute("CREATE INDEX IF NOT EXISTS profilesByDevice ON profiles (device)");
    database.Execute("CREATE TABLE IF NOT EXISTS devices (device BLOB PRIMARY KEY, player TEXT NOT NULL)");
    database.Execute("CREATE TABLE IF NOT EXISTS tokens (token BLOB PRIMARY KEY, kind INTEGER NOT NULL, "
                     "player TEXT NOT NULL)");
}

// The name is tested and stored as cleaned, not as typed. All refusals come before the first
// write.
Profile Profiles::Create(const QString& deviceKey, const QString& provider, const QString& name) {
    Profile profile{provider, {}, CleanName(name)};
    if (deviceKey.size() < MinDeviceKeyLength || (provider != "fb" && provider != "gp"))
        throw Refused("This device cannot make a profile");
    if (profile.name.isEmpty())
        throw Refused("Please enter a name");
    if (List(deviceKey, provider).size() >= MaxProfilesPerDevice)
        throw Refused("This device has too many profiles");
    // Draws again until the connect id is free. The same digits may occur once under each
    // provider, since Find compares both together.
    do
        profile.id = QString::number(QRandomGenerator::system()->bounded(FirstId, IdLimit));
    while (Find(profile.ConnectId()));
    // The values follow the column order of the CREATE TABLE statement, as in the other inserts
    // here.
    database.Execute("INSERT INTO profiles VALUES (?, ?, ?, ?)",
                     {profile.ConnectId(), provider, profile.name, Digest(deviceKey)});
    return profile;
}

std::vector<Profile> Profiles::List(const QString& deviceKey, const QString& provider) {
    std::vector<Profile> profiles;
    for (const auto& row :
         database.Query("SELECT player, name FROM profiles WHERE device = ? AND provider = ? ORDER BY rowid",
                        {Digest(deviceKey), provider}))
        profiles.push_back(ReadProfile(row));
    return profiles;
}

std::optional<Profile> Profiles::Find(const QString& connectId) {
    const auto rows = database.Query("SELECT player, name FROM profiles WHERE player = ?", {connectId});
    return rows.empty() ? std::nullopt : std::optional(ReadProfile(rows.front()));
}

// An existing profile keeps its name and its device, even if another device adopts it.
void Profiles::Adopt(const Profile& profile, const QString& deviceKey) {
    database.Execute("INSERT OR IGNORE INTO profiles VALUES (?, ?, ?, ?)",
                     {profile.ConnectId(), profile.provider, profile.name, Digest(deviceKey)});
}

bool Profiles::BelongsTo(const QString& connectId, const QString& deviceKey) {
    return database
        .Scalar("SELECT 1 FROM profiles WHERE player = ? AND device = ?", {connectId, Digest(deviceKey)})
        .isValid();
}

QString Profiles::CurrentPlayer(const QString& deviceKey) {
    return database.Scalar("SELECT player FROM devices WHERE device = ?", {Digest(deviceKey)}).toString();
}

// A device has one row, so the new player takes the place of the last.
void Profiles::SetCurrentPlayer(const QString& deviceKey, const QString& connectId) {
    database.Execute("INSERT OR REPLACE INTO devices VALUES (?, ?)", {Digest(deviceKey), connectId});
}

// The caller receives the only readable copy of the token; the table gets its digest. The insert
// precedes the trimming, so the new token counts as one of the eight that stay.
QString Profiles::MakeToken(TokenKind kind, const QString& connectId) {
    QByteArray bytes(TokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), TokenBytes / 4);
    const QString token = QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding));
    const QByteArray digest = Digest(token);
    database.Execute("INSERT INTO tokens VALUES (?, ?, ?)", {digest, int(kind), connectId});
    // Tokens of apps that ended without signing out are never read again; only the newest few are kept.
    database.Execute(
        "DELETE FROM tokens WHERE player = ? AND kind = ? AND rowid NOT IN (SELECT rowid FROM tokens "
        "WHERE player = ? AND kind = ? ORDER BY rowid DESC LIMIT ?)",
        {connectId, int(kind), connectId, int(kind), TokensPerPlayer});
    lastUse[digest] = core::Clock::Current().Now();
    return token;
}

QString Profiles::ReadToken(TokenKind kind, const QString& token) {
    if (token.isEmpty())
        return {};
    // The kind is part of the lookup, so an access token read as a session token is simply
    // unknown.
    const QByteArray digest = Digest(token);
    const QVariant player =
        database.Scalar("SELECT player FROM tokens WHERE token = ? AND kind = ?", {digest, int(kind)});
    if (!player.isValid())
        return {};
    // Idle time is told by the service's own steady clock; a token that outlived a restart starts afresh.
    const double now = core::Clock::Current().Now();
    // Inserts the present time only if the token has no entry yet; otherwise the earlier use is
    // kept, and the idle time is measured from it.
    const auto use = lastUse.try_emplace(digest, now).first;
    // The limit is 14,400 seconds: a token idle for exactly that long still passes and is renewed,
    // while one idle for longer is removed from the table and the map.
    if (now - use->second > TokenIdleSeconds) {
        database.Execute("DELETE FROM tokens WHERE token = ?", {digest});
        lastUse.erase(use);
        return {};
    }
    use->second = now;
    return player.toString();
}

// The player has to be read before the token is deleted. If the token has ended or is not a
// session token, the player is empty and no other tokens are touched. Other sessions of the player
// go on, but need new access tokens.
void Profiles::EndSession(const QString& sessionToken) {
    const QString player = ReadToken(TokenKind::Session, sessionToken);
    database.Execute("DELETE FROM tokens WHERE token = ?", {Digest(sessionToken)});
    lastUse.erase(Digest(sessionToken));
    if (!player.isEmpty())
        database.Execute("DELETE FROM tokens WHERE player = ? AND kind = ?",
                         {player, int(TokenKind::Access)});
}

} // namespace service
