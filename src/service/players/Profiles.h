#pragma once

// The local profiles that stand in for provider accounts, and the tokens that prove one. A profile belongs to
// the device that made it; of that device's key only a digest is stored.

#include "service/store/Database.h"

#include <map>
#include <optional>

namespace service {

struct Profile {
    // "fb" or "gp".
    QString provider;
    QString id;
    QString name;

    QString ConnectId() const { return provider + id; }
    QString Firstname() const { return name.section(' ', 0, 0); }
    QString Lastname() const { return name.section(' ', 1); }
    QString Email() const { return ConnectId() + "@zorvella.invalid"; }
};

// A token of one kind is worthless as the other.
enum class TokenKind { Access, Session };

class Profiles {
public:
    explicit Profiles(Database& database);

    // Throws Refused, with a reason fit to be shown.
    Profile Create(const QString& deviceKey, const QString& provider, const QString& name);
    std::vector<Profile> List(const QString& deviceKey, const QString& provider);
    std::optional<Profile> Find(const QString& connectId);
    // Makes the profile, tied to that device, unless one with its connect id exists.
    void Adopt(const Profile& profile, const QString& deviceKey);
    bool BelongsTo(const QString& connectId, const QString& deviceKey);

    // The player who last authenticated from a device; empty when nobody has.
    QString CurrentPlayer(const QString& deviceKey);
    void SetCurrentPlayer(const QString& deviceKey, const QString& connectId);

    // Tokens are random and stored, as digests, so that they outlast a restart of the service but not a
    // sign-out, nor a play session's time without use while the service runs.
    QString MakeToken(TokenKind kind, const QString& connectId);
    // The connect id; empty for a token that this service did not make, or that has ended. Using a token
    // keeps it alive.
    QString ReadToken(TokenKind kind, const QString& token);
    // Ends that token, and every access token of its player.
    void EndSession(const QString& sessionToken);

    // How long a token lasts without use.
    static constexpr qint64 TokenIdleSeconds = 4 * 3600;

private:
    Database& database;
    // Of each token read or made since the service started: when, by the steady clock.
    std::map<QByteArray, double> lastUse;
};

} // namespace service
