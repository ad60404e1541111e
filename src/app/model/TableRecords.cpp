/*
 * Reads marked text into records in one pass. Characters gather until a field mark, which hands
 * the gathered value to the caller's setter, and "|" moves the finished record into the result.
 * Each public parser supplies its marks and a switch that stores the value, through Number where
 * the field is numeric. A number that is refused throws out of the whole call, so the caller gets
 * no partial list.
 */
#include "app/model/TableRecords.h"

#include "protocol/Message.h"

#include <optional>
#include <utility>

namespace app::Util {

namespace {

// The text is read as 64 bits and then checked against Integer, so 40000 is refused for a qint16
// instead of wrapping to a negative number. An empty value is refused too.
template <class Integer>
Integer Number(const QString& value) {
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok || !std::in_range<Integer>(number))
        throw protocol::MalformedMessage("not a number in range: " + value);
    return Integer(number);
}

template <class Record, class SetField>
std::vector<Record> ParseRecords(const QString& parts, QStringView marks, SetField setField) {
    std::vector<Record> records;
    std::optional<Record> record;
    QString value;
    for (const QChar character : parts) {
        if (character == '|') {
            // A record exists only from its first mark on, so "||" adds nothing, and neither does
            // text that reaches "|" without a mark.
            if (record)
                records.push_back(*record);
            record.reset();
            value.clear();
        } else if (marks.contains(character)) {
            // The exchange passes the gathered text on and leaves `value` empty for the next
            // field.
            setField(record ? *record : record.emplace(Record{}), character.toLatin1(),
                     std::exchange(value, {}));
        } else {
            value += character;
        }
    }
    return records;
}

} // namespace

std::vector<GapleCardData> ParseToGapleCardData(const QString& parts) {
    return ParseRecords<GapleCardData>(parts, u"#~.`@",
                                       [](GapleCardData& tile, char mark, const QString& value) {
                                           const int number = Number<qint16>(value);
                                           switch (mark) {
                                           case '#': tile.sortIdx = number; break;
                                           case '~': tile.sitNo = number; break;
                                           case '.':
                                               tile.enumGapleCard = static_cast<EnumGapleCard>(number);
                                               break;
                                           case '`': tile.faceIdx = number; break;
                                           case '@': tile.tableIdx = number; break;
                                           }
                                       });
}

std::vector<PlayerData> ParseToPlayerData(const QString& parts) {
    return ParseRecords<PlayerData>(parts, u"#~.`", [](PlayerData& player, char mark, const QString& value) {
        switch (mark) {
        case '#': player.tableId = Number<qint32>(value); break;
        case '~': player.firstname = value; break;
        case '.': player.conId = value; break;
        case '`': player.avatar = Number<qint16>(value); break;
        }
    });
}

} // namespace app::Util
