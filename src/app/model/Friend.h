#pragma once

// An entry of a friend list: a friend, or a request in either direction.

#include "app/model/Enums.h"

#include <QString>

namespace app {

struct Friend {
    Friend() = default;
    // From the text that Encode writes. A damaged number reads as 0.
    Friend(QString conid, const QString& data);

    // The stored form: first name, level, avatar, status and owner, each followed by "~".
    QString Encode() const;
    // A one-line description for logs.
    QString AsString() const;
    bool Is(EnumFriendStatus wanted) const { return status == EnumName(wanted); }

    // Takes the name, level, avatar and status.
    void UpdateValue(const Friend& other);
    // An empty name or a negative avatar leaves the known one.
    void SetOnline(bool online, const QString& region, const QString& roomId, const QString& firstname,
                   int avatar);

    QString firstname;
    // The level's name.
    QString level;
    int avatar = 0;
    QString conid;
    // The name of an EnumFriendStatus.
    QString status;
    // 1 when the holder of this entry sent the request, 0 when they received it.
    int owner = 0;
    // Empty unless the friend is at a table.
    QString roomId;
    QString region;
};

} // namespace app
