#pragma once

// The names that both ends of the game service's protocol use: operations, error codes, tables, limits.

#include "protocol/DatabaseObject.h"
#include "protocol/Http.h"

namespace protocol {

// Of a profile's name, in UTF-16 units.
inline constexpr int MaxNameLength = 24;
// Of a line of chat, in UTF-16 units.
inline constexpr int MaxChatLength = 200;

namespace operation {
inline const QString Authenticate = "authenticate";
// Ends the session whose token it carries.
inline const QString Logout = "logout";
inline const QString ListRooms = "listRooms";
// The first frame of a room's link; after its reply the link carries that room's messages.
inline const QString JoinRoom = "joinRoom";
inline const QString Load = "load";
inline const QString LoadRange = "loadRange";
inline const QString Save = "save";
inline const QString Delete = "delete";
inline const QString RefreshVault = "refreshVault";
inline const QString UseBuyInfo = "useBuyInfo";
inline const QString BuyDirectInfo = "buyDirectInfo";
inline const QString Achievements = "achievements";
inline const QString LeaderboardTop = "leaderboardTop";
inline const QString LeaderboardNeighbourhood = "leaderboardNeighbourhood";
inline const QString LeaderboardSet = "leaderboardSet";
} // namespace operation

namespace error {
inline const QString NetworkIssue = "NetworkIssue";
inline const QString InternalError = "InternalError";
inline const QString InvalidArgument = "InvalidArgument";
inline const QString InvalidAuth = "InvalidAuth";
inline const QString AccessDenied = "AccessDenied";
inline const QString StaleVersion = "StaleVersion";
inline const QString UnknownRoomType = "UnknownRoomType";
inline const QString RoomIsFull = "RoomIsFull";
inline const QString InvalidPurchase = "InvalidPurchase";
} // namespace error

namespace table {
inline const QString PlayerObjects = "PlayerObjects";
inline const QString RoomObjects = "RoomObjects";
inline const QString PayVaultItems = "PayVaultItems";
inline const QString FriendObjects = "FriendObjects";
inline const QString OnlineObjects = "OnlineObjects";
inline const QString AIObjects = "AIObjects";
} // namespace table

// How lists, text maps and whole records travel among a request's arguments and a reply's results.
DatabaseArray Pack(const QStringList& texts);
DatabaseArray Pack(const TextMap& map);
DatabaseObject PackRecord(const DatabaseObject& record);
QStringList UnpackTexts(const DatabaseArray& array);
TextMap UnpackTextMap(const DatabaseArray& array);
DatabaseObject UnpackRecord(const DatabaseObject& packed);

} // namespace protocol
