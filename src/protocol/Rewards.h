#pragma once

// The messages of the private room through which a player claims every credit outside a table. Each request
// gets one answer of its own type, whose first value tells whether it was granted; a refusal gives the
// reason.

#include "protocol/MessageSpec.h"

#include <array>

namespace protocol::rewards {

// What the app sends. The room reads no amount or step that a request states: it decides them itself.
inline constexpr MessageSpec ClaimFreeChips{"FREECHIPS", ToRoom, ""};
inline constexpr MessageSpec ClaimAdvert{"REWARDS", ToRoom, "s reward, d chips?"};
inline constexpr MessageSpec ClaimPremium{"PREMIUM", ToRoom, "s cloud id"};
inline constexpr MessageSpec ClaimLoginBonus{"LOGINBONUS", ToRoom, "i step?, i chips"};
inline constexpr MessageSpec ClaimGooglePurchase{"GOOGLEPURCHASE", ToRoom, "s item"};
inline constexpr MessageSpec ClaimFacebookPurchase{"FBPURCHASE", ToRoom, "s item, s order"};
inline constexpr MessageSpec ClaimCodaPurchase{"CODAPURCHASE", ToRoom, "s item, d chips?, i VIP days"};
inline constexpr MessageSpec SendChips{"SENDCHIPS", ToRoom, "s receiver, d amount"};
inline constexpr MessageSpec AskAchievements{"ACVINIT", ToRoom, ""};
inline constexpr MessageSpec ClaimAchievement{"ACVREWARD", ToRoom, "s achievement, i step"};
inline constexpr MessageSpec Register{"TESTREGISTER", ToRoom, "s name, s email"};

// What the room sends. Dates are "dd/MM/yyyy HH:mm:ss" in UTC.
inline constexpr MessageSpec Login{"LOGIN", ToTable, "true, b new, d welcome chips?; or false, s reason"};
inline constexpr MessageSpec FreeChips{"FREECHIPS", ToTable,
                                       "true, d chips, d balance, s claimed; or false, s reason"};
inline constexpr MessageSpec Advert{"REWARDS", ToTable, "true, d chips, d balance; or false, s reason"};
inline constexpr MessageSpec Premium{"PREMIUM", ToTable,
                                     "true, d golds, d golds before, d golds after; or false, s reason"};
inline constexpr MessageSpec LoginBonus{"LOGINBONUS", ToTable,
                                        "true, d chips, d balance, s claimed, i step; or false, s reason"};
// What a purchase credits.
inline constexpr const char* Receipt =
    "true, s item, d chips, d chips before, d chips after, i VIP days, s VIP before, s VIP after, d golds, "
    "d golds before, d golds after; or false, s reason";
inline constexpr MessageSpec GooglePurchase{"GOOGLEPURCHASE", ToTable, Receipt};
inline constexpr MessageSpec FacebookPurchase{"FBPURCHASE", ToTable, Receipt};
inline constexpr MessageSpec CodaPurchase{"CODAPURCHASE", ToTable, Receipt};
inline constexpr MessageSpec ChipsSent{"SENDCHIPS", ToTable,
                                       "true, d amount, d balance, d receiver's balance; or false, s reason"};
inline constexpr MessageSpec Achievements{"ACVINIT", ToTable,
                                          "true, [s achievement, s progress]; or false, s reason"};
// A refusal of a step may tell how the step really stands.
inline constexpr MessageSpec AchievementClaimed{
    "ACVREWARD", ToTable,
    "true, s achievement, d chips, d chips before, d chips after, i VIP days, s VIP before, s VIP after, "
    "i step, i rewarded; or false, s reason, s achievement?, i step, i rewarded"};
inline constexpr MessageSpec Registered{"TESTREGISTER", ToTable, "true; or false, s reason"};

inline constexpr std::array All{&ClaimFreeChips,
                                &ClaimAdvert,
                                &ClaimPremium,
                                &ClaimLoginBonus,
                                &ClaimGooglePurchase,
                                &ClaimFacebookPurchase,
                                &ClaimCodaPurchase,
                                &SendChips,
                                &AskAchievements,
                                &ClaimAchievement,
                                &Register,
                                &Login,
                                &FreeChips,
                                &Advert,
                                &Premium,
                                &LoginBonus,
                                &GooglePurchase,
                                &FacebookPurchase,
                                &CodaPurchase,
                                &ChipsSent,
                                &Achievements,
                                &AchievementClaimed,
                                &Registered};

} // namespace protocol::rewards
