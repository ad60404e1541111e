/*
 * Picks colours from fixed tables by level or group, and turns HTML-style texts into colours. The
 * carpet, chip and card group lookups go through Nearest, which keeps the index inside the table.
 * HexToColor only tidies its digits and leaves the reading to ParseFromString.
 */
#include "app/util/ColorUtil.h"

#include "core/Random.h"

#include <algorithm>
#include <span>

namespace app::ColorUtil {

namespace {

constexpr int LastGreenLevel = 4;
// A QColor made from a QRgb ignores the alpha byte and is opaque, so these values need none.
constexpr QRgb GreenFelt = 0x227912;
constexpr QRgb BlueFelt = 0x0055B0;
constexpr QRgb DisabledColor = 0x989898;
constexpr QRgb carpetColors[] = {0x053A25, 0x02314B, 0x382124, 0x312D09, 0x262927,
                                 0x173512, 0x0D3F41, 0x392D3A, 0x352D05, 0x293638};
constexpr QRgb chipGradient1[] = {0xFCFF00, 0x00DFFF, 0x00FF3A, 0xFF6F00, 0xB0B0B0,
                                  0xFFCF00, 0x008BFF, 0x009C08, 0xE0001A, 0x545454};
constexpr QRgb cardcomboColors[] = {0xFFFFFF, 0xFFC6DC, 0xFFFFC6, 0xC6FFCD, 0xC6E5FF, 0xECC6FF};
constexpr QRgb chatColors[] = {0xFF9900, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFFFF00, 0xFFFFFF};

QColor Nearest(std::span<const QRgb> colors, int index) {
    // With ten colours, -3 gives the first and 12 the last. `colors` must not be empty.
    return colors[std::clamp(index, 0, int(colors.size()) - 1)];
}

} // namespace

QColor GetTableColor(int level) {
    return level > LastGreenLevel ? BlueFelt : GreenFelt;
}

QColor GetCarpetColor(int level) {
    return Nearest(carpetColors, level);
}

QColor GetChipGradient1(int level) {
    return Nearest(chipGradient1, level);
}

QColor GetCardComboColor(int index) {
    return Nearest(cardcomboColors, index);
}

QColor GetDisabledColor() {
    return DisabledColor;
}

QColor GetRandomChatColor() {
    return chatColors[core::Random::Shared().Int(0, std::size(chatColors) - 1)];
}

QColor ParseFromString(const QString& colorid) {
    QString text = colorid;
    // Qt has no four-digit form, so each digit is doubled: "#F80C" becomes "#FF8800CC", which the
    // next step turns into "#CCFF8800".
    if (text.startsWith('#') && text.size() == 5)
        text = QString('#') + text[1] + text[1] + text[2] + text[2] + text[3] + text[3] + text[4] + text[4];
    // Qt expects the alpha digits first.
    if (text.startsWith('#') && text.size() == 9)
        text = '#' + text.right(2) + text.sliced(1, 6);
    const QColor color = QColor::fromString(text);
    return color.isValid() ? color : QColor(0, 0, 0, 0);
}

QColor HexToColor(const QString& hex) {
    const QString digits = QString(hex).remove("0x").remove('#');
    // Eight digits keep their alpha; a longer or shorter text is cut to six at most.
    return ParseFromString('#' + (digits.size() == 8 ? digits : digits.left(6)));
}

} // namespace app::ColorUtil
