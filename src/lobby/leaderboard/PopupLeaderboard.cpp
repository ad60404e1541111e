/*
 * Shows ranked boards by game and group, with paging up and down. Choosing a top tab chooses a
 * game's first board, which leads to LoadBoard; that asks for the player's own entry, and the
 * answer decides which rows are fetched. Ranked players see the best few above their own
 * neighbourhood, others the list from the top. Answers arrive later through callbacks guarded by
 * `answers`, so a change of board or closing drops those still outstanding.
 */
#include "lobby/leaderboard/PopupLeaderboard.h"

#include <QLocale>

#include <ranges>

namespace lobby {

namespace {

constexpr int BestCount = 3;
constexpr int NeighbourCount = 5;
constexpr int PageSize = 10;
constexpr int LastDayOfFirstHalf = 15;

bool IsOwn(const backend::LeaderboardDataItem& item) {
    return User::Instance && item.connectId == User::Instance->connectId;
}

// Also when the first tab is the one that is on.
void ChooseFirst(CustomToggleGroup& group) {
    // With every toggle off, SetOn is a real change even for the tab that was on, and so OnChange
    // starts the load.
    group.SetAllTogglesOff();
    group.Toggles().front()->SetOn(true);
}

} // namespace

void PopupLeaderboard::OnCreated() {
    // A game's tabs stand in the order of its groups.
    const auto bindBoards = [this](CustomToggleGroup& tabs, EnumLeaderGroupId first) {
        tabs.Init();
        tabs.OnChange.Set(this, [this, &tabs, first](Toggle&) {
            // The tab's index is added to the game's first group, so index 1 on the baccarat tabs
            // gives the group one after baccarat. The enum values have to follow the order of the
            // tabs.
            LoadBoard(EnumLeaderGroupId(ToInt(first) + tabs.ActiveIndex()));
        });
    };
    bindBoards(*toggleGroupQiuQiu, EnumLeaderGroupId::qiuqiu);
    bindBoards(*toggleGroupBaccarat, EnumLeaderGroupId::baccarat);
    toggleGroupTop->Init();
    toggleGroupTop->OnChange.Set(this, [this](Toggle&) { TabTopChange(); });
    OnClick(btnUp, [this] { OnUpClick(); });
    OnClick(btnDown, [this] { OnDownClick(); });
}

void PopupLeaderboard::Show() {
    if (IsShowing())
        return;
    Open();
    SetPeriod();
    ChooseFirst(*toggleGroupTop);
}

void PopupLeaderboard::OnClosed() {
    answers.DropAll();
    rows.ResetAll();
}

void PopupLeaderboard::SetPeriod() {
    const QDate today = core::UtcNow().date();
    const bool firstHalf = today.day() <= LastDayOfFirstHalf;
    // On 10 February the period is 1-15; on the 20th of a 28-day February it is 16-28. Day and end
    // are both taken in UTC, so the countdown runs to 23:59:59 UTC of the last day.
    const int first = firstHalf ? 1 : LastDayOfFirstHalf + 1;
    const int last = firstHalf ? LastDayOfFirstHalf : today.daysInMonth();
    periode->SetText(Format("PERIOD {0} {1}-{2}", QLocale().toString(today, "yyyy MMMM"), first, last));
    const QDateTime end({today.year(), today.month(), last}, {23, 59, 59}, Qt::UTC);
    timerCountdown->StartCountDown(end, {.donetext = "EXPIRED", .showTimes = true});
}

void PopupLeaderboard::TabTopChange() {
    infoPanel->SetActive(toggleInfo->IsOn());
    boardPanels->SetActive(!toggleInfo->IsOn());
    if (toggleInfo->IsOn())
        return;
    toggleGroupQiuQiu->SetActive(toggleQiuQiu->IsOn());
    toggleGroupBaccarat->SetActive(!toggleQiuQiu->IsOn());
    ChooseFirst(toggleQiuQiu->IsOn() ? *toggleGroupQiuQiu : *toggleGroupBaccarat);
}

void PopupLeaderboard::LoadBoard(EnumLeaderGroupId group) {
    currentGroupId = group;
    // Outstanding answers go first: one for the previous board would otherwise add its rows to the
    // new list.
    answers.DropAll();
    rows.ResetAll();
    scrollCurrent->ScrollToTop();
    topSection->SetActive(false);
    SetLoading(true);
    const auto onEntry = [this](const std::optional<backend::LeaderboardEntry>& entry) {
        UpdateContent(entry.has_value());
    };
    PIO::Leaderboards().GetMyEntry(group, answers.Guard(Guard(onEntry)));
}

void PopupLeaderboard::UpdateContent(bool hasEntry) {
    ranked = hasEntry;
    topSection->SetActive(ranked);
    backend::LeaderboardData& ld = PIO::Leaderboards();
    const auto fill = ListAnswer([this](const Rows& items) { Append(items, 0); });
    // An unranked player has no neighbourhood, so the list starts with the first page. The 0 given
    // to Append lets every rank from 1 upwards through.
    if (!ranked)
        return ld.GetDataTopCurrent(currentGroupId, PageSize, false, fill);

    const auto onBest = [this](const Rows* best) {
        for (const auto& item : best ? *best : Rows())
            AddRow(*topSection, item, Highlight::Best);
    };
    // This request fills only the top section and leaves the loading state alone; the one for the
    // neighbours ends it through ListAnswer.
    ld.GetOrInitData(currentGroupId, BestCount, 0, answers.Guard(Guard(onBest)));
    ld.GetOrInitData(currentGroupId, 0, NeighbourCount, fill);
}

void PopupLeaderboard::OnUpClick() {
    backend::LeaderboardData& ld = PIO::Leaderboards();
    // The first rank is noted before the request, while it still describes the rows on show. With
    // 21 noted, an answer holding 15 to 24 adds only 15 to 20; going backwards, 20 is put on top
    // first and 15 last, which keeps them in order.
    const auto prepend = [this, firstRank = ld.GetFirstCurrentRank(currentGroupId)](const Rows& items) {
        for (const auto& item : items | std::views::reverse)
            if (std::cmp_less(item.entry.rank, firstRank))
                AddRow(*scrollCurrent->content, item, Highlight::None).node.SetAsFirstSibling();
    };
    // An unranked list already begins at the top, so there is nothing above to fetch.
    if (!ranked)
        return;
    SetLoading(true);
    ld.Prev(currentGroupId, PageSize, ListAnswer(prepend));
}

void PopupLeaderboard::OnDownClick() {
    backend::LeaderboardData& ld = PIO::Leaderboards();
    // The last rank is noted before the request too: if it is 10, a repeated row 10 is skipped and
    // 11 is added.
    const auto append = ListAnswer([this, lastRank = ld.GetLastCurrentRank(currentGroupId)](
                                       const Rows& items) { Append(items, lastRank); });
    SetLoading(true);
    if (ranked)
        ld.Next(currentGroupId, PageSize, append);
    else
        ld.GetDataTopCurrent(currentGroupId, PageSize, true, append);
}

// Wraps a list callback so that loading ends even when the answer is null; in that case no rows
// are placed.
backend::OnGetLeaderboardDataItems PopupLeaderboard::ListAnswer(std::function<void(const Rows&)> place) {
    return answers.Guard(Guard([this, place](const Rows* items) {
        if (items)
            place(*items);
        SetLoading(false);
    }));
}

void PopupLeaderboard::Append(const Rows& items, int afterRank) {
    for (const auto& item : items) {
        if (std::cmp_less_equal(item.entry.rank, afterRank))
            continue;
        // For a ranked player the best stand in the top section, so only an unranked one gets them
        // marked in the list. The player's own row takes precedence over that mark.
        const bool best = !ranked && item.entry.rank <= BestCount;
        AddRow(*scrollCurrent->content, item,
               IsOwn(item) ? Highlight::Own
               : best      ? Highlight::Best
                           : Highlight::None);
    }
}

RowRankItem& PopupLeaderboard::AddRow(Node& holder, const backend::LeaderboardDataItem& item,
                                      Highlight highlight) {
    // Rows come from the pool that LoadBoard and OnClosed reset, so a reused one needs its
    // contents set and has to be made active again.
    RowRankItem& row = rows.GetPooledItem(holder);
    row.SetItem(currentGroupId, item, highlight);
    row.SetActive(true);
    return row;
}

void PopupLeaderboard::SetLoading(bool isLoading) {
    // Both buttons stay off until the answer has come, or a second click could ask for a page
    // before the first is placed.
    btnUp->SetInteractable(!isLoading);
    btnDown->SetInteractable(!isLoading);
    toggleGroupTop->SetInteractable(!isLoading);
    toggleGroupQiuQiu->SetInteractable(!isLoading);
    loadingProgress->SetActive(isLoading);
}

} // namespace lobby
