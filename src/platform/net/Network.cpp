/*
 * Builds the platform's network layers over one shared transport. HTTP requests pass through a
 * client that admits only the service's host and adds the device key; the configuration and the
 * profiles are fetched through that client, while the game service uses the transport directly.
 */
#include "platform/net/Network.h"

#include "core/Clock.h"
#include "platform/net/LinkedGameService.h"
#include "protocol/Secrets.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform {
namespace {

constexpr double ConfigTimeoutSeconds = 10;

// Keeps to the service's host, so that the device key goes nowhere else.
class ServiceHttpClient final : public HttpClient {
public:
    ServiceHttpClient(protocol::Transport& transport, QString deviceKey)
        : transport(transport), deviceKey(std::move(deviceKey)) {}

    void Send(HttpRequest request, const core::Trackable* owner, protocol::HttpCallback onDone) override {
        const QUrl base = transport.BaseUrl();
        // The authority includes the port, so the same host on another port is refused as well.
        // The scheme is not compared, because it is replaced below.
        if (!request.url.isValid() || request.url.authority() != base.authority()) {
            // Posted, so that a refusal also reaches the caller after Send has returned, as a real
            // answer would.
            core::Clock::Current().Post(owner, [onDone] { onDone({.error = "Unknown host"}); });
            return;
        }
        request.url.setScheme(base.scheme());
        request.headers.Set(protocol::DeviceKeyHeader, deviceKey);
        transport.Fetch(request, owner, std::move(onDone));
    }

private:
    protocol::Transport& transport;
    QString deviceKey;
};

class ServiceConfig final : public RemoteConfig, private core::Trackable {
public:
    ServiceConfig(HttpClient& http, QUrl url) : http(http), url(std::move(url)) {}

    void FetchAndActivate(Callbacks<> callbacks) override {
        http.Send({.url = url, .timeoutSeconds = ConfigTimeoutSeconds}, this,
                  [this, callbacks](const HttpResponse& response) {
                      const QJsonDocument json = QJsonDocument::fromJson(response.body);
                      // A successful response whose body is not a JSON object counts as a failure
                      // too. The values are replaced only after both checks.
                      if (!response.Succeeded() || !json.isObject())
                          return callbacks.Fail({protocol::error::NetworkIssue, response.ErrorText()});
                      values = json.object();
                      callbacks.Succeed();
                  });
    }

    QString GetString(const QString& key) const override { return values[key].toString(); }

private:
    HttpClient& http;
    QUrl url;
    QJsonObject values;
};

} // namespace

// The header's member order carries this list: http refers to the transport, and config and
// profiles refer to http, so each must be declared after what it uses.
Network::Network(std::shared_ptr<protocol::Transport> serviceTransport, const QString& deviceKey)
    : transport(std::move(serviceTransport)),
      http(std::make_unique<ServiceHttpClient>(*transport, deviceKey)),
      game(std::make_unique<LinkedGameService>(transport, deviceKey)),
      config(std::make_unique<ServiceConfig>(*http, QUrl(BaseUrl() + "config"))),
      profiles(*http, transport->BaseUrl()) {}

QString Network::LoadDeviceKey(const QString& folder) {
    return protocol::LoadOrMakeSecret(QDir(folder).filePath("device.key"));
}

} // namespace platform
