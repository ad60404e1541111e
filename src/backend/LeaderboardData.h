#pragma once

// What the app has read of the current half month's leaderboards: for each group the best players, and a
// "current" list that grows page by page, around the player or down from the top.

#include "app/model/Enums.h"
#include "app/util/Generic.h"
#include "platform/net/GameService.h"

#include <map>

namespace backend {

using platform::LeaderboardEntry;

struct LeaderboardDataItem {
    QString connectId;
    LeaderboardEntry entry;
    // The player's record, when there is one.
    std::optional<protocol::DatabaseObject> data;
};

using LeaderboardRows = std::vector<LeaderboardDataItem>;
// The whole list; null when the request failed or brought nothing.
using OnGetLeaderboardDataItems = std::function<void(const LeaderboardRows*)>;
using OnGetLeaderboardEntry = app::OnSuccess<std::optional<LeaderboardEntry>>;

class LeaderboardData : private core::Trackable {
public:
    using Group = app::EnumLeaderGroupId;

    // The stored setting that holds the player's QiuQiu rank as of the last reset.
    static constexpr char oldRankKey[] = "oldrank";

    // As in 2024-02-01-15 or 2024-02-16-29; it stays until the next reset.
    const QString& BoardIdString();
    void Reset();

    // The best `countTop`, or else `countBot` on either side of the player; loaded once.
    void GetOrInitData(Group group, int countTop, int countBot, OnGetLeaderboardDataItems callback);
    // For a player with no entry: the list from the top, which `forceRefresh` extends by a page.
    void GetDataTopCurrent(Group group, int count, bool forceRefresh, OnGetLeaderboardDataItems callback);
    // These extend the list around the player.
    void Prev(Group group, int count, OnGetLeaderboardDataItems callback);
    void Next(Group group, int count, OnGetLeaderboardDataItems callback);
    // -1 while the current list is empty.
    int GetFirstCurrentRank(Group group) const;
    int GetLastCurrentRank(Group group) const;

    void GetMyEntry(Group group, OnGetLeaderboardEntry callback);
    void GetRank(Group group, const QString& conId, OnGetLeaderboardEntry callback);
    void SetLeaderboardScore(qint64 score, Group group, app::OnSuccess<LeaderboardEntry> onSuccess,
                             app::OnFailed onFailed);

private:
    using Entries = platform::Leaderboards::Entries;

    // The rows of the positions from startIndex up to, but not including, lastIndex.
    struct List {
        LeaderboardRows rows;
        int startIndex = 0;
        int lastIndex = 0;
        bool loaded = false;
    };
    // Answers hold on to the cache that asked, so that one arriving after a reset cannot fill the next.
    struct Cache {
        std::map<Group, List> top;
        std::map<Group, List> current;
        std::map<QString, protocol::DatabaseObject> dataObjects;
        std::optional<LeaderboardEntry> myQiuQiuEntry;
        QString boardId;
    };
    enum class Origin { Top, Player };

    void LoadPage(Group group, List& list, Origin origin, int start, int count,
                  OnGetLeaderboardDataItems callback);
    static void GetDataObjects(std::shared_ptr<Cache> asker, const Entries& entries, app::OnCallback onDone);
    static void SetListItems(const Cache& asker, List& list, const Entries& entries, bool insert);

    std::shared_ptr<Cache> cache = std::make_shared<Cache>();
};

} // namespace backend
