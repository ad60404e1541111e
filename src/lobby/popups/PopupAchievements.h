#pragma once

// The player's achievements, each at its first unclaimed step, with a button to claim a finished one.

#include "lobby/Lobby.h"
#include "table/popups/social/profile/AchievementList.h"

namespace lobby {

class PopupAchievements : public Popup, public Single<PopupAchievements> {
public:
    static constexpr auto Template = "lobby/popups/PopupAchievements.qml";

    explicit PopupAchievements(Node& node) : Popup(node) {}

    void Show();

private:
    void OnClosed() override;
    table::OnClaim OnClaimAchievement();
    void UpdateItem(const QString& acvId);

    Ref<table::AchievementList> achievementItems = Bind("scrollRect");
};

} // namespace lobby
