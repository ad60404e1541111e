#pragma once

// The enumerations that an app and the service both use. Their names and numbers are sent, so neither may
// change.

#include "core/NamedEnum.h"

namespace protocol {

NAMED_ENUM(EnumGameType, QiuQiu, Gaple, Baccarat, HighLow, BCeme, BQiu, BDadu, Texas, Cus);

NAMED_ENUM(EnumLevel, Novice, Beginner, Rookie, Intermediate, Advance, Super, Master, Expert, Pro, God);

NAMED_ENUM(EnumRoomStatus, Free, VIP, Premium);

// No room lies in `Random`.
NAMED_ENUM(EnumRegion, Random, Macau, Vegas, Genting, Cruise, Sentosa);

NAMED_ENUM(EnumBetRule, NoRule, AllInFold, AllInOnly, Custom);

NAMED_ENUM(EnumFriendStatus, pending, accepted, rejected, removed);

} // namespace protocol
