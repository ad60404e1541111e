#pragma once

// The service's HTTP side: routes by method and path. Each request is served as one transaction.

#include "service/Context.h"

#include <QJsonArray>

namespace service {

using protocol::HttpResponse;

struct WebRequest {
    Context& context;
    const protocol::HttpRequest& http;
    // The path's segments that stood for the pattern's stars, decoded.
    QStringList captures;
    protocol::Form form;

    QString Field(const QString& name) const { return form.fields.Get(name); }
    QString Query(const QString& name) const;
    QString DeviceKey() const { return http.Header(protocol::DeviceKeyHeader); }

    // The player who is signed in on the calling device. Throws Refused when nobody is.
    QString Player() const;
    // Throws Refused unless this player's profile is the calling device's.
    void RequireOwner(const QString& player) const;
};

inline const QByteArray HtmlType = "text/html; charset=utf-8";
inline const QByteArray JsonType = "application/json";

HttpResponse TextResponse(const QString& text);
HttpResponse JsonResponse(const QJsonObject& object);
HttpResponse JsonResponse(const QJsonArray& array);
HttpResponse NotFoundResponse();
// A file below assets/, whose path must not come from a request. "Not found" when it cannot be read.
HttpResponse AssetResponse(const QString& asset, const QByteArray& contentType);

class Router {
public:
    // May throw Refused: the status is then 401 for "InvalidAuth", 400 for "InvalidArgument", else 403.
    using Handler = std::function<HttpResponse(const WebRequest&)>;

    explicit Router(Context& context) : context(context) {}

    // As in Add("POST", "codas/history/*/*", handler), where a star stands for any one segment.
    void Add(const QByteArray& method, const QString& pattern, Handler handler);
    HttpResponse Handle(const protocol::HttpRequest& request);

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        Handler handler;
    };

    Context& context;
    std::vector<Route> routes;
};

// Local profiles, and the Graph-style profile and picture requests.
void AddProfileRoutes(Router& router);
// The configuration, the three pages, achievement pictures, the inbox and the release notes.
void AddContentRoutes(Router& router);
// The account service, from which legacy accounts are moved.
void AddAccountRoutes(Router& router);

} // namespace service
