#pragma once

// The Bandar Dadu room that the tests and the developer harness sit in.

#include "app/model/Room.h"

namespace devtools {

inline app::Room BDaduRoom(app::EnumRoomStatus status = app::EnumRoomStatus::Free, int level = 0) {
    return {.roomid = "17001",
            .game = "BDadu",
            .status = core::EnumName(status),
            .region = "Macau",
            .level = level,
            .max = 6,
            .buyIns = {{app::EnumGameType::BDadu, 10'000}}};
}

} // namespace devtools
