#pragma once

// A player's achievements, one row each, showing the step that they are at. Bind the list to a ScrollList.

#include "table/popups/social/Social.h"

namespace table {

// With this callback the rows also show their rewards, and a completed step can be claimed.
using OnClaim = std::function<void(const QString& acvId, int stepIdx)>;

class AchievementItem : public Component {
public:
    static constexpr auto Template = "table/popups/social/profile/AchievementItem.qml";
    using Component::Component;

    // A computer player claims nothing, so its steps are complete once their goal is reached.
    void SetValue(const AchievementObject& aco, const AchievementProgress& apo, const OnClaim& onClaim,
                  bool isAI);
    void Reset() { download.DropAll(); }

    const QString& Id() const { return acvId; }

private:
    void ShowReward(const AchievementProgress& apo);
    void ShowIcon(const AchievementObject& aco);

    Ref<Label> acvTitle = Bind("acvTitle");
    Ref<Label> acvDescription = Bind("acvDescription");
    Ref<Image> acvImage = Bind("acvImage");
    Ref<Node> loadingImage = Bind("loadingImage");
    Ref<Label> progressBar = Bind("progressBar");
    Ref<Button> buttonClaim = Bind("buttonClaim");
    Ref<Node> containerReward = Bind("containerReward");
    Ref<Label> chipValueFreeText = Bind("chipValueFreeText");
    Ref<Label> chipValueVipText = Bind("chipValueVipText");
    Ref<Label> vipFreeValueText = Bind("vipFreeValueText");
    Ref<Label> vipVipValueText = Bind("vipVipValueText");
    QString acvId;
    core::CallbackScope download;
};

class AchievementList : public ScrollView {
public:
    using ScrollView::ScrollView;

    void Show(const AchievementData& data, const OnClaim& onClaim = {}, bool isAI = false);
    // Redraws one row after a claim.
    void UpdateItem(const AchievementObject& aco, const OnClaim& onClaim);
    void ResetItems() { pool.ResetAll(); }

private:
    static constexpr int PooledRows = 22;

    void OnCreated() override { pool.InitPooler(PooledRows); }

    Pool<AchievementItem> pool{content, "achievement_", "achievement item"};
};

} // namespace table
