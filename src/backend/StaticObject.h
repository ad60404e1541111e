#pragma once

// The way from a menu to a table: quick seat, and loading the scene of a chosen room.

#include "backend/RoomSearch.h"

#include <set>

namespace backend {

class StaticObject {
public:
    static constexpr int defaultDelayFetch = 60;

    // Quick seat. `lastRoom` is not offered again. With no room to be had it offers another level.
    static void FindMeRoom(app::EnumGameType game, int targetLevel, const QString& lastRoom = {},
                           int delayFetch = defaultDelayFetch);
    // The same with the caller's own handling of that failure.
    static void GetMeRoom(app::EnumGameType game, int targetLevel, app::OnFailed onFailed,
                          const QString& lastRoom = {}, int delayFetch = defaultDelayFetch);
    // Quick seat one level below `targetLevel` for a negative `stat`, one above it for a positive one, and
    // nothing for 0: what the offer of another level runs.
    static void NaikTurunLevel(int stat, app::EnumGameType game, int targetLevel, const QString& lastRoom,
                               int delayFetch);
    // Makes the room current and loads its table scene. A game that has no scene gives a dialog instead.
    static void JoinRoom(app::RoomPtr room, bool joinSearch = false);

    static RoomList& GetBaseRoom(app::EnumGameType game);

    // Whether the game's room list was refreshed since the menu last opened.
    static bool HasLoading(app::EnumGameType game) { return refreshed.contains(game); }
    static void SetHasLoading(app::EnumGameType game, bool value);
    static void ResetHasLoading() { refreshed.clear(); }

    // Forgets every search and choice.
    static void Reset();

    // The current room was picked by quick seat.
    static inline bool joinFromMenu = false;
    // The QiuQiu room list was the lobby shown last.
    static inline bool LastShowLobby = false;

private:
    static bool NeedsRefresh(app::EnumGameType game);

    static inline std::set<app::EnumGameType> refreshed;
    static inline std::map<app::EnumGameType, QDateTime> lastRefresh;
    static inline RoomSearch search;
};

} // namespace backend
