#pragma once

// Requests to the web service, by paths below the configured domain, and to the account service. Why a
// request failed goes to the log; the caller gets an empty reason.

#include "app/util/Generic.h"
#include "platform/net/HttpClient.h"

namespace backend {

enum class EnumHttp { Get, Delete };

namespace Http {

using OnText = app::OnSuccess<QString>;

// Posts a form. An empty reply counts as a failure. `decodeResult` reads the reply as Base64.
void PostGetData(const QString& url, int timeout, bool decodeResult, const platform::TextMap& pairs,
                 OnText onSuccess, app::OnFailed onFailed);

// Posts a form with a picture, unless `bytes` is empty. Only a failed connection counts as a failure: the
// caller judges any reply.
void PostWithImage(const QString& url, const platform::TextMap& pairs, const QString& fileName,
                   const QByteArray& bytes, OnText onSuccess, app::OnFailed onFailed);

// Calls an absolute address, with a "Key" header or a bearer token. The text is empty after a failure.
void RestfulAsync(EnumHttp verb, const QString& url, const QString& key, const QString& token, OnText onDone);

// Sends any request, and logs it when it fails.
// A failure is logged as an error, or as a debug line where the caller expects failures.
enum class FailureLog { Error, Debug };
void Send(const platform::HttpRequest& request, protocol::HttpCallback onDone,
          FailureLog failureLog = FailureLog::Error);

} // namespace Http
} // namespace backend
