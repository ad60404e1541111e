#pragma once

// The messages that players have sent to the support desk. A picture is kept in the database, and the name
// that it came with is dropped.

#include "service/store/Database.h"

#include <QDateTime>

namespace service {

struct Ticket {
    QString sender;
    // The player who is reported, if any.
    QString reported;
    QString type;
    QString message;
    QString email;
    // The app's platform and version.
    QString client;
    QByteArray photo;
    // The desk fills in these two.
    qint64 id = 0;
    QDateTime created;
};

class Tickets {
public:
    explicit Tickets(Database& database);

    void Add(const Ticket& ticket);
    // Newest first, with only what the history shows.
    std::vector<Ticket> SentBy(const QString& sender, qint64 offset, int limit);

private:
    Database& database;
};

} // namespace service
