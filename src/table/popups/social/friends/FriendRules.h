#pragma once

// Who may have friends and how many, and the signed-in player's entries.

#include "table/popups/social/Social.h"

namespace table::FriendRules {

inline bool CanHaveFriends() {
    return User::Instance && User::Instance->loginType != EnumLoginType::gp;
}

inline bool CanBeFriend(const QString& conid) {
    return !conid.startsWith(EnumName(EnumLoginType::gp));
}

inline int Limit(const User& user) {
    return user.IsVip() ? App::Config().vipfriendlimit : App::Config().freefriendlimit;
}

inline bool ListIsFull(const User& user) {
    return std::ssize(user.friends) >= Limit(user);
}

inline void ToastListIsFull() {
    Toast("Toast010", {ToText(App::Config().freefriendlimit), ToText(App::Config().vipfriendlimit)});
}

// Null when the list has no such entry.
inline Friend* Find(const QString& conid) {
    if (!User::Instance)
        return nullptr;
    std::vector<Friend>& friends = User::Instance->friends;
    const auto found = std::ranges::find(friends, conid, &Friend::conid);
    return found == friends.end() ? nullptr : &*found;
}

} // namespace table::FriendRules
