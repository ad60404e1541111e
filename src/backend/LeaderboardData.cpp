/*
 * Loads pages of leaderboard entries, joins them with player records and keeps both in a shared
 * cache until Reset. GetOrInitData, GetDataTopCurrent, Prev and Next choose a range of positions
 * and leave the rest to LoadPage, which fetches the entries, has GetDataObjects load the records
 * not yet held, and lets SetListItems merge the rows. A pending page or rank request holds the
 * cache it started with. Requests use the board id from BoardIdString, which stays fixed between
 * resets.
 */
#include "backend/LeaderboardData.h"

#include "backend/Failure.h"
#include "core/Clock.h"
#include "platform/device/Settings.h"

namespace backend {
namespace {

using app::EnumName;
using platform::ServiceError;
using platform::Settings;

constexpr int LastDayOfFirstHalf = 15;

} // namespace

// Built from the UTC date on first use and then kept, so pages loaded before and after a half
// month's end still come from one board. Day 15 gives 01-15; day 16 of a 30-day month gives 16-30.
const QString& LeaderboardData::BoardIdString() {
    if (cache->boardId.isEmpty()) {
        const QDate today = core::UtcNow().date();
        cache->boardId = today.toString("yyyy-MM-") + (today.day() <= LastDayOfFirstHalf
                                                           ? QString("01-15")
                                                           : "16-" + QString::number(today.daysInMonth()));
    }
    return cache->boardId;
}

// The rank is saved before the cache goes; with no entry cached, the stored rank stays as it was.
// A new Cache replaces the old one instead of clearing it, because pending requests still refer to
// lists inside the old one.
void LeaderboardData::Reset() {
    if (cache->myQiuQiuEntry)
        Settings::SetInt(oldRankKey, static_cast<int>(cache->myQiuQiuEntry->rank));
    cache = std::make_shared<Cache>();
}

// Around the player, positions are relative to the player: a countBot of 10 asks for 20 entries
// from -10, that is -10 to 9.
void LeaderboardData::GetOrInitData(Group group, int countTop, int countBot,
                                    OnGetLeaderboardDataItems callback) {
    if (countTop <= 0 && countBot <= 0)
        return;
    List& list = (countTop > 0 ? cache->top : cache->current)[group];
    if (list.loaded)
        core::Call(callback, &list.rows);
    else if (countTop > 0)
        LoadPage(group, list, Origin::Top, 0, countTop, callback);
    else
        LoadPage(group, list, Origin::Player, -countBot, 2 * countBot, callback);
}

// Each page starts at lastIndex: with a count of 25 the first call loads from 0, and a forced
// refresh then loads from 25.
void LeaderboardData::GetDataTopCurrent(Group group, int count, bool forceRefresh,
                                        OnGetLeaderboardDataItems callback) {
    List& list = cache->current[group];
    if (list.loaded && !forceRefresh)
        core::Call(callback, &list.rows);
    else
        LoadPage(group, list, Origin::Top, list.lastIndex, count, callback);
}

void LeaderboardData::Prev(Group group, int count, OnGetLeaderboardDataItems callback) {
    List& list = cache->current[group];
    LoadPage(group, list, Origin::Player, list.startIndex - count, count, callback);
}

void LeaderboardData::Next(Group group, int count, OnGetLeaderboardDataItems callback) {
    List& list = cache->current[group];
    LoadPage(group, list, Origin::Player, list.lastIndex, count, callback);
}

void LeaderboardData::LoadPage(Group group, List& list, Origin origin, int start, int count,
                               OnGetLeaderboardDataItems callback) {
    const auto onError = [group, callback](const ServiceError& error) {
        core::LogError() << "Unable to load leaderboad entries" << EnumName(group) << error.message;
        core::Call(callback, nullptr);
    };
    if (!PIO::client)
        return onError({});
    // The list is a reference into the cache, so asker has to keep that cache alive until the
    // answer has been merged, even when Reset has replaced it.
    const auto onPage = [asker = cache, &list, start, count, callback](const Entries& entries) {
        // Taken before startIndex is lowered, since the comparison would otherwise always be
        // false.
        const bool above = start < list.startIndex;
        // The range grows by the requested count, not by the entries received, and also for an
        // empty page, which thus counts as loaded.
        list.startIndex = std::min(list.startIndex, start);
        list.lastIndex = std::max(list.lastIndex, start + count);
        list.loaded = true;
        if (entries.empty())
            return core::Call(callback, nullptr);
        GetDataObjects(asker, entries, [asker, &list, entries, above, callback] {
            SetListItems(*asker, list, entries, above);
            core::Call(callback, &list.rows);
        });
    };
    platform::Leaderboards& service = PIO::client->GetLeaderboards();
    if (origin == Origin::Top)
        service.GetTop(EnumName(group), BoardIdString(), start, count, {}, {this, onPage, onError});
    else
        service.GetNeighbourhood(EnumName(group), BoardIdString(), start, count, {this, onPage, onError});
}

// Asks only for records the cache lacks. onDone also runs after a failed load, so the page still
// appears, with rows that have no data.
void LeaderboardData::GetDataObjects(std::shared_ptr<Cache> asker, const Entries& entries,
                                     app::OnCallback onDone) {
    QStringList missing;
    for (const LeaderboardEntry& entry : entries)
        if (!asker->dataObjects.contains(entry.connectUserId))
            missing.append(entry.connectUserId);
    if (missing.isEmpty())
        return onDone();
    const auto onLoaded = [asker, onDone](const std::vector<protocol::DatabaseObject>& records) {
        for (const auto& record : records)
            asker->dataObjects[record.Key()] = record;
        onDone();
    };
    const auto onError = [onDone](const ServiceError& error) {
        core::LogError() << "Unable to load objects " + error.message;
        onDone();
    };
    if (RequireClient([onDone](const QString&, int) { onDone(); }))
        PIO::client->GetDatabase().LoadKeys(protocol::table::PlayerObjects, missing,
                                            {PIO::Session(), onLoaded, onError});
}

// Rows already in the list stay where they are: with A and B listed, a page of B and C adds just
// C. The page keeps its own order, whether it goes in front or at the end.
void LeaderboardData::SetListItems(const Cache& asker, List& list, const Entries& entries, bool insert) {
    LeaderboardRows added;
    for (const LeaderboardEntry& entry : entries) {
        // Pages overlap when two loads cross, or when ranks have moved in between.
        if (std::ranges::count(list.rows, entry.connectUserId, &LeaderboardDataItem::connectId) > 0)
            continue;
        added.push_back({.connectId = entry.connectUserId, .entry = entry});
        if (const auto record = asker.dataObjects.find(entry.connectUserId);
            record != asker.dataObjects.end())
            added.back().data = record->second;
    }
    list.rows.insert(insert ? list.rows.begin() : list.rows.end(), added.begin(), added.end());
}

int LeaderboardData::GetFirstCurrentRank(Group group) const {
    const LeaderboardRows& rows = cache->current[group].rows;
    return rows.empty() ? -1 : static_cast<int>(rows.front().entry.rank);
}

int LeaderboardData::GetLastCurrentRank(Group group) const {
    const LeaderboardRows& rows = cache->current[group].rows;
    return rows.empty() ? -1 : static_cast<int>(rows.back().entry.rank);
}

void LeaderboardData::GetMyEntry(Group group, OnGetLeaderboardEntry callback) {
    if (group == Group::qiuqiu && cache->myQiuQiuEntry)
        core::Call(callback, std::optional(cache->myQiuQiuEntry));
    else
        GetRank(group, PIO::client ? PIO::client->ConnectUserId() : QString(), callback);
}

void LeaderboardData::GetRank(Group group, const QString& conId, OnGetLeaderboardEntry callback) {
    const auto onError = [callback](const ServiceError& error) {
        core::Log() << error.message;
        core::Call(callback, std::nullopt);
    };
    if (!PIO::client)
        return onError({});
    const bool mine = group == Group::qiuqiu && conId == PIO::client->ConnectUserId();
    const auto onEntries = [asker = cache, conId, mine, callback](const Entries& entries) {
        // The reply is searched by id, so an entry of another player is never taken for the one
        // asked for.
        const auto found = std::ranges::find(entries, conId, &LeaderboardEntry::connectUserId);
        const auto entry = found == entries.end() ? std::nullopt : std::optional(*found);
        // The player's own QiuQiu entry is kept for GetMyEntry and for Reset, which stores its
        // rank. With no entry on this board, the rank stored earlier is deleted.
        if (mine && entry)
            asker->myQiuQiuEntry = entry;
        else if (mine)
            Settings::DeleteKey(oldRankKey);
        core::Call(callback, entry);
    };
    PIO::client->GetLeaderboards().GetTop(EnumName(group), BoardIdString(), 0, 1, {conId},
                                          {this, onEntries, onError});
}

void LeaderboardData::SetLeaderboardScore(qint64 score, Group group,
                                          app::OnSuccess<LeaderboardEntry> onSuccess,
                                          app::OnFailed onFailed) {
    if (RequireClient(onFailed))
        PIO::client->GetLeaderboards().Set(EnumName(group), BoardIdString(), score,
                                           {this, onSuccess, FailWithMessage(onFailed)});
}

} // namespace backend
