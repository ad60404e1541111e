/*
 * Ranks the rooms of one level once, then steps through that ranking on later calls. Next decides
 * whether the kept ranking still holds, and Rank rebuilds it from the game and level that Next has
 * just stored, so those must be set first.
 */
#include "backend/RoomSearch.h"

#include "app/model/GameFacts.h"
#include "core/Clock.h"
#include "core/Log.h"

namespace backend {
namespace {

using namespace app;

enum Band { Negative = 1000, Full = 2000, Empty = 3000, PartlyFilled = 4000 };

Band BandOf(int online, int capacity) {
    return online < 0 ? Negative : online == 0 ? Empty : online < capacity ? PartlyFilled : Full;
}

} // namespace

RoomPtr RoomSearch::Next(const RoomList& rooms, EnumGameType game, int level, const QString& lastRoom,
                         int delayFetch) {
    const QDateTime now = core::UtcNow();
    // An empty ranking counts as none, so a failed one is tried again at once.
    if (searchResult.empty() || game != lastGame || level != lastLevel ||
        now > lastFetchTime.addSecs(delayFetch)) {
        lastGame = game;
        lastLevel = level;
        lastFetchTime = now;
        lastSelected = 0;
        if (!Rank(rooms))
            return nullptr;
    } else {
        ++lastSelected;
    }
    if (searchResult.empty())
        return nullptr;
    if (lastSelected >= std::ssize(searchResult)) {
        lastSelected = 0;
        return nullptr;
    }
    const RoomPtr& candidate = searchResult[lastSelected];
    return !lastRoom.isEmpty() && candidate->roomid == lastRoom ? nullptr : candidate;
}

bool RoomSearch::Rank(const RoomList& rooms) {
    RoomList ordered = rooms;
    // Ids compare as text, so "10" comes before "9".
    std::ranges::stable_sort(ordered, [](const RoomPtr& left, const RoomPtr& right) {
        return std::tie(left->level, left->roomid) < std::tie(right->level, right->roomid);
    });
    const GameFacts* facts = Games::Of(lastGame);
    const int capacity = facts ? facts->capacity : GameFacts{}.capacity;
    std::map<Band, int> counters;
    searchResult.clear();
    for (const RoomPtr& room : ordered) {
        room->sort = 0;
        bool counted = false;
        // The check precedes the level filter: one unreadable count on any level, empty or beyond
        // 16 bits, voids the whole ranking.
        const int online = room->online.toShort(&counted);
        if (!counted) {
            core::LogError() << "Room" << room->roomid << "gives no count of players:" << room->online;
            searchResult.clear();
            return false;
        }
        if (room->level != lastLevel)
            continue;
        const Band band = BandOf(online, capacity);
        // The third partly filled room gets 4002 and the first empty one 3000; sorted downwards,
        // the later id leads within a band.
        room->sort = band + counters[band]++;
        searchResult.push_back(room);
    }
    std::ranges::stable_sort(searchResult, std::greater(), &Room::sort);
    return true;
}

} // namespace backend
