#pragma once

// HTTP requests and responses as plain values, and the two encodings of a posted form.

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <optional>

namespace protocol {

// Names and values in the order given: form fields, headers, room data, join data.
class TextMap : public QList<std::pair<QString, QString>> {
public:
    using QList::QList;

    bool Contains(const QString& name) const;
    QString Get(const QString& name, const QString& fallback = {}) const;
    void Set(const QString& name, const QString& value);
};

// The header by which the local service knows the calling device.
inline const QString DeviceKeyHeader = "Device-Key";
// The largest request body that the service accepts.
inline constexpr qsizetype MaxBodyBytes = 4 * 1024 * 1024;

enum HttpStatus {
    NoAnswer = 0,
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    PayloadTooLarge = 413,
    ServerError = 500,
};

struct FormFile {
    QString field;
    QString fileName;
    QString contentType;
    QByteArray bytes;
};

struct Form {
    TextMap fields;
    std::optional<FormFile> file;
};

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    TextMap headers;
    QByteArray body;
    double timeoutSeconds = 30;

    // URL-encoded, or multipart when the form has a file.
    static HttpRequest Post(const QUrl& url, const Form& form = {});

    // The name's letter case does not matter.
    QString Header(const QString& name) const;
    // Empty when the body is no form.
    Form ReadForm() const;
};

struct HttpResponse {
    // NoAnswer stands for a failed connection or a time-out.
    int status = NoAnswer;
    QByteArray body;
    QByteArray contentType = "text/plain; charset=utf-8";
    // Why there was no answer.
    QString error;

    bool Succeeded() const { return status >= 200 && status < 300; }
    bool IsConnectionError() const { return status == NoAnswer; }
    QString Text() const { return QString::fromUtf8(body); }
    // For the log; never holds the address, which may carry a token.
    QString ErrorText() const { return IsConnectionError() ? error : QString("HTTP status %1").arg(status); }
};

} // namespace protocol
