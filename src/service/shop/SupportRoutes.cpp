/*
 * Takes in messages to support and lists them back with an automatic reply. Send checks and stores
 * a ticket; History reads one sender's tickets a page at a time. The reply is never stored:
 * History works it out from each ticket's age, so nothing has to run when it falls due.
 */
#include "core/Clock.h"
#include "service/Text.h"
#include "service/shop/ShopRoutes.h"

namespace service {
namespace {

constexpr int MaxMessageLength = 4000;
constexpr int MaxLineLength = 100;
constexpr qsizetype MaxPhotoBytes = 512 * 1024;
constexpr int ReplySeconds = 60;

// Somebody who could not sign in may still write.
const QString Anonymous = "noid";
const QString AutomaticReply =
    "Thank you. This is an automatic reply: your message is kept by this game's own "
    "server and was not sent anywhere else.";

HttpResponse Send(const WebRequest& request) {
    const auto line = [&](const QString& field) { return CleanLine(request.Field(field), MaxLineLength); };
    // The message is only trimmed and so keeps its inner line breaks, while the one-line fields go
    // through CleanLine. The sender stays as sent for the ownership check below.
    const Ticket ticket{.sender = request.Field("uid"),
                        .reported = line("fid"),
                        .type = line("mtype"),
                        .message = request.Field("ad_message").trimmed(),
                        .email = line("email"),
                        .client = line("platform") + ' ' + line("appver"),
                        .photo = request.form.file ? request.form.file->bytes : QByteArray()};
    if (ticket.sender != Anonymous)
        request.RequireOwner(ticket.sender);
    // Both limits are inclusive: a message of 4000 UTF-16 units passes, and one of 4001 gets "0".
    if (ticket.message.isEmpty() || ticket.message.size() > MaxMessageLength ||
        ticket.photo.size() > MaxPhotoBytes)
        return TextResponse("0");
    request.context.tickets.Add(ticket);
    return TextResponse("1");
}

HttpResponse History(const WebRequest& request) {
    const QString sender = request.captures[0];
    request.RequireOwner(sender);
    // Text that is no number gives 0 from toInt, and so page 1. The 64-bit type keeps the offset
    // below from overflowing an int.
    const qint64 page = std::max(1, request.captures[1].toInt());
    QJsonArray entries;
    for (const Ticket& ticket :
         request.context.tickets.SentBy(sender, (page - 1) * HistoryPageSize, HistoryPageSize)) {
        // A ticket created at 12:00:00 shows its reply from 12:01:00 on; until then both reply
        // fields are empty.
        const QDateTime replyDate = ticket.created.addSecs(ReplySeconds);
        const bool replied = replyDate <= core::UtcNow();
        entries << QJsonObject{{"id", QString::number(ticket.id)},
                               {"uid", sender},
                               {"fid", ticket.reported},
                               {"mtype", ticket.type},
                               {"created", WebDateText(ticket.created)},
                               {"ad_message", ticket.message},
                               {"ad_reply", replied ? AutomaticReply : ""},
                               {"reply_date", replied ? WebDateText(replyDate) : ""}};
    }
    return JsonResponse(entries);
}

} // namespace

void AddSupportRoutes(Router& router) {
    router.Add("POST", "admessages/unsupport", Send);
    router.Add("POST", "admessages/history/*/*", History);
}

} // namespace service
