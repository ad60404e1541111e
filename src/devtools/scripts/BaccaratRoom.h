#pragma once

// The Baccarat room that the tests and the developer harness sit in.

#include "app/model/Room.h"

namespace devtools {

inline app::Room BaccaratRoom(app::EnumRoomStatus status = app::EnumRoomStatus::Free) {
    return {.roomid = "15021",
            .game = "Baccarat",
            .status = core::EnumName(status),
            .region = "Macau",
            .level = 1,
            .max = 7,
            .buyIns = {{app::EnumGameType::Baccarat, 100'000}}};
}

} // namespace devtools
