/*
 * Packs a friend list entry into "~"-separated text and back, and merges later news into it. The
 * connect id, region and room are not in the text; the id is passed in beside it.
 */
#include "app/model/Friend.h"

#include "app/util/Util.h"

namespace app {

Friend::Friend(QString connectId, const QString& data) : conid(std::move(connectId)) {
    const QStringList fields = Util::ParseToFields(data, '~');
    firstname = fields.value(0);
    level = fields.value(1);
    avatar = fields.value(2).toShort();
    status = fields.value(3);
    owner = fields.value(4).toShort();
}

// A "~" within the name would shift the fields after it, so "A~na" is written as "Ana".
QString Friend::Encode() const {
    return Format("{0}~{1}~{2}~{3}~{4}~", QString(firstname).remove('~'), level, avatar, status, owner);
}

QString Friend::AsString() const {
    return Format("{0} {1} {2} {3} {4} {5}", conid, firstname, level, avatar, status, owner);
}

// The connect id, owner, room and region stay this entry's own.
void Friend::UpdateValue(const Friend& other) {
    level = other.level;
    firstname = other.firstname;
    avatar = other.avatar;
    status = other.status;
}

// Going offline clears the place, but keeps the known name and avatar whatever is passed.
void Friend::SetOnline(bool online, const QString& newRegion, const QString& newRoomId,
                       const QString& newFirstname, int newAvatar) {
    region = online ? newRegion : QString();
    roomId = online ? newRoomId : QString();
    if (online && !newFirstname.isEmpty())
        firstname = newFirstname;
    if (online && newAvatar >= 0)
        avatar = newAvatar;
}

} // namespace app
