/*
 * Holds the one AppConfig of the process and copies the remote values into it. Tables pair each
 * remote key with a field, one table per value type, and SetAppConfig runs through them, then
 * reads the room counts of the registered games and a small JSON text. LoadConfig starts the fetch
 * and calls SetAppConfig only when it succeeds. Games have to be registered with AddGame before
 * that point for their room counts to be read.
 */
#include "app/config/App.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "platform/device/Settings.h"

#include <QJsonDocument>

namespace app {

namespace {

// Pairs a remote key with the field that it fills. The pointer to member lets a single loop copy a
// whole table, so a new plain setting needs only its field in AppConfig and a row in the table of
// its type.
template <class Value>
struct RemoteKey {
    const char* name;
    Value AppConfig::*field;
};

// Keys are in lower case even where the field is not: "maintenancetime" fills maintenanceTime.
constexpr RemoteKey<QString> textKeys[] = {
    {"appver", &AppConfig::appver},
    {"forceupdatever", &AppConfig::forceupdatever},
    {"appcongp", &AppConfig::appcongp},
    {"appconfb", &AppConfig::appconfb},
    {"appauth", &AppConfig::appauth},
    {"ioappid", &AppConfig::ioappid},
    {"gpappid", &AppConfig::gpappid},
    {"fbtokenstring", &AppConfig::fbtokenstring},
    {"maintenancetime", &AppConfig::maintenanceTime},
    {"domain", &AppConfig::domain},
    {"gpurl", &AppConfig::gpurl},
    {"gpposturl", &AppConfig::gpposturl},
    {"gpverifyurl", &AppConfig::gpverifyurl},
    {"gpcompleteurl", &AppConfig::gpcompleteurl},
    {"gphistoryurl", &AppConfig::gphistoryurl},
    {"unsupporturl", &AppConfig::unsupporturl},
    {"supporthistoryurl", &AppConfig::supporthistoryurl},
    {"fbposturl", &AppConfig::fbposturl},
    {"codainiturl", &AppConfig::codainiturl},
    {"codainventoryurl", &AppConfig::codainventoryurl},
    {"codacheckouturl", &AppConfig::codacheckouturl},
    {"codaitemconsumeurl", &AppConfig::codaitemconsumeurl},
    {"codaitemfinishurl", &AppConfig::codaitemfinishurl},
    {"codahistoryurl", &AppConfig::codahistoryurl},
    {"messageurl", &AppConfig::messageurl},
    {"releaseurl", &AppConfig::releaseurl},
    {"loginbonus", &AppConfig::loginbonus},
    {"vipbonus", &AppConfig::vipbonus},
    {"sendchiplimit", &AppConfig::sendchiplimit},
    {"events", &AppConfig::events},
    {"roompremiumlevelcount", &AppConfig::roompremiumlevelcount},
};

constexpr RemoteKey<int> integerKeys[] = {
    {"lobbyminlevel", &AppConfig::lobbyminlevel},   {"gpcodalevel", &AppConfig::gpcodalevel},
    {"fbcodalevel", &AppConfig::fbcodalevel},       {"refreshinterval", &AppConfig::refreshinterval},
    {"bonushour", &AppConfig::bonushour},           {"lastmessageid", &AppConfig::lastmessageid},
    {"inventorylimit", &AppConfig::inventorylimit}, {"freefriendlimit", &AppConfig::freefriendlimit},
    {"vipfriendlimit", &AppConfig::vipfriendlimit}, {"premiumpromogold", &AppConfig::premiumpromogold},
};

constexpr RemoteKey<bool> switchKeys[] = {
    {"lobbyvisible", &AppConfig::lobbyvisible},
    {"fbshopenable", &AppConfig::fbshopenable},
    {"gpshopenable", &AppConfig::gpshopenable},
};

// In lower case. Apart from the configuration, which a restart of the app's state empties.
QStringList& KnownGames() {
    // Created on first use, so AddGame works even when called while other static objects are still
    // being initialised.
    static QStringList games;
    return games;
}

// Expects the name in lower case, as KnownGames holds it: "abc" gives "roomabclevelcount".
QString LevelCountKey(const QString& game) {
    return "room" + game + "levelcount";
}

void ApplyJsonConfig(const QString& text, AppConfig& config) {
    if (text.isEmpty())
        return;
    const auto json = QJsonDocument::fromJson(text.toUtf8());
    // An object that lacks the key, or holds something other than a boolean there, turns
    // usegamever off. Empty text, or text that is not an object, leaves the field as it was.
    if (json.isObject())
        config.usegamever = json["usegamever"].toBool();
    else
        core::LogError() << "Ignoring \"jsonconfig\", which is not a JSON object";
}

} // namespace

AppConfig& App::Config() {
    static AppConfig config;
    return config;
}

void App::LoadConfig(platform::RemoteConfig* remote, const core::Trackable* owner, OnCallback onCallback,
                     OnFailed onFailed) {
    if (!remote) {
        core::LogError() << "Could not resolve all dependencies: no remote configuration";
        // Posted rather than called on the spot, so that the caller gets its answer after
        // LoadConfig has returned.
        core::Clock::Current().Post(owner, [onFailed] {
            core::Call(onFailed, "Unable to load app config, please check your network and try again",
                       noErrorCode);
        });
        return;
    }
    // Only the pointer is captured, so the remote configuration has to outlive the fetch.
    const auto onFetched = [remote, onCallback] {
        SetAppConfig(*remote);
        core::Call(onCallback);
    };
    const auto onFetchFailed = [onCallback](const platform::ServiceError& error) {
        core::Log() << "Task FetchConfigData faulted.";
        core::Log() << error.code << error.message;
        core::Log() << "fetching config failed, using default config";
        core::Call(onCallback);
    };
    remote->FetchAndActivate({owner, onFetched, onFetchFailed});
}

void App::AddGame(const QString& name) {
    // Names are compared and stored in lower case, so adding "Abc" after "abc" changes nothing.
    if (!KnownGames().contains(name.toLower()))
        KnownGames() << name.toLower();
}

void App::SetAppConfig(const platform::RemoteConfig& remote) {
    AppConfig& config = Config();
    for (const auto& [name, field] : textKeys)
        config.*field = remote.GetString(name);
    for (const auto& [name, field] : integerKeys)
        config.*field = static_cast<int>(remote.GetInt64(name));
    for (const auto& [name, field] : switchKeys)
        config.*field = remote.GetBool(name);
    // A game not registered by now gets no entry from this pass. Without one,
    // AppConfig::RoomLevelCount falls back to one room a level.
    for (const QString& game : KnownGames())
        config.roomlevelcounts[game] = remote.GetString(LevelCountKey(game));
    ApplyJsonConfig(remote.GetString("jsonconfig"), config);
    platform::Settings::DeleteKey("appconfig");
}

} // namespace app
