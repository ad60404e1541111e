#pragma once

// The colours that carry meaning at the tables and in the lobby: by level, by card group, by state.

#include <QColor>
#include <QString>

namespace app::ColorUtil {

inline constexpr QColor cardDisableColor(0xD9, 0xD9, 0xD9);
inline constexpr QColor cardSelectedColorGreen(0x7E, 0xFF, 0xBC);
inline constexpr QColor cardSelectedColorBlue(0x7F, 0xE9, 0xFF);
inline constexpr QColor SpecialDisabledColor(173, 173, 173, 76);

// An area of the dice board and its value text, at rest and lit.
inline constexpr QColor curSpriteColor(0, 86, 89, 100);
inline constexpr QColor glowSpriteColor(0, 247, 255, 100);
inline constexpr QColor curValueColor(255, 255, 255, 100);
inline constexpr QColor glowValueColor(0, 0, 0, 200);

// A level outside 0 to 9 takes the colour of the nearest one.
QColor GetTableColor(int level);
QColor GetCarpetColor(int level);
QColor GetChipGradient1(int level);
// The tint of a group of cards; group 0 is untinted.
QColor GetCardComboColor(int index);
QColor GetDisabledColor();
QColor GetRandomChatColor();

// An HTML colour: a name, or "#" and 3, 4, 6 or 8 digits with alpha last. Clear black when unreadable.
QColor ParseFromString(const QString& colorid);
// Six or eight hexadecimal digits, with or without "0x" or "#".
QColor HexToColor(const QString& hex);

} // namespace app::ColorUtil
