#include "core/Clock.h"
#include "protocol/DevelopmentAccounts.h"
#include "protocol/Secrets.h"
#include "service/api/Operations.h"

namespace service {
namespace {

// How far a signed token's time may lie from the service's: enough for a device whose clock is set badly.
constexpr qint64 TokenToleranceSeconds = 24 * 3600;

// The token is the time in seconds, a colon, and a signature over that time and the connect id.
bool IsSigned(const Config& config, const QString& player, const QString& token) {
    const QString time = token.section(':', 0, 0);
    const QString secret = QByteArray::fromBase64(config.Text("appauth").toLatin1());
    const qint64 now = core::UtcNow().toSecsSinceEpoch();
    const qint64 stated = time.toLongLong();
    return protocol::SameSecret(token, time + ':' + protocol::Sign(secret, time + ':' + player)) &&
           stated >= now - TokenToleranceSeconds && stated <= now + TokenToleranceSeconds;
}

QString ProvenPlayer(Context& context, const QString& connectionId, const TextMap& arguments) {
    if (connectionId == context.config.Text("appconfb"))
        return context.profiles.ReadToken(TokenKind::Access, arguments.Get("accessToken"));
    const QString player = arguments.Get("userId");
    const bool proven = connectionId == context.config.Text("appcongp") &&
                        IsSigned(context.config, player, arguments.Get("auth"));
    return proven ? player : QString();
}

// A development account needs no profile of its own, and may sign in from any device, but only where the
// service runs in development mode. Elsewhere it is a stranger like any other.
bool IsDevelopmentAccount(Context& context, const QString& player) {
    const protocol::DevelopmentAccount* account = protocol::FindDevelopmentAccount(player);
    if (!account || !context.InDevelopment())
        return false;
    context.profiles.Adopt({"fb", account->id, QString(account->firstname) + ' ' + account->lastname}, {});
    return true;
}

} // namespace

DatabaseObject Authenticate(Context& context, const DatabaseObject& request) {
    if (request.GetString("gameId") != context.config.Text("ioappid"))
        throw Refused(protocol::error::InvalidAuth, "Unknown game");
    const QString player = ProvenPlayer(context, request.GetString("connectionId"),
                                        protocol::UnpackTextMap(request.GetArray("arguments")));
    if (player.isEmpty())
        throw Refused(protocol::error::InvalidAuth, "The sign-in could not be verified");
    // Every app holds the shared secret, so a signature alone proves nothing about who is asking.
    const QString deviceKey = request.GetString("device");
    if (!IsDevelopmentAccount(context, player) && !context.profiles.BelongsTo(player, deviceKey))
        throw Refused(protocol::error::InvalidAuth, "This profile was not made on this device");
    context.accounts.RequireNotSuspended(player);

    const Profile profile = context.profiles.Find(player).value();
    context.profiles.SetCurrentPlayer(deviceKey, player);
    context.accounts.Update(player, [&](DatabaseObject& record) {
        if (!record.Contains("Online"))
            record.Set("Online.Firstname", profile.Firstname()).Set("Online.Lastname", profile.Lastname());
        record.Set("Misc.LastLogin", core::UtcNow());
    });
    return {{"connectUserId", player}, {"session", context.profiles.MakeToken(TokenKind::Session, player)}};
}

} // namespace service
