/*
 * Carries the protocol over Qt's network classes: a web socket for each link and a network manager
 * for HTTP requests. Both start from one base URL, normalised in the constructor.
 */
#include "platform/net/SocketTransport.h"

#include "protocol/socket/SocketLink.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWebSocket>

namespace platform {
namespace {

constexpr int MillisecondsPerSecond = 1000;

protocol::HttpResponse ReadResponse(QNetworkReply& reply) {
    // A 404 has a status and a content error, so it is returned as a response. A connection lost
    // halfway through a 200 has a status too, but its error lies below the content errors, so it
    // is reported as failed.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The errors from this one on stand for an HTTP status; those before it, for a failed connection.
    if (reply.error() != QNetworkReply::NoError &&
        (status == 0 || reply.error() < QNetworkReply::ContentAccessDenied))
        return {.error = QVariant::fromValue(reply.error()).toString()};
    return {status, reply.readAll(), reply.rawHeader("Content-Type")};
}

} // namespace

SocketTransport::SocketTransport(const QUrl& server) : manager(std::make_unique<QNetworkAccessManager>()) {
    baseUrl.setScheme(server.scheme() == "https" || server.scheme() == "wss" ? "https" : "http");
    baseUrl.setHost(server.host());
    baseUrl.setPort(server.port(protocol::DefaultPort));
    baseUrl.setPath("/");
}

SocketTransport::~SocketTransport() = default;

std::unique_ptr<protocol::Link> SocketTransport::OpenLink() {
    QUrl url = baseUrl.resolved(QUrl(protocol::GamePath));
    url.setScheme(baseUrl.scheme() == "https" ? "wss" : "ws");
    auto* socket = new QWebSocket;
    // The link is attached before the socket opens, so it is in place for whatever the opening
    // brings.
    auto link = std::make_unique<protocol::SocketLink>(socket);
    socket->open(url);
    return link;
}

void SocketTransport::Fetch(const protocol::HttpRequest& request, const core::Trackable* owner,
                            protocol::HttpCallback onDone) {
    QNetworkRequest outgoing(request.url);
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name.toUtf8(), value.toUtf8());
    outgoing.setTransferTimeout(static_cast<int>(request.timeoutSeconds * MillisecondsPerSecond));
    // Redirects are not followed, which keeps the request's headers from being sent on to another
    // address.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager->sendCustomRequest(outgoing, request.method, request.body);
    // The owner must not be null, since its guard wraps the callback.
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [reply, onDone = owner->Guard(std::move(onDone))] {
            // Deletion waits for the event loop, so the reply can still be read on the next line.
            reply->deleteLater();
            onDone(ReadResponse(*reply));
        },
        Qt::QueuedConnection);
}

} // namespace platform
