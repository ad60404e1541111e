/*
 * Shows a banner over the seat, either an achievement with its picture or a bare title. Both ways
 * in fill the parts, then pass Enter those to show and the one to spin. Enter ends any earlier
 * banner first, since all banners share the same nodes and tweens.
 */
#include "table/objects/seats/PlayerAchievement.h"

#include "app/ui/SpritePooler.h"

namespace table {

namespace {
constexpr double EntranceSeconds = 0.5;
constexpr double StaySeconds = 3;
constexpr int LevelAchievements = 10;
} // namespace

void PlayerAchievement::Show(const QString& acvId, const QString& acvTitle, OnCallback onShow) {
    acvImage->SetSprite(SpritePooler::GetAchievementSprite(acvId));
    acvTitleText->SetText(acvTitle);
    std::vector<Node*> growing{&acvImage->node, acvHeaderText};
    // Ids that begin with 07 give 7 and show the title, those with 12 do not. Two characters that
    // form no number count as 0.
    if (acvId.left(2).toInt() < LevelAchievements)
        growing.push_back(&acvTitleText->node);
    Enter(growing, acvImage->node, std::move(onShow));
}

void PlayerAchievement::ShowTitle(const QString& title) {
    acvImage->SetSprite({});
    acvTitleText->SetText(title);
    Enter({&acvTitleText->node}, acvTitleText->node, {});
}

void PlayerAchievement::Enter(const std::vector<Node*>& growing, Node& spinning, OnCallback onShow) {
    // Comes before the kill, so that an entrance still under way ends properly and runs its own
    // onShow.
    entrance.Complete();
    KillOwnTweens();
    for (Node* part : {&acvImage->node, acvHeaderText.Get(), &acvTitleText->node}) {
        part->SetActive(std::ranges::count(growing, part) > 0);
        part->SetScale(0);
        part->SetLocalEuler({});
        Animate(part).Scale(1, EntranceSeconds).SetEase(Ease::OutBack);
    }
    node.SetAlpha(1);
    SetActive(true);
    entrance =
        Animate(spinning).Rotate({0, 0, 720}, EntranceSeconds, Turn::Full).OnComplete(std::move(onShow));
    // The fade starts 3.5 seconds after the call and hides the banner at 4.5.
    Animate().Fade(0, 1).SetDelay(EntranceSeconds + StaySeconds).OnComplete([this] { SetActive(false); });
}

} // namespace table
