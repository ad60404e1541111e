#pragma once

// What each answer of the reward room means for the signed-in player.

#include "app/model/RewardData.h"
#include "app/model/User.h"
#include "protocol/Message.h"

namespace backend {

struct RewardOutcome {
    // Empty for a refusal.
    std::optional<app::RewardData> granted;
    QString reason;
};

// Reads the answer and updates the player. Throws protocol::MalformedMessage.
RewardOutcome ApplyRewardAnswer(const protocol::Message& answer, app::User& user);

// False for the types after which more is likely to follow.
bool ClosesRewardRoom(const QString& type);

} // namespace backend
