/*
 * Turns an HTTP request into a reply. The path is split into segments, the first route whose
 * method and pattern fit is chosen, and its handler runs inside a database transaction with the
 * captures, the form and the context at hand. Handlers refuse by throwing, and Handle turns the
 * exception into a status. A request that fits no route gets the 404 reply.
 */
#include "service/web/Router.h"

#include "core/Resources.h"
#include "protocol/DevelopmentAccounts.h"

#include <QFile>
#include <QJsonDocument>
#include <QUrlQuery>

namespace service {
namespace {

// An empty list is still a match, for a pattern without stars; only nullopt means that the path
// does not fit.
std::optional<QStringList> Match(const QStringList& pattern, const QStringList& segments) {
    if (pattern.size() != segments.size())
        return std::nullopt;
    QStringList captures;
    for (qsizetype index = 0; index < pattern.size(); ++index) {
        // Decoded after the split, so an encoded slash (%2F) stays inside its capture instead of
        // adding a segment. Fixed segments are compared in their encoded form.
        if (pattern[index] == "*")
            captures << QUrl::fromPercentEncoding(segments[index].toLatin1());
        else if (pattern[index] != segments[index])
            return std::nullopt;
    }
    return captures;
}

int StatusOf(const Refused& refusal) {
    if (refusal.Code() == protocol::error::InvalidAuth)
        return protocol::Unauthorized;
    return refusal.Code() == protocol::error::InvalidArgument ? protocol::BadRequest : protocol::Forbidden;
}

} // namespace

QString WebRequest::Query(const QString& name) const {
    // An absent name gives an empty text; of a repeated name the first value counts.
    return QUrlQuery(http.url).queryItemValue(name, QUrl::FullyDecoded);
}

QString WebRequest::Player() const {
    const QString player = context.profiles.CurrentPlayer(DeviceKey());
    if (player.isEmpty())
        throw Refused(protocol::error::InvalidAuth, "Not signed in");
    return player;
}

void WebRequest::RequireOwner(const QString& player) const {
    // A development account belongs to every device, where the service runs in development mode.
    const bool development = context.InDevelopment() && protocol::FindDevelopmentAccount(player);
    if (!development && !context.profiles.BelongsTo(player, DeviceKey()))
        throw Refused("This profile was not made on this device");
}

HttpResponse TextResponse(const QString& text) {
    return {protocol::Ok, text.toUtf8()};
}

HttpResponse JsonResponse(const QJsonObject& object) {
    return {protocol::Ok, QJsonDocument(object).toJson(QJsonDocument::Compact), JsonType};
}

HttpResponse JsonResponse(const QJsonArray& array) {
    return {protocol::Ok, QJsonDocument(array).toJson(QJsonDocument::Compact), JsonType};
}

HttpResponse NotFoundResponse() {
    return {protocol::NotFound, "Not found"};
}

HttpResponse AssetResponse(const QString& asset, const QByteArray& contentType) {
    QFile file(core::AssetPath(asset));
    return file.open(QFile::ReadOnly) ? HttpResponse{protocol::Ok, file.readAll(), contentType}
                                      : NotFoundResponse();
}

void Router::Add(const QByteArray& method, const QString& pattern, Handler handler) {
    // Write patterns without a leading or trailing slash. This split keeps the empty part such a
    // slash adds, while a request's segments never hold one, so the route could not match.
    routes.push_back({method, pattern.split('/'), std::move(handler)});
}

HttpResponse Router::Handle(const protocol::HttpRequest& request) {
    // Checked before the form is read or a transaction begins. A body of exactly the limit passes.
    if (request.body.size() > protocol::MaxBodyBytes)
        return {protocol::PayloadTooLarge, "The request is too large"};
    // Empty parts are dropped, so /graph//me/ finds the same route as /graph/me.
    const QStringList segments = request.url.path(QUrl::FullyEncoded).split('/', Qt::SkipEmptyParts);
    for (const Route& route : routes) {
        const auto captures = route.method == request.method ? Match(route.segments, segments) : std::nullopt;
        if (!captures)
            continue;
        try {
            return context.database.Transaction([&] {
                // The form is read within the try as well, so a failure there also becomes a
                // reply.
                return route.handler({context, request, *captures, request.ReadForm()});
            });
        } catch (const Refused& refusal) {
            // A refusal's text goes to the caller; that of another exception is only logged.
            return {StatusOf(refusal), refusal.what()};
        } catch (const std::exception& error) {
            qWarning() << "Route" << route.segments.join('/') << "failed:" << error.what();
            return {protocol::ServerError, "The service could not do this"};
        }
    }
    return NotFoundResponse();
}

} // namespace service
