#pragma once

// What the service publishes to all players: the inbox and the release notes.

#include "service/store/Records.h"

#include <QJsonArray>

namespace service {

class Notices {
public:
    explicit Notices(Records& records) : records(records) {}

    // Publishes the welcome message and this version's notes, unless they are there already.
    void Seed();

    // Gives the message the next id.
    void AddMessage(const QString& sender, const QString& text, const QString& link = {});
    // The two characters backslash and "n" in the notes mark a line break.
    void SetRelease(const QString& version, const QString& notes);

    QJsonArray MessagesAfter(int lastId);
    // Newest first.
    QJsonArray Releases();

private:
    Records& records;
};

} // namespace service
