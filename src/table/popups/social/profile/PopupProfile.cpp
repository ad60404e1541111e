/*
 * Shows one player's profile, either requested by id through Load or handed over complete through
 * Show. Both open the popup empty and end in Fill, which spreads the database object over the
 * identity, level, statistics and achievement parts. Answers to a request pass through `request`,
 * which OnClosed empties. The close button goes through the name editor first, so that a changed
 * name is not lost unasked.
 */
#include "table/popups/social/profile/PopupProfile.h"

#include "app/model/Levels.h"
#include "app/model/PlayerName.h"
#include "app/ui/SpritePooler.h"
#include "backend/PlayerStore.h"
#include "platform/device/Settings.h"
#include "table/base/AppLinks.h"

#include <QClipboard>
#include <QGuiApplication>

namespace table {

using protocol::DatabaseObject;

void PopupProfile::OnCreated() {
    nav->SetPages({&stats->node, Bind("pageAchievements")});
    OnClick(buttonProfile, [this] { ChangeAvatar(); });
    OnClick(buttonCopyGameId, [this] {
        QGuiApplication::clipboard()->setText(profileId->Text());
        PopupManager::EPopupDialog().OKDialog({}, "Information", "Copied to clipboard");
    });
}

void PopupProfile::ShowOwn() {
    if (User::Instance)
        PopupManager::Get<PopupProfile>().Load(User::Instance->connectId);
}

// While a profile is showing, the call is ignored and neither callback runs. `showComplete` runs
// once the request has been made, which does not mean that the player has been loaded.
void PopupProfile::Load(const QString& userId, const OnCallback& showStart, OnCallback showComplete) {
    if (IsShowing())
        return;
    progressCircle->Show();
    OpenEmpty([this, userId, showComplete] {
        Request(userId);
        Call(showComplete);
    });
    Call(showStart);
}

void PopupProfile::Show(const DatabaseObject& player) {
    if (IsShowing())
        return;
    OpenEmpty({});
    Fill(player);
}

void PopupProfile::OpenEmpty(OnCallback onOpened) {
    // The popup is reused, so the previous player's panels and names are cleared away before it
    // opens.
    panels->SetActive(false);
    infoMissing->SetActive(false);
    names->Show({}, {}, false);
    nav->SetActiveTab(0);
    Open(std::move(onOpened));
}

void PopupProfile::Request(const QString& userId) {
    const auto loaded = [this](const std::optional<DatabaseObject>& player) {
        progressCircle->Hide();
        if (player)
            return Fill(*player);
        core::LogError() << "database object is null";
        // An answer without a player leaves the popup open with this notice, whereas a failed
        // request closes it and shows a dialog.
        infoMissing->SetActive(true);
    };
    const auto failed = [this](const QString&, int) {
        Hide(false, [] { PopupManager::EPopupDialog().OKDialog("Alert004", "INFORMATION"); });
    };
    // Computer players are loaded by a function of their own, chosen by the form of the id.
    const auto load =
        IsComputerId(userId) ? backend::PlayerStore::LoadAIObject : backend::PlayerStore::LoadPlayerObject;
    load(userId, request.Guard(Guard(loaded)), request.Guard(Guard(failed)));
}

void PopupProfile::OnCloseClicked() {
    names->Leave(Guard([this] { Hide(); }));
}

void PopupProfile::OnClosed() {
    // An answer that arrives after closing would otherwise fill the popup while it is closed or
    // showing somebody else.
    request.DropAll();
    progressCircle->Hide();
    achievements->ResetItems();
}

void PopupProfile::Fill(const DatabaseObject& player) {
    panels->SetActive(true);
    FillIdentity(player);
    FillLevel(player.GetDouble("Achievements.Exp"));
    profileChips->SetText(FullAmount(player.GetDouble("Chips")));
    profileGolds->SetText(FullAmount(player.GetDouble("Golds")));
    countDown->StartCountDown(player.GetDateTime("VipGold", DateUtil::MinDate()), {.showTimes = true});
    rank->Clear();
    rank->Load(player.Key());
    stats->Show(player);

    AchievementData achievementData;
    achievementData.Refresh(player);
    // The empty callback makes this list one to look at only: the rows show neither rewards nor a
    // claim button.
    achievements->Show(achievementData, {}, IsComputerId(player.Key()));
}

void PopupProfile::FillIdentity(const DatabaseObject& player) {
    const QString& id = player.Key();
    const User* user = User::Instance;
    const bool own = IsUser(id);
    // The own profile can be edited in the menu only; at a table it is shown like anybody else's.
    const bool editable = own && PIO::IsMenuScene();

    // The own name is read first from this device, under the id followed by the setting's name,
    // with the database value as the fallback. Other players' names come from the database alone.
    // Both kinds go through Clean.
    const auto readName = [&](const QString& setting, const QString& path) {
        const QString stored = player.GetString(path);
        return PlayerName::Clean(own ? platform::Settings::GetString(id + setting, stored) : stored);
    };
    const QString first = readName("firstname", "Online.Firstname");
    // An empty first name is shown as "NoName", while an empty last name stays empty.
    names->Show(first.isEmpty() ? "NoName" : first, readName("lastname", "Online.Lastname"),
                editable && user->IsVip());

    profileImage->Show(id, own ? user->avatarIdx : player.GetInt("Online.Avatar"));
    buttonProfile->SetActive(editable);
    profileId->SetText(id);
    buttonCopyGameId->SetActive(own || (user && user->isAdmin));
}

// With 250 points at a level that needs 1000, the text gets " 250/1000" and the bar stands at
// 0.25. The top level, or one without a positive maximum, shows just its name and a full bar.
void PopupProfile::FillLevel(double exp) {
    constexpr int topLevel = static_cast<int>(EnumLevel::God);
    const int level = std::min(Levels::LevelByExp(exp), topLevel);
    QString text = Levels::LevelToString(level);
    double fill = 1;
    if (const double max = Levels::ExpMaxByCurrentLevel(level); level < topLevel && max > 0) {
        text += Format(" {0}/{1}", static_cast<qint64>(exp), static_cast<qint64>(max));
        fill = exp / max;
    }
    levelBadge->SetSprite(SpritePooler::GetAchievementSprite(level));
    profileLevel->SetText(text);
    profileLevel->SetProperty("value", fill);
}

void PopupProfile::ChangeAvatar() {
    const Ref<User> user = User::Instance;
    if (!user)
        return PopupManager::EPopupDialog().OKDialog({}, "Warning", "user is null");
    if (!user->IsVip())
        return PopupManager::EPopupDialog().OKDialog("Alert019", "Warning");
    // Runs when a picture has been picked: the choice is stored with the user first, then this
    // popup's portrait is redrawn, and last the app is told to refresh its own.
    const auto chosen = [this, user](int index) {
        user->ChooseAvatar(index);
        profileImage->Show(user->connectId, index);
        Call(AppLinks::Get().RefreshProfileImage);
    };
    Call(AppLinks::Get().SelectAvatar, user->avatarIdx, user->Guard(Guard(chosen)));
}

} // namespace table
