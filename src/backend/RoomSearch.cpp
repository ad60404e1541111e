#include "backend/RoomSearch.h"

#include "app/model/GameFacts.h"
#include "core/Clock.h"

namespace backend {
namespace {

using namespace app;

enum Band { Negative = 1000, Full = 2000, Empty = 3000, PartlyFilled = 4000 };

Band BandOf(const Room& room, int capacity) {
    const int online = room.online.toInt();
    return online < 0 ? Negative : online == 0 ? Empty : online < capacity ? PartlyFilled : Full;
}

} // namespace

RoomPtr RoomSearch::Next(const RoomList& rooms, EnumGameType game, int level, const QString& lastRoom,
                         int delayFetch) {
    const QDateTime now = core::UtcNow();
    const auto left = std::ranges::find(rooms, lastRoom, &Room::roomid);
    const bool premium = left != rooms.end() && (*left)->IsPremiumRoom();
    if (searchResult.empty() || game != lastGame || level != lastLevel || premium != lastPremium ||
        now >= lastFetchTime.addSecs(delayFetch)) {
        lastGame = game;
        lastLevel = level;
        lastPremium = premium;
        lastFetchTime = now;
        lastSelected = 0;
        Rank(rooms);
    } else {
        ++lastSelected;
    }
    // The room being left has a player in it, so it usually ranks first.
    if (lastSelected < std::ssize(searchResult) && searchResult[lastSelected]->roomid == lastRoom)
        ++lastSelected;
    if (lastSelected >= std::ssize(searchResult)) {
        lastSelected = 0;
        return nullptr;
    }
    return searchResult[lastSelected];
}

void RoomSearch::Rank(const RoomList& rooms) {
    searchResult = rooms;
    std::erase_if(searchResult, [this](const RoomPtr& room) {
        return room->level != lastLevel || room->IsPremiumRoom() != lastPremium;
    });
    std::ranges::stable_sort(searchResult, {}, &Room::roomid);
    const GameFacts* facts = Games::Of(lastGame);
    const int capacity = facts ? facts->capacity : GameFacts{}.capacity;
    std::map<Band, int> counters;
    for (const RoomPtr& room : searchResult) {
        const Band band = BandOf(*room, capacity);
        room->sort = band + counters[band]++;
    }
    std::ranges::stable_sort(searchResult, std::greater(), &Room::sort);
}

} // namespace backend
