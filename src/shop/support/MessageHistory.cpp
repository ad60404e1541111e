/*
 * Turns support ticket records into two-column rows of rich text. FromJson reads one record,
 * SetValue lays it out, and Literal escapes whatever the player or the desk wrote before it joins
 * the markup. LoadHistory does nothing when BeginLoading declines, so callers can ask at each
 * showing of the tab.
 */
#include "shop/support/MessageHistory.h"

#include "app/config/App.h"
#include "shop/Posts.h"

namespace shop {

namespace {

QString Literal(const QString& text) {
    // Escaping has to come before the line breaks go in, or the break tags would be escaped too
    // and show as text.
    return text.toHtmlEscaped().replace('\n', "<br>");
}

QString Headline(const QString& color, const QString& text) {
    return Format("<b><font color=\"{0}\">{1}</font></b>", color, Literal(text));
}

} // namespace

MessageHistoryData MessageHistoryData::FromJson(const QJsonObject& json) {
    // The detour through QVariant turns a numeric id such as 12 into "12", where QJsonValue's own
    // toString would give an empty string. A missing key gives an empty string.
    const auto text = [&json](const char* key) { return json[key].toVariant().toString(); };
    // The values are matched by position, so their order must be that of the fields in the struct.
    return {text("id"),         text("mtype"),    text("created"),
            text("ad_message"), text("ad_reply"), text("reply_date")};
}

void MessageHistoryItem::SetValue(const MessageHistoryData& data) {
    const QString replyColor = "#FFE094";
    // The reply date alone decides whether the ticket counts as answered; without one, ad_reply is
    // not shown.
    const QString reply = data.reply_date.isEmpty() ? Headline(replyColor, "no reply yet")
                                                    : Headline(replyColor, "cs replied " + data.reply_date) +
                                                          "<br>" + Literal(data.ad_reply);
    column1->SetText(data.id + "\n" + data.mtype);
    column2->SetText(Format("{0}<br>{1}<br><i>{2}</i>", Headline("#00FF60", "User message " + data.created),
                            Literal(data.ad_message), reply));
}

void MessageHistory::LoadHistory() {
    if (!BeginLoading())
        return;
    core::Log() << "Refreshing history";
    LoadRecords<MessageHistoryData>(App::Config().supporthistoryurl,
                                    loading.Guard([this](const std::vector<MessageHistoryData>& tickets) {
                                        AddHistoryItems(tickets);
                                        // Nothing, or nothing readable, is asked for again at the next
                                        // showing of the tab.
                                        if (tickets.empty())
                                            Invalidate();
                                    }));
}

} // namespace shop
