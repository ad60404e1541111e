#pragma once

// The local profiles that stand in for provider accounts, and the tokens that prove one. A profile belongs to
// the device that made it; of that device's key only a digest is stored.

#include "service/store/Database.h"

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
    Profiles(Database& database, QString secret);

    // Throws Refused, with a reason fit to be shown.
    Profile Create(const QString& deviceKey, const QString& provider, const QString& name);
    std::vector<Profile> List(const QString& deviceKey, const QString& provider);
    std::optional<Profile> Find(const QString& connectId);
    bool BelongsTo(const QString& connectId, const QString& deviceKey);

    // The player who last authenticated from a device; empty when nobody has.
    QString CurrentPlayer(const QString& deviceKey);
    void SetCurrentPlayer(const QString& deviceKey, const QString& connectId);

    // Tokens are signed and not stored, so they outlast a restart of the service.
    QString MakeToken(TokenKind kind, const QString& connectId) const;
    // The connect id; empty for a token that this service did not make.
    QString ReadToken(TokenKind kind, const QString& token) const;

private:
    Database& database;
    QString secret;
};

} // namespace service
