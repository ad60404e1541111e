/*
 * Plays an emoji's GIF for three seconds and then hides it; the pooled item uses the hidden
 * callback to return itself to its pool.
 */
#include "table/objects/seats/PlayerEmoji.h"

#include "core/Resources.h"

#include <QFile>
#include <QUrl>

namespace table {

void PlayerEmoji::ShowEmoji(EnumEmoji enumEmoji, const OnCallback& onHidden) {
    constexpr double playSeconds = 3;
    const auto hide = [this, onHidden] {
        SetActive(false);
        Call(onHidden);
    };
    // The wait of an emoji still playing would otherwise hide the new one early.
    KillOwnTweens();
    const QString file = core::AssetPath("gif/" + EnumName(enumEmoji) + ".gif");
    // Here onHidden runs before ShowEmoji returns.
    if (!QFile::exists(file))
        return hide();
    SetProperty("source", QUrl::fromLocalFile(file));
    SetActive(true);
    Animate().Wait(playSeconds).OnComplete(hide);
}

void EmojiItem::ShowEmoji(EnumEmoji enumEmoji) {
    SetActive(true);
    emoji->ShowEmoji(enumEmoji, [this] { EmojiItemPooler::Get().ResetItem(*this); });
}

} // namespace table
