/*
 * Shows a loading circle until the player's leaderboard entry arrives, then the rank and, if it
 * differs from the stored one, a bouncing arrow. InitRank can be called repeatedly, as it drops
 * the earlier request and resets the visuals first.
 */
#include "lobby/profile/ProfileRank.h"

#include "lobby/leaderboard/PopupLeaderboard.h"

namespace lobby {

void ProfileRank::OnCreated() {
    onClick.Set(this, [] { PopupManager::Get<PopupLeaderboard>().Show(); });
    ShowLoading();
}

void ProfileRank::InitRank() {
    ShowLoading();
    request.DropAll();
    if (!User::Instance)
        return ShowEntry({});
    PIO::Leaderboards().GetMyEntry(EnumLeaderGroupId::qiuqiu,
                                   request.Guard(Guard([this](const auto& entry) { ShowEntry(entry); })));
}

void ProfileRank::ShowLoading() {
    // The bounces loop forever, so they must end before the reset; otherwise they would go on
    // moving the parts.
    KillOwnTweens();
    for (Node* part : {upperArrow.Get(), bottomArrow.Get(), &textRank->node}) {
        part->SetActive(false);
        part->SetLocalPosition({});
        part->SetScale(1);
    }
    loadingCircle->SetActive(true);
    SetInteractable(false);
}

void ProfileRank::ShowEntry(const std::optional<backend::LeaderboardEntry>& entry) {
    constexpr double bouncePixels = 8;
    loadingCircle->SetActive(false);
    textRank->SetText(entry ? "#" + ToText(entry->rank) : "-");
    textRank->SetActive(true);
    SetInteractable(entry.has_value());

    const int old = Settings::GetInt(backend::LeaderboardData::oldRankKey);
    if (!entry || old <= 0)
        return;
    // A smaller number is a better place: from 12 to 9 the upper arrow shows, from 9 to 12 the
    // bottom one, and an equal rank shows none.
    if (std::cmp_less(entry->rank, old))
        Bounce(*upperArrow, bouncePixels);
    else if (std::cmp_greater(entry->rank, old))
        Bounce(*bottomArrow, -bouncePixels);
}

void ProfileRank::Bounce(Node& arrow, double pixelsUp) {
    constexpr double legSeconds = 0.5;
    constexpr double rankScale = 1.2;
    arrow.SetActive(true);
    Animate(arrow).LocalMove(Vec(0, pixelsUp), legSeconds).SetLoops(Forever, Loop::Yoyo);
    Animate(textRank).Scale(rankScale, legSeconds).SetLoops(Forever, Loop::Yoyo);
}

} // namespace lobby
