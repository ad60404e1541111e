#pragma once

// The Gaple table against its room, with a player who uses the pointer.

#include "games/gaple/GapleController.h"
#include "support/TableRoomTest.h"

struct GapleFixture : TableRoomTest {
    static constexpr double Funds = 50'000'000;

    static games::GapleController& Game() { return *games::GapleController::Instance; }

    void Enter(app::EnumRoomStatus status = app::EnumRoomStatus::Free) {
        SignInWith(Funds, status != app::EnumRoomStatus::Free);
        EnterRoom(app::EnumGameType::Gaple, status);
    }
};
