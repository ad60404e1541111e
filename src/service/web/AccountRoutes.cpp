/*
 * Lets an app find and fetch a player's legacy account and then delete it. Exists hands out an
 * access token, which the other two routes expect back as a bearer token.
 */
#include "protocol/Cipher.h"
#include "protocol/Secrets.h"
#include "service/web/Router.h"

namespace service {
namespace {

QString BearerToken(const WebRequest& request) {
    // Takes what follows "Bearer ", so "Bearer abc" gives "abc"; a header without that word gives
    // an empty string.
    return request.http.Header("Authorization").section("Bearer ", 1);
}

// The "Key" header is the pass phrase encrypted under itself.
HttpResponse Exists(const WebRequest& request) {
    const QString pass = request.context.config.Text("accountpass");
    if (!protocol::SameSecret(protocol::Decrypt(pass, request.http.Header("Key")).value_or(QString()), pass))
        throw Refused(protocol::error::InvalidAuth, "Invalid key");
    const QString& player = request.captures[0];
    // The pass phrase alone is not enough: the request must also come from the owner of the
    // account named in the path.
    request.RequireOwner(player);
    const QString token = request.context.legacy.Grant(player);
    return JsonResponse(QJsonObject{{"recover", token.isEmpty() ? 0 : 1}, {"accessToken", token}});
}

HttpResponse Fetch(const WebRequest& request) {
    return {protocol::Ok, request.context.legacy.Fetch(BearerToken(request)), JsonType};
}

HttpResponse Delete(const WebRequest& request) {
    request.context.legacy.Delete(BearerToken(request));
    return JsonResponse(QJsonObject{{"deleted", true}});
}

} // namespace

void AddAccountRoutes(Router& router) {
    router.Add("GET", "account/player/exists/*", Exists);
    router.Add("GET", "account/player", Fetch);
    router.Add("DELETE", "account/player", Delete);
}

} // namespace service
