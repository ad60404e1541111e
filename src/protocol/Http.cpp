/*
 * Writes a form into a request and reads it back. Post picks the encoding, sets the matching
 * Content-Type and fills the body; ReadForm chooses its decoder by that header, so header and body
 * must change together. Encoders and decoders come in pairs, and an escape written by one is
 * undone by the other. Repeated names survive decoding, but lookups find the first of them.
 */
#include "protocol/Http.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace protocol {
namespace {

const QString ContentType = "Content-Type";
const QByteArray LineEnd = "\r\n";

QByteArray Quoted(const QString& text) {
    // Encoding turns a quote into %22 and a line break into %0D%0A, so a name cannot end the
    // quoted text or its header line early. DecodePart undoes it.
    return '"' + QUrl::toPercentEncoding(text, " ") + '"';
}

QByteArray EncodeUrlForm(const TextMap& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

QByteArray EncodeMultipart(const Form& form, const QByteArray& boundary) {
    const QByteArray opening = "--" + boundary + LineEnd + "Content-Disposition: form-data; name=";
    QByteArray body;
    for (const auto& [name, value] : form.fields)
        body += opening + Quoted(name) + LineEnd + LineEnd + value.toUtf8() + LineEnd;
    // The form must have a file here; Post checks that before it calls.
    const FormFile& file = *form.file;
    body += opening + Quoted(file.field) + "; filename=" + Quoted(file.fileName) + LineEnd;
    body += "Content-Type: " + file.contentType.toUtf8() + LineEnd + LineEnd + file.bytes + LineEnd;
    return body + "--" + boundary + "--" + LineEnd;
}

Form DecodeUrlForm(QByteArray body) {
    Form form;
    // Plus signs are replaced while an encoded plus is still %2B, so "a+b%2Bc" becomes "a b+c". A
    // pair with no '=' or with an empty name is dropped.
    for (const QByteArray& pair : body.replace('+', ' ').split('&'))
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            form.fields.append({QUrl::fromPercentEncoding(pair.first(equals)),
                                QUrl::fromPercentEncoding(pair.sliced(equals + 1))});
    return form;
}

void DecodePart(const QByteArray& part, Form& form) {
    // The "; " in front keeps this from matching the end of "; filename=".
    static const QRegularExpression namePattern(R"re(; name="([^"]*)")re");
    static const QRegularExpression filePattern(R"re(; filename="([^"]*)")re");
    static const QRegularExpression typePattern(R"(Content-Type: *([^\r]*))");
    const qsizetype headEnd = part.indexOf(LineEnd + LineEnd);
    if (headEnd < 0)
        return;
    const QString head = QString::fromUtf8(part.first(headEnd));
    const QByteArray content = part.sliced(headEnd + 2 * LineEnd.size());
    const auto capture = [&](const QRegularExpression& pattern) {
        return QUrl::fromPercentEncoding(pattern.match(head).captured(1).toUtf8());
    };
    // A file name marks the part as the file; a later such part replaces an earlier one.
    if (head.contains(filePattern))
        form.file = FormFile{capture(namePattern), capture(filePattern), capture(typePattern), content};
    else
        form.fields.append({capture(namePattern), QString::fromUtf8(content)});
}

Form DecodeMultipart(const QByteArray& body, const QByteArray& boundary) {
    const QByteArray delimiter = LineEnd + "--" + boundary;
    // The added line end lets a delimiter at the very start of the body match like the later ones.
    const QByteArray text = LineEnd + body;
    Form form;
    for (qsizetype start = text.indexOf(delimiter); start >= 0;) {
        start += delimiter.size();
        const qsizetype end = text.indexOf(delimiter, start);
        // A part counts only when another delimiter follows, so a part cut short and whatever
        // comes after the closing delimiter are ignored.
        if (end >= 0)
            DecodePart(text.sliced(start, end - start), form);
        start = end;
    }
    return form;
}

} // namespace

bool TextMap::Contains(const QString& name) const {
    return std::ranges::find(*this, name, &value_type::first) != end();
}

QString TextMap::Get(const QString& name, const QString& fallback) const {
    const auto found = std::ranges::find(*this, name, &value_type::first);
    return found != end() ? found->second : fallback;
}

void TextMap::Set(const QString& name, const QString& value) {
    // Letter case counts here, unlike in Header. Only the first match is changed, and a new name
    // goes to the end.
    const auto found = std::ranges::find(*this, name, &value_type::first);
    if (found != end())
        found->second = value;
    else
        append({name, value});
}

HttpRequest HttpRequest::Post(const QUrl& url, const Form& form) {
    HttpRequest request{"POST", url};
    if (form.file) {
        // A digest of the content cannot occur in that content.
        const QByteArray boundary =
            QCryptographicHash::hash(EncodeMultipart(form, {}), QCryptographicHash::Sha256).toHex();
        request.headers.Set(ContentType, "multipart/form-data; boundary=" + QString::fromLatin1(boundary));
        // This encoding is the one sent; the one with an empty boundary was only hashed. Equal
        // forms therefore get equal boundaries.
        request.body = EncodeMultipart(form, boundary);
    } else {
        request.headers.Set(ContentType, "application/x-www-form-urlencoded");
        request.body = EncodeUrlForm(form.fields);
    }
    return request;
}

QString HttpRequest::Header(const QString& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

Form HttpRequest::ReadForm() const {
    const QString type = Header(ContentType);
    if (type.startsWith("multipart/form-data"))
        return DecodeMultipart(body, type.section("boundary=", 1).remove('"').toUtf8());
    return type.startsWith("application/x-www-form-urlencoded") ? DecodeUrlForm(body) : Form();
}

} // namespace protocol
