#pragma once

// What one answer of the reward room granted. Write RewardData{.chipValue = 500}.

#include <QDateTime>
#include <QString>

namespace app {

struct RewardData {
    // How many kinds of reward it holds, 0 to 3.
    int Count() const { return int(vipValue > 0) + int(chipValue > 0) + int(goldValue > 0); }

    // The product or achievement that was credited.
    QString itemId;
    double chipValue = 0;
    double chipBefore = 0;
    double chipAfter = 0;
    // Days, and the end dates as the service writes them.
    int vipValue = 0;
    QString vipBefore;
    QString vipAfter;
    double goldValue = 0;
    double goldBefore = 0;
    double goldAfter = 0;
    // The login-bonus step just claimed.
    int lastBonusStep = 0;
    QDateTime lastBonusStepUtc;
    // The two balances after chips were sent.
    double sourceAfter = 0;
    double targetAfter = 0;
};

} // namespace app
