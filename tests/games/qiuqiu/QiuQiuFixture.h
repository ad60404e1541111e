#pragma once

// The QiuQiu table against its room, with a player who uses the pointer.

#include "games/qiuqiu/QiuQiuController.h"
#include "support/TableRoomTest.h"

struct QiuQiuFixture : TableRoomTest {
    static constexpr double Funds = 50'000'000;

    static games::QiuQiuController& Game() { return *games::QiuQiuController::Instance; }

    void Enter(app::EnumRoomStatus status = app::EnumRoomStatus::Free) {
        SignInWith(Funds, status != app::EnumRoomStatus::Free);
        EnterRoom(app::EnumGameType::QiuQiu, status);
    }

    // Taps the first of these buttons that can be tapped.
    void TapFirst(const std::vector<const char*>& ids) {
        if (!backend::PIO::userHasTurn || !Game().seats->Seat(backend::PIO::userSitNo).InTimer())
            return;
        for (const char* id : ids)
            if (const QQuickItem* button = FindId(id); button && button->isEnabled())
                return TapId(id);
    }

    std::function<void()> callDown = [this] {
        TapFirst({"buttonReady", "buttonCheck", "buttonCall", "buttonAllIn"});
    };
};
