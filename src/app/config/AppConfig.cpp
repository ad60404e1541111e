/*
 * Turns the configuration's raw texts into typed lists and event records. The texts are parsed
 * afresh on each call, so a change to a field shows at the next read.
 */
#include "app/config/AppConfig.h"

#include "app/util/JsonHelper.h"
#include "app/util/Util.h"
#include "core/Log.h"
#include "protocol/Message.h"

namespace app {

namespace {

// A damaged list reads as empty: let through, its error would end the whole app from whatever step read it.
template <class Number>
std::vector<Number> ListOrEmpty(std::vector<Number> (*parse)(const QString&, QChar), const QString& list) {
    // One bad value discards the whole list, not just that value. Errors of other types still pass
    // through to the caller.
    try {
        return parse(list, '`');
    } catch (const protocol::MalformedMessage& error) {
        core::LogError() << "Ignoring a configured list:" << error.what();
        return {};
    }
}

} // namespace

AppEvent AppEvent::FromJson(const QJsonObject& json) {
    // Qt's conversions give 0, false or an empty string for a missing key, so an incomplete record
    // still yields an event, disabled unless it says otherwise.
    return {.id = json["id"].toInt(),
            .enable = json["enable"].toBool(),
            .name = json["name"].toString(),
            .start = json["start"].toInt(),
            .end = json["end"].toInt(),
            .game = json["game"].toString()};
}

std::vector<double> AppConfig::SendChipLimits() const {
    return ListOrEmpty(Util::ParseToListDouble, sendchiplimit);
}

std::vector<AppEvent> AppConfig::Events() const {
    return JsonHelper::FromJson<AppEvent>(events).value_or(std::vector<AppEvent>());
}

std::vector<int> AppConfig::RoomLevelCount(const QString& game) const {
    // The lower case matches the keys that App::SetAppConfig stores. The default applies only
    // where there is no entry; an entry with empty text is parsed as it stands.
    return Integers(roomlevelcounts.value(game.toLower(), oneRoomPerLevel));
}

std::vector<int> AppConfig::Integers(const QString& list) {
    return ListOrEmpty(Util::ParseToListInt, list);
}

} // namespace app
