#pragma once

// The keys of the stored settings that one screen writes and another reads.

namespace table {

// The QiuQiu table's EnumLayout; absent until the player keeps one.
inline constexpr auto LayoutSetting = "layout";
// 1 while the ring of seats turns to bring the player's to the bottom.
inline constexpr auto RotateSitSetting = "rotatesit";
// 1 while the chat ticker is switched off.
inline constexpr auto TopChatOffSetting = "topchatoff";
// 1 once the player has agreed to the chat rules, in the lobby or at a table.
inline constexpr auto ChatConsentSetting = "ugc";
// 1 once the menu's tour was completed or declined.
inline constexpr auto TutorialDoneSetting = "hasTutorial";

} // namespace table
