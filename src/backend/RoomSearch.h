#pragma once

// Chooses the room for a quick seat: rooms with players first, then empty ones, then full ones. Asked again
// soon for the same game and level, it offers the next in that order.

#include "app/util/DateUtil.h"
#include "backend/RoomCatalogue.h"

namespace backend {

class RoomSearch {
public:
    // Passes over the room with the id `lastRoom`; null when the candidates are used up. The ranking is kept
    // for `delayFetch` seconds. Rooms played for golds are offered only to a player who is leaving one.
    app::RoomPtr Next(const RoomList& rooms, app::EnumGameType game, int level, const QString& lastRoom,
                      int delayFetch);

private:
    void Rank(const RoomList& rooms);

    RoomList searchResult;
    QDateTime lastFetchTime = app::DateUtil::MinDate();
    app::EnumGameType lastGame = app::EnumGameType::QiuQiu;
    int lastLevel = 0;
    bool lastPremium = false;
    int lastSelected = -1;
};

} // namespace backend
