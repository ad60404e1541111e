/*
 * Takes a player from a chosen game and level to a table. FindMeRoom calls GetMeRoom, which
 * refreshes the catalogue when the game's list is old, lets the search pick a room and passes it
 * to JoinRoom. If no room is found, a dialog offers the levels below and above, and either choice
 * runs FindMeRoom again from there.
 */
#include "backend/StaticObject.h"

#include "app/config/App.h"
#include "app/ui/loading/SingletonLoading.h"
#include "app/ui/popups/PopupManager.h"
#include "app/util/Util.h"
#include "backend/Failure.h"
#include "backend/TableJoin.h"
#include "core/Clock.h"

namespace backend {

using namespace app;

void StaticObject::FindMeRoom(EnumGameType game, int targetLevel, const QString& lastRoom, int delayFetch) {
    // A neighbouring level that EnumLevel does not know gives an empty choice, so the dialog
    // cannot lead outside the range.
    const auto offerLevel = [=](const QString& key, int stat) -> PopupDialog::Choice {
        if (!EnumFromInt<EnumLevel>(targetLevel + stat))
            return {};
        return {SingletonLanguange::Get(key),
                [=] { NaikTurunLevel(stat, game, targetLevel, lastRoom, delayFetch); }};
    };
    const auto onFailed = [=](const QString&, int) {
        PopupManager::EPopupDialog().GenericDialog(
            "Alert053", "Information", {}, offerLevel("TURUNLEVEL", -1),
            {SingletonLanguange::Get("Generic006"), {}}, offerLevel("NAIKLEVEL", 1));
    };
    GetMeRoom(game, targetLevel, onFailed, lastRoom, delayFetch);
}

void StaticObject::GetMeRoom(EnumGameType game, int targetLevel, OnFailed onFailed, const QString& lastRoom,
                             int delayFetch) {
    // Loading stops before onFailed runs, since FindMeRoom's handler opens a dialog.
    const auto fail = [onFailed] {
        SingletonLoading::Get().StopLoading(true);
        Fail(onFailed);
    };
    const auto searchRoom = [=] {
        if (const RoomPtr room = search.Next(GetBaseRoom(game), game, targetLevel, lastRoom, delayFetch))
            JoinRoom(room, true);
        else
            fail();
    };
    const auto onRefreshed = [=] {
        // Noted only on success, so a failed fetch is tried again by the next search.
        lastRefresh[game] = core::UtcNow();
        SetHasLoading(game, true);
        searchRoom();
    };
    SingletonLoading::Get().LoadEvent("searching room", [=] {
        if (NeedsRefresh(game))
            PIO::Catalogue().UpdateRoomList(game, onRefreshed, [fail](const QString&, int) { fail(); });
        else
            searchRoom();
    });
}

void StaticObject::NaikTurunLevel(int stat, EnumGameType game, int targetLevel, const QString& lastRoom,
                                  int delayFetch) {
    // Only the sign counts: -3 from level 4 leads to level 3, and 0 does nothing.
    if (stat != 0)
        FindMeRoom(game, targetLevel + (stat < 0 ? -1 : 1), lastRoom, delayFetch);
}

bool StaticObject::NeedsRefresh(EnumGameType game) {
    const auto last = lastRefresh.find(game);
    // With refreshinterval at 5, a list fetched at 12:00 serves until just before 12:05.
    return !HasLoading(game) || last == lastRefresh.end() ||
           core::UtcNow() >= last->second.addDuration(std::chrono::minutes(App::Config().refreshinterval));
}

void StaticObject::JoinRoom(RoomPtr room, bool joinSearch) {
    const std::optional<EnumScene> scene =
        TableJoin::TargetScene(room->GameType(), Util::GetEnumValue<EnumRoomStatus>(room->status));
    // Checked before anything is reset, so an unavailable game leaves the connections and the
    // current room as they were.
    if (!scene || !SceneManager().Has(EnumName(*scene))) {
        SingletonLoading::Get().StopLoading(true);
        return PopupManager::EPopupDialog().OKDialog("GameUnavailable", "Information");
    }
    PIO::ResetConnection(true, true, true);
    PIO::currentRoom = room;
    PIO::LevelLast = room->level;
    joinFromMenu = joinSearch;
    SingletonLoading::Get().LoadScene(*scene, {});
}

RoomList& StaticObject::GetBaseRoom(EnumGameType game) {
    return PIO::Catalogue().GetBaseRoom(game);
}

// Clearing the mark makes the next search fetch the list, however recent lastRefresh is.
void StaticObject::SetHasLoading(EnumGameType game, bool value) {
    if (value)
        refreshed.insert(game);
    else
        refreshed.erase(game);
}

void StaticObject::Reset() {
    refreshed.clear();
    lastRefresh.clear();
    // A new search holds no ranking, so its first call must rank the rooms afresh.
    search = {};
    joinFromMenu = LastShowLobby = false;
}

} // namespace backend
