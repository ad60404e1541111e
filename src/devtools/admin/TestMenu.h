#pragma once

// The menu's developer keys: P a made-up purchase, R a made-up reward, A the premium bonus (whose claim shows
// the made-up reward), S a leaderboard score. What they show lands in the local player record only.

#include "app/model/RewardData.h"
#include "devtools/admin/Admin.h"
#include "engine/Routine.h"

namespace devtools {

class TestMenu : public Component, public Single<TestMenu> {
public:
    // Answers keys alone.
    explicit TestMenu(Node& node) : Component(node) { KeepTheLoopAwake(false); }

    Routine ReceivePurchase();
    Routine ReceiveReward();

private:
    void OnFrame() override;
    Routine Receive(QString waitTitle, std::function<RewardData()> makeReward, QString title, QString ribbon);
};

} // namespace devtools
