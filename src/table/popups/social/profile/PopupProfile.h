#pragma once

// One player's profile: who they are, what they own, their statistics and achievements. In the menu a VIP
// player can change their own name and picture here.

#include "app/ui/loading/LoadingCircle.h"
#include "app/ui/widgets/CountDown.h"
#include "app/ui/widgets/NavigationTabs.h"
#include "backend/Portrait.h"
#include "table/popups/social/profile/AchievementList.h"
#include "table/popups/social/profile/NameEditor.h"
#include "table/popups/social/profile/ProfileStats.h"
#include "table/popups/social/profile/RankLabels.h"

namespace table {

class PopupProfile : public Popup, public Single<PopupProfile> {
public:
    static constexpr auto Template = "table/popups/social/profile/PopupProfile.qml";

    explicit PopupProfile(Node& node) : Popup(node, {.closeSound = {}}) {}

    // Does nothing while nobody is signed in.
    static void ShowOwn();
    // Opens and loads that player's record.
    void Load(const QString& userId, const OnCallback& showStart = {}, OnCallback showComplete = {});
    // Opens with a record that the caller holds.
    void Show(const protocol::DatabaseObject& player);

private:
    void OnCreated() override;
    void OnClosed() override;
    void OnCloseClicked() override;

    void OpenEmpty(OnCallback onOpened);
    void Request(const QString& userId);
    void Fill(const protocol::DatabaseObject& player);
    void FillIdentity(const protocol::DatabaseObject& player);
    void FillLevel(double exp);
    void ChangeAvatar();

    Ref<LoadingProgress> progressCircle = Bind("progressCircle");
    Ref<Node> infoMissing = Bind("infoMissing");
    Ref<Node> panels = Bind("panels");
    Ref<NavigationTabs> nav = Bind("nav");
    Ref<backend::Portrait> profileImage = Bind("profileImage");
    Ref<Button> buttonProfile = Bind("buttonProfile");
    Ref<NameEditor> names = Bind("names");
    Ref<Label> profileId = Bind("profileId");
    Ref<Button> buttonCopyGameId = Bind("buttonCopyGameId");
    Ref<Image> levelBadge = Bind("levelBadge");
    Ref<Label> profileLevel = Bind("profileLevel");
    Ref<Label> profileChips = Bind("profileChips");
    Ref<Label> profileGolds = Bind("profileGolds");
    Ref<CountDown> countDown = Bind("profileVipDate");
    Ref<RankLabels> rank = Bind("rank");
    Ref<ProfileStats> stats = Bind("stats");
    Ref<AchievementList> achievements = Bind("scrollRect");
    core::CallbackScope request;
};

} // namespace table
