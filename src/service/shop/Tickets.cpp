/*
 * Keeps tickets in one database table, which the constructor creates if needed, before Add or
 * SentBy can use it. Add writes a new row, and SentBy reads back part of each by sender.
 */
#include "service/shop/Tickets.h"

#include "core/Clock.h"

namespace service {

Tickets::Tickets(Database& database) : database(database) {
    database.Execute(
        "CREATE TABLE IF NOT EXISTS tickets (id INTEGER PRIMARY KEY, sender TEXT NOT NULL, "
        "reported TEXT NOT NULL, type TEXT NOT NULL, message TEXT NOT NULL, email TEXT NOT NULL, "
        "client TEXT NOT NULL, photo BLOB, created INTEGER NOT NULL)");
}

void Tickets::Add(const Ticket& ticket) {
    // Values go by position, so they must follow the table's column order. NULL has the database
    // number the row, and the time is taken here: the given ticket's own id and created are
    // ignored.
    database.Execute("INSERT INTO tickets VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {ticket.sender, ticket.reported, ticket.type, ticket.message, ticket.email,
                      ticket.client, ticket.photo, core::UtcNow().toMSecsSinceEpoch()});
}

std::vector<Ticket> Tickets::SentBy(const QString& sender, qint64 offset, int limit) {
    std::vector<Ticket> tickets;
    // The row indexes below follow the order of the selected columns.
    for (const auto& row : database.Query("SELECT reported, type, message, id, created FROM tickets "
                                          "WHERE sender = ? ORDER BY id DESC LIMIT ? OFFSET ?",
                                          {sender, limit, offset}))
        tickets.push_back({.sender = sender,
                           .reported = row[0].toString(),
                           .type = row[1].toString(),
                           .message = row[2].toString(),
                           .id = row[3].toLongLong(),
                           .created = QDateTime::fromMSecsSinceEpoch(row[4].toLongLong(), Qt::UTC)});
    return tickets;
}

} // namespace service
