#pragma once

// The frame of the menu: the player's name, picture, balances and VIP time, and the buttons that open the
// shop and the player's popups, with their badges.

#include "app/ui/effects/Looks.h"
#include "app/ui/widgets/Badger.h"
#include "backend/Portrait.h"
#include "lobby/profile/ButtonCountDown.h"
#include "lobby/profile/ProfileRank.h"
#include "shop/MenuLinks.h"
#include "table/objects/common/StepperText.h"

namespace lobby {

class ProfileBar : public Component, public Single<ProfileBar> {
public:
    enum class Badge { Inventory, Message, Achievement, Bonus };

    using Component::Component;

    // Everything but the badges and the rank, from the signed-in player.
    void Refresh();
    void RefreshName();
    void RefreshBalances();
    void RefreshImage();
    void RefreshBadger(Badge badge);

    void StartVipCountDown(const QDateTime& end);
    // Holds the time shown, as while VIP days are flying in.
    void StopVipCountDown();

    shop::RewardTargets RewardTargets() const;
    shop::TourTargets TourTargets() const;

    Ref<backend::Portrait> userImage = Bind("portrait");
    Ref<ProfileRank> profileRank = Bind("profileRank");
    Ref<ButtonCountDown> btnFreeChips = Bind("btnFreeChips");

private:
    struct Counter : Component {
        using Component::Component;

        Ref<Node> sign = Bind("sign");
        Ref<Button> plus = Bind("plus");
    };

    void OnCreated() override;
    void OpenShop();

    Ref<Node> profileContainer = Bind("profileContainer");
    Ref<Label> profileName = Bind("profileName");
    Ref<Label> profileLevel = Bind("profileLevel");
    Ref<Rank> levelBadge = Bind("levelBadge");
    Ref<Counter> chips = Bind("chips");
    Ref<Counter> golds = Bind("golds");
    Ref<Counter> vip = Bind("vip");
    Ref<table::StepperText> chipValue = Bind("chipValue");
    Ref<table::StepperText> goldValue = Bind("goldValue");
    Ref<CountDown> countDown = Bind("vipDate");

    Ref<Button> btnProfile = Bind("btnProfile");
    Ref<Button> btnSetting = Bind("btnSetting");
    Ref<Button> btnMessage = Bind("btnMessage");
    Ref<Button> btnShop = Bind("btnShop");
    Ref<Button> btnAchievement = Bind("btnAchievement");
    Ref<Button> btnBonus = Bind("btnBonus");
    Ref<Button> btnLeaderboard = Bind("btnLeaderboard");
    Ref<Button> btnSendChips = Bind("btnSendChips");

    Ref<Badger> badgerInventory = Bind("badgerInventory");
    Ref<Badger> badgerMessage = Bind("badgerMessage");
    Ref<Badger> badgerAchievement = Bind("badgerAchievement");
    Ref<Badger> badgerBonus = Bind("badgerBonus");

    bool imageLoaded = false;
};

} // namespace lobby
