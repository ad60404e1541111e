/*
 * Decides whether a player's progress must be moved first, and makes the move. CheckIfNeedRecovery
 * uses the year kept in the device settings to choose between asking the account service and
 * loading the player's record. When a move is needed, the service's answer leaves a token in
 * Security::appToken, which RecoverAccount needs to fetch the old record. SaveObject then writes
 * that record onto the player's object, saves it and has the old account deleted.
 */
#include "backend/recovery/RecoveryUtil.h"

#include "backend/Failure.h"
#include "backend/Http.h"
#include "backend/PlayerStore.h"
#include "backend/Security.h"
#include "backend/recovery/LegacyRecord.h"
#include "core/Clock.h"
#include "platform/device/Settings.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace backend::RecoveryUtil {
namespace {

using app::OnCallback;
using app::OnFailed;
using platform::Settings;
using protocol::DatabaseObject;

const QString UnreadableRecord = "Unable to parse player data";

// The user id is part of the key, so players who share a device each have a year of their own.
QString LastYearKey() {
    return "lastLoginY_" + PIO::client->ConnectUserId();
}

int CurrentYear() {
    return core::UtcNow().date().year();
}

// A reply that is no JSON object, an empty one included, counts as a failure and not as "no
// account". The token is stored before onNeedRecovery runs, because the requests of the move
// depend on it.
void AskForLegacyAccount(OnCallback onNone, OnCallback onNeedRecovery, OnFailed onFailed) {
    const auto onReply = [=](const QString& reply) {
        const QJsonDocument json = QJsonDocument::fromJson(reply.toUtf8());
        if (!json.isObject())
            return Fail(onFailed, "Unable to connect to api server");
        if (json["recover"].toInt() != 1)
            return core::Call(onNone);
        core::Log() << "Recovery needed";
        Security::appToken = json["accessToken"].toString();
        core::Call(onNeedRecovery);
    };
    // The id is encoded because it forms one part of the path: "a/b" goes out as "a%2Fb".
    const QString url =
        Security::BaseUrl() + "/player/exists/" + QUrl::toPercentEncoding(PIO::client->ConnectUserId());
    Http::RestfulAsync(EnumHttp::Get, url, Security::HeaderKey(), {}, PIO::Session()->Guard(onReply));
}

void CallLegacyAccount(EnumHttp verb, Http::OnText onReply) {
    Http::RestfulAsync(verb, Security::BaseUrl() + "/player", {}, Security::appToken,
                       PIO::Session()->Guard(onReply));
}

// The old account is deleted only after a successful save, so a failed load, parse or save leaves
// it there for another try.
void SaveObject(const QString& legacy, OnCallback onRecovered, OnFailed onFailed) {
    // The move counts once it is saved, whatever becomes of the delete.
    const auto deleteAccount = [onRecovered](const std::vector<DatabaseObject>&) {
        CallLegacyAccount(EnumHttp::Delete, [onRecovered](const QString&) { core::Call(onRecovered); });
    };
    const auto onLoaded = [=](DatabaseObject player) {
        if (!LegacyRecord::ParseToObject(legacy, player))
            return Fail(onFailed, UnreadableRecord);
        PIO::client->GetDatabase().SaveChanges({player}, {.fullOverwrite = true},
                                               {PIO::Session(), deleteAccount, FailWithMessage(onFailed)});
    };
    PIO::client->GetDatabase().LoadOrCreate(protocol::table::PlayerObjects, PIO::client->ConnectUserId(),
                                            {PIO::Session(), onLoaded, FailWithMessage(onFailed)});
}

} // namespace

void CheckIfNeedRecovery(OnCallback onContinue, OnCallback onNeedRecovery, OnFailed onFailed) {
    // Cleared first, so that a token from an earlier check does not carry over into this one.
    Security::appToken.clear();
    if (!RequireClient(onFailed))
        return;
    // With the year deleted, the comparison below leads to the account service again.
    if (PIO::recovery)
        Settings::DeleteKey(LastYearKey());
    // A year of 2023 kept on the device asks again from 1 January 2024, counted in UTC.
    if (Settings::GetInt(LastYearKey()) != CurrentYear()) {
        const auto onNone = [onContinue] {
            core::Log() << "Continue ...";
            core::Call(onContinue);
        };
        return AskForLegacyAccount(onNone, onNeedRecovery, onFailed);
    }

    // The result is kept in PIO::firstLoadObject even when it is empty. With no record, the
    // service's "no account" is a failure, whereas in the branch above it lets the player go on.
    const auto onLoaded = [=](const std::optional<DatabaseObject>& player) {
        PIO::firstLoadObject = player;
        if (player)
            core::Call(onContinue);
        else
            AskForLegacyAccount(
                [onFailed] {
                    core::Log() << " object not exists, force to recovery ";
                    Fail(onFailed, "Unable to authenticate");
                },
                onNeedRecovery, onFailed);
    };
    PlayerStore::LoadPlayerObject(PIO::client->ConnectUserId(), onLoaded, [onFailed](const QString&, int) {
        Fail(onFailed, "Unable to load player data");
    });
}

// Neither the check nor the move writes the year, so the service is asked at each check until this
// has been called.
void RememberSignIn() {
    Settings::SetInt(LastYearKey(), CurrentYear());
}

void RecoverAccount(OnCallback onRecovered, OnFailed onFailed) {
    CallLegacyAccount(EnumHttp::Get, [=](const QString& legacy) {
        // The client is checked after the reply, just before SaveObject uses it, as it may have
        // changed during the wait.
        if (legacy.isEmpty())
            Fail(onFailed, "Unable to get player data");
        else if (RequireClient(onFailed))
            SaveObject(legacy, onRecovered, onFailed);
    });
}

} // namespace backend::RecoveryUtil
