/*
 * Turns plain text into markup in which web addresses become links, and opens a link when it is
 * tapped.
 */
#include "app/ui/widgets/LinkText.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace app {

namespace {

QString Literal(const QString& text) {
    // Escaping comes first, or the line break tags would be escaped too.
    return text.toHtmlEscaped().replace('\n', "<br>");
}

} // namespace

LinkText::LinkText(Node& node) : Widget(node) {
    // Styled text hands the link back as it stands in the markup.
    Listen("linkActivated(QString)", [](QString link) { OpenLink(link.replace("&amp;", "&")); });
}

QString LinkText::CheckLinks(const QString& text) {
    static const QRegularExpression address(
        R"(((http://|https://|www\.)([A-Z0-9.-:]{1,})\.[0-9A-Z?;~&#=\-_\./]{2,}))",
        QRegularExpression::CaseInsensitiveOption);
    QString markup;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : address.globalMatch(text)) {
        markup += Literal(text.mid(done, match.capturedStart() - done)) + ShortLink(match.captured());
        done = match.capturedEnd();
    }
    return markup + Literal(text.mid(done));
}

QString LinkText::ShortLink(const QString& link) {
    constexpr int longest = 28;
    constexpr int head = 9;
    constexpr int tail = 16;
    // 9 + 3 + 16 makes 28, so a shortened link is exactly as long as the longest one shown whole.
    const QString shown = link.size() > longest ? link.left(head) + "..." + link.right(tail) : link;
    // Both values go in with one call, so a "%2" within the address is not taken for a
    // placeholder.
    return QString(R"(<a href="%1">%2</a>)").arg(Literal(link), Literal(shown));
}

bool LinkText::OpenLink(const QString& link) {
    const QUrl url(link.startsWith("www.", Qt::CaseInsensitive) ? "http://" + link : link);
    if (url.scheme() != "http" && url.scheme() != "https")
        return false;
    core::Log() << "Open link" << link;
    return QDesktopServices::openUrl(url);
}

} // namespace app
