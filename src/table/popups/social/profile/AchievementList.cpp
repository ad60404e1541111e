/*
 * Fills pooled rows with one step of each achievement, the one that GetUnrewardedProgressOrLast
 * picks; an achievement without a step gets no row. UpdateItem refills a row in place, found by
 * its achievement id. The claim callback is passed down to every row and decides whether rewards
 * and the claim button can appear.
 */
#include "table/popups/social/profile/AchievementList.h"

#include "app/ui/SpritePooler.h"
#include "app/util/Util.h"
#include "backend/Pictures.h"

namespace table {

void AchievementItem::SetValue(const AchievementObject& aco, const AchievementProgress& apo,
                               const OnClaim& onClaim, bool isAI) {
    acvId = aco.id;
    acvTitle->SetText(aco.title);
    acvDescription->SetText(Format(aco.description, apo.goals));
    ShowIcon(aco);
    containerReward->SetActive(onClaim != nullptr);
    ShowReward(apo);

    const bool claimable = onClaim && apo.IsUnrewardedProgress();
    buttonClaim->SetActive(claimable);
    // Three unrewarded steps read "CLAIM 3", while a single one reads just "CLAIM".
    buttonClaim->SetText(aco.UnrewardedCount() < 2 ? "CLAIM" : Format("CLAIM {0}", aco.UnrewardedCount()));
    buttonClaim->onClick.Set(this, [onClaim, id = aco.id, idx = apo.idx] { Call(onClaim, id, idx); });

    // For a person a step is complete only once its reward has been taken: at 10 of 10 with no
    // reward taken, the bar still reads "10 / 10".
    const bool completed = isAI ? apo.ProgressComplete() : apo.rewarded > 0;
    progressBar->SetActive(!claimable);
    // The cast keeps the fraction, so 3 of 10 gives 0.3, and a goal of zero gives an empty bar
    // instead of a division by zero.
    progressBar->SetProperty("value", apo.goals > 0 ? static_cast<double>(apo.current) / apo.goals : 0);
    progressBar->SetText(completed ? "COMPLETED" : Format("{0} / {1}", apo.current, apo.goals));
}

// A VIP gets three times the chips, so 500 is shown beside 1500, but the same pass. Amounts of
// zero or less leave their labels empty.
void AchievementItem::ShowReward(const AchievementProgress& apo) {
    constexpr int vipChipFactor = 3;
    const auto chips = [](double amount) { return amount > 0 ? FullAmount(amount) : QString(); };
    chipValueFreeText->SetText(chips(apo.chips));
    chipValueVipText->SetText(chips(apo.chips * vipChipFactor));
    const QString pass =
        apo.vips > 0 ? Format("{0} {1} VIP PASS", apo.vips, apo.vips > 1 ? "days" : "day") : QString();
    vipFreeValueText->SetText(pass);
    vipVipValueText->SetText(pass);
}

void AchievementItem::ShowIcon(const AchievementObject& aco) {
    // Rows are reused, so a picture still on its way for the previous achievement must be dropped
    // before it can land on this one.
    download.DropAll();
    const Sprite shipped = SpritePooler::GetAchievementSprite(aco.id);
    const bool fetch = !shipped && !aco.imageUrl.isEmpty();
    acvImage->SetSprite(shipped);
    loadingImage->SetActive(fetch);
    if (!fetch)
        return;
    const auto show = [this](const Sprite& sprite) {
        loadingImage->SetActive(false);
        acvImage->SetSprite(sprite);
    };
    // A failed download also ends here: it hides the loading sign and leaves the picture empty.
    backend::Pictures::GetSpriteUrl(aco.imageUrl, download.Guard(Guard(show)),
                                    download.Guard(Guard([show](const QString&, int) { show({}); })));
}

void AchievementList::Show(const AchievementData& data, const OnClaim& onClaim, bool isAI) {
    ResetItems();
    ScrollToTop();
    for (const AchievementObject& aco : data.achievementObjects) {
        if (const AchievementProgress* step = aco.GetUnrewardedProgressOrLast()) {
            AchievementItem& row = pool.GetPooledItem();
            row.SetValue(aco, *step, onClaim, isAI);
            row.SetActive(true);
        }
    }
}

void AchievementList::UpdateItem(const AchievementObject& aco, const OnClaim& onClaim) {
    const AchievementProgress* step = aco.GetUnrewardedProgressOrLast();
    for (AchievementItem* row : pool.Used())
        if (step && row->Id() == aco.id)
            row->SetValue(aco, *step, onClaim, false);
}

} // namespace table
