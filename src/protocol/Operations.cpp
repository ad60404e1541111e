/*
 * Flattens lists, text maps and records into database values and rebuilds them. Each unpacking
 * function relies on the layout its packing partner writes, so the two must change together.
 */
#include "protocol/Operations.h"

namespace protocol {

DatabaseArray Pack(const QStringList& texts) {
    return DatabaseArray(texts.begin(), texts.end());
}

DatabaseArray Pack(const TextMap& map) {
    DatabaseArray array;
    for (const auto& [name, value] : map)
        array << name << value;
    return array;
}

DatabaseObject PackRecord(const DatabaseObject& record) {
    return {
        {"table", record.Table()}, {"key", record.Key()}, {"version", record.Version()}, {"data", record}};
}

QStringList UnpackTexts(const DatabaseArray& array) {
    QStringList texts;
    for (const DatabaseValue& element : array)
        texts << element.ToString();
    return texts;
}

TextMap UnpackTextMap(const DatabaseArray& array) {
    TextMap map;
    // A last name without a value is dropped: five elements give two pairs, an empty array none.
    for (qsizetype index = 0; index + 1 < array.size(); index += 2)
        map.append({array[index].ToString(), array[index + 1].ToString()});
    return map;
}

DatabaseObject UnpackRecord(const DatabaseObject& packed) {
    DatabaseObject record = packed.GetObject("data");
    // Table, key and version travel beside the fields, so they are put back here.
    record.MarkStored(packed.GetString("table"), packed.GetString("key"), packed.GetInt64("version"));
    return record;
}

} // namespace protocol
