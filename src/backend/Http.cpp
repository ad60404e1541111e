/*
 * Turns calls to the web and account services into HTTP requests and their replies into text.
 * PostGetData, PostWithImage and RestfulAsync each build a request and pass it to Send, which
 * gives it to the network client, logs a failure and hands the response back either way. The three
 * then differ in what they count as a failure. The scheme of their addresses follows
 * PIO::useSecureRequest at the time of the call.
 */
#include "backend/Http.h"

#include "app/config/App.h"
#include "app/util/Base64.h"
#include "backend/Failure.h"
#include "core/Clock.h"
#include "platform/net/Network.h"

namespace backend::Http {
namespace {

using platform::HttpRequest;
using platform::HttpResponse;

constexpr int RestTimeout = 10;

QUrl Address(QString url) {
    return QUrl(PIO::useSecureRequest ? url : url.replace("https://", "http://"));
}

// Domain and path are joined as they stand, so the slash between them has to be part of one of the
// two.
QUrl WebAddress(const QString& path) {
    return Address(app::App::Config().domain + path);
}

QString Unquoted(QString text) {
    return text.remove('"').trimmed();
}

} // namespace

void Send(const HttpRequest& request, protocol::HttpCallback onDone, FailureLog failureLog) {
    // Without a network the failure is posted to the clock under the session, not delivered from
    // inside this call.
    if (!PIO::network)
        return core::Clock::Current().Post(PIO::Session(), [onDone] { onDone({.error = "No network"}); });
    PIO::network->Http().Send(request, PIO::Instance, [onDone, failureLog](const HttpResponse& response) {
        if (!response.Succeeded()) {
            const char* kind = response.IsConnectionError() ? "CONNECTION ERROR" : "PROTOCOL ERROR";
            if (failureLog == FailureLog::Debug)
                core::Log() << kind;
            else
                core::LogError() << kind << response.ErrorText();
        }
        onDone(response);
    });
}

void PostGetData(const QString& url, int timeout, bool decodeResult, const platform::TextMap& pairs,
                 OnText onSuccess, app::OnFailed onFailed) {
    HttpRequest request = HttpRequest::Post(WebAddress(url), {.fields = pairs});
    request.timeoutSeconds = timeout;
    Send(request, [=](const HttpResponse& response) {
        // A failed response becomes empty text here, so it ends in onFailed together with an empty
        // reply; a failed decode leaves no text at all and goes the same way.
        std::optional<QString> text = response.Succeeded() ? response.Text() : QString();
        // Told to the caller as a failure, which would otherwise wait for ever.
        if (decodeResult && !(text = app::Base64::Decode(*text)))
            core::LogError() << "DATA ERROR: the reply is not Base64";
        if (text && !text->isEmpty())
            core::Call(onSuccess, *text);
        else
            Fail(onFailed);
    });
}

void PostWithImage(const QString& url, const platform::TextMap& pairs, const QString& fileName,
                   const QByteArray& bytes, OnText onSuccess, app::OnFailed onFailed) {
    platform::Form form{.fields = pairs};
    if (!bytes.isEmpty())
        form.file = {.field = "photo", .fileName = fileName, .contentType = "file", .bytes = bytes};
    Send(HttpRequest::Post(WebAddress(url), form), [=](const HttpResponse& response) {
        if (response.IsConnectionError())
            Fail(onFailed);
        else
            core::Call(onSuccess, response.Text());
    });
}

void RestfulAsync(EnumHttp verb, const QString& url, const QString& key, const QString& token,
                  OnText onDone) {
    // Any verb other than Get is sent as DELETE, so a new EnumHttp value needs its own case here.
    HttpRequest request{
        .method = verb == EnumHttp::Get ? "GET" : "DELETE",
        .url = Address(url),
        .headers = {{"Content-Type", "application/json"}, {"Access-Control-Allow-Origin", "*"}},
        .timeoutSeconds = RestTimeout};
    if (!key.isEmpty())
        request.headers.Set("Key", Unquoted(key));
    if (!token.isEmpty())
        request.headers.Set("Authorization", "Bearer " + Unquoted(token));
    Send(request, [onDone](const HttpResponse& response) {
        core::Call(onDone, response.Succeeded() ? response.Text() : QString());
    });
}

} // namespace backend::Http
