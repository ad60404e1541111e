/*
 * Fills a pooled row from one player record, fetches the leaderboard rank separately, and hands
 * the same record to the profile window on a tap.
 */
#include "table/popups/social/room/RowProfile.h"

#include "app/model/Levels.h"
#include "app/ui/SpritePooler.h"
#include "table/popups/social/profile/PopupProfile.h"

namespace table {

void RowProfile::SetData(const protocol::DatabaseObject& player) {
    // Experience beyond the top level is held at God, for both the text and the badge.
    const int level =
        std::min(Levels::LevelByExp(player.GetDouble("Achievements.Exp")), ToInt(EnumLevel::God));
    profileImage->Show(player);
    profileName->SetText(player.GetString("Online.Firstname"));
    profileChips->SetText(FullAmount(player.GetDouble("Chips")));
    profileLevel->SetText(Levels::LevelToString(level));
    profileLevelImage->SetSprite(SpritePooler::GetAchievementSprite(level));
    profileVip->SetActive(player.GetDateTime("VipGold", DateUtil::MinDate()) > core::UtcNow());
    // A reused row may still await another player's rank; Clear drops that answer. The "-" remains
    // for computer players and those without an entry.
    rank->Clear("-");
    if (!IsComputerId(player.Key()))
        rank->Load(player.Key());
    // The record is captured by copy, since the row outlives the caller's list.
    profileButton->onClick.Set(this, [player] { PopupManager::Get<PopupProfile>().Show(player); });
    SetActive(true);
}

} // namespace table
