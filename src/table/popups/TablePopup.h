#pragma once

// What every popup over a table builds on.

#include "app/model/User.h"
#include "app/ui/popups/PopupManager.h"
#include "backend/PIO.h"
#include "table/base/TableHost.h"

namespace table {

using namespace app;
using backend::PIO;

inline bool IsUser(const QString& connectId) {
    return User::Instance && User::Instance->connectId == connectId;
}

inline bool IsSeated() {
    return PIO::userSitNo > 0;
}

// The player's balance in the currency that the room is played for.
inline double BalanceIn(const Room& room) {
    if (!User::Instance)
        return 0;
    return room.IsPremiumRoom() ? User::Instance->golds : User::Instance->chips;
}

// The sign of that currency, as the Amount control names it.
inline QString CurrencyOf(const Room& room) {
    return room.IsPremiumRoom() ? "gold" : "chip";
}

inline bool TableConnected() {
    return PIO::gameConnection && PIO::gameConnection->Connected();
}

} // namespace table
