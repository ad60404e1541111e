/*
 * Turns a number or a name into a picture's path. Every getter ends in Find, which gives an empty
 * sprite unless the name is plain and the picture exists.
 */
#include "app/ui/SpritePooler.h"

#include <QRegularExpression>

namespace app::SpritePooler {

namespace {

// Names come from the service too, and must not lead out of their folder.
engine::Sprite Find(const QString& folder, const QString& name) {
    // Slashes and dots do not match, so "../x" is refused before its path is looked up, as is an
    // empty name.
    static const QRegularExpression plain("^\\w+$");
    const QString path = folder + "/" + name;
    return plain.match(name).hasMatch() && engine::Sprite::Exists(path) ? path : QString();
}

} // namespace

engine::Sprite GetShopSprite(const QString& name) {
    return Find("shop", name);
}

engine::Sprite GetCardRmSprite(const QString& name) {
    return Find("cards", name == "rmbk" ? "back" : name);
}

engine::Sprite GetAchievementSprite(int index) {
    constexpr int levelBadges = 10;
    // Two digits are always written: 7 becomes "A07" in "rank", and 12 becomes "A12" in
    // "achievements".
    return Find(index < levelBadges ? "rank" : "achievements", QString::asprintf("A%02d", index));
}

engine::Sprite GetAchievementSprite(const QString& name) {
    bool isNumber = false;
    // An id beginning with "07" gives 7, and so a level badge.
    const int index = name.left(2).toInt(&isNumber);
    return isNumber ? GetAchievementSprite(index) : engine::Sprite();
}

engine::Sprite GetSpecialDomino(int index) {
    return Find("signs", "special" + QString::number(index));
}

engine::Sprite GetSpecialPremium(int index) {
    return Find("signs", "special_premium" + QString::number(index));
}

} // namespace app::SpritePooler
