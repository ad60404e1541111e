#pragma once

// Chooses the room for a quick seat: rooms with players first, then empty ones, then full ones. Asked again
// soon for the same game and level, it offers the next in that order.

#include "app/util/DateUtil.h"
#include "backend/RoomCatalogue.h"

namespace backend {

class RoomSearch {
public:
    // Null when the candidates are used up, when the one whose turn it is has the id `lastRoom`, or when a
    // room's count of players is not a number. The ranking is kept for `delayFetch` seconds, so that the
    // next search offers the room after the one refused.
    app::RoomPtr Next(const RoomList& rooms, app::EnumGameType game, int level, const QString& lastRoom,
                      int delayFetch);

private:
    // False, with no candidates, when a room of the game cannot be ranked.
    bool Rank(const RoomList& rooms);

    RoomList searchResult;
    QDateTime lastFetchTime = app::DateUtil::MinDate();
    app::EnumGameType lastGame = app::EnumGameType::QiuQiu;
    int lastLevel = 0;
    int lastSelected = -1;
};

} // namespace backend
