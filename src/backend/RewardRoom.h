#pragma once

// Every credit outside a table goes through the reward room: a short-lived connection that is opened on
// demand and answers each request with a message of the same type. One caller waits per type; a second
// request of a type takes the first one's place.

#include "app/model/RewardData.h"
#include "app/util/Generic.h"
#include "platform/net/GameService.h"

#include <map>

namespace backend {

using OnReward = app::OnSuccess<app::RewardData>;

class RewardRoom : private core::Trackable {
public:
    // Only SendChips changes User::chips and only GetPremium User::golds; the other amounts are for the
    // caller to apply as it shows them.
    void GetFreeChips(OnReward onSuccess, app::OnFailed onFailed);
    void GetRewards(const QString& rewardType, double value, OnReward onSuccess, app::OnFailed onFailed);
    void GetPremium(const QString& cloudUserId, OnReward onSuccess, app::OnFailed onFailed);
    void GetLoginBonus(int step, int value, OnReward onSuccess, app::OnFailed onFailed);
    void PayVaultGooglePurchase(const QString& itemKey, OnReward onSuccess, app::OnFailed onFailed);
    void PayVaultFacebookPurchase(const QString& itemKey, const QString& itemId, OnReward onSuccess,
                                  app::OnFailed onFailed);
    void PayVaultCodaPurchase(const QString& itemKey, double chipValue, int vipDay, OnReward onSuccess,
                              app::OnFailed onFailed);

    // These three leave the room open for more; call DisconnectReward when done.
    void SendChips(const QString& target, double sendValue, OnReward onSuccess, app::OnFailed onFailed);
    void InitAchievement(app::OnCallback onSuccess, app::OnFailed onFailed);
    void GetAchievementReward(const QString& achievementId, int idx, OnReward onSuccess,
                              app::OnFailed onFailed);

    void TestRegister(const QString& username, const QString& email);

    void ConnectToReward(app::OnCallback onSuccess, app::OnFailed onFailed);
    // Closes the room as soon as no request waits for its answer, which may be a credit.
    void DisconnectReward();
    bool Connected() const { return rewardConnection && rewardConnection->Connected(); }

private:
    struct Caller {
        OnReward onSuccess;
        app::OnFailed onFailed;
    };
    struct Joiner {
        app::OnCallback onSuccess;
        app::OnFailed onFailed;
    };

    void Request(const protocol::Message& request, Caller caller, const QString& unreachableReason = {});
    Caller TakeCaller(const QString& type);
    void OnJoined(std::shared_ptr<platform::Connection> connection);
    void HandleRewardMessage(const protocol::Message& message);
    void HandleRewardDisconnect(const QString& reason);
    void ProcessRewardMessage();
    void Answer(const protocol::Message& message);
    void CloseIfIdle();

    std::shared_ptr<platform::Connection> rewardConnection;
    std::vector<Joiner> joiners;
    std::map<QString, Caller> callers;
    std::vector<protocol::Message> rewardMessages;
    bool closeWanted = false;
};

} // namespace backend
