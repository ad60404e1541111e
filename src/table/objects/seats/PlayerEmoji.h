#pragma once

// An animated emoji that plays for a few seconds: a seat's own, or one from a pool for a guest.

#include "app/model/Enums.h"
#include "table/objects/common/Objects.h"

namespace table {

class PlayerEmoji : public Component {
public:
    using Component::Component;

    // Replaces one that is still playing. `onHidden` also runs when the file is missing.
    void ShowEmoji(EnumEmoji enumEmoji, const OnCallback& onHidden = {});
};

class EmojiItem : public Component {
public:
    static constexpr auto Template = "table/objects/seats/EmojiItem.qml";
    using Component::Component;

    // Goes back to its pool afterwards.
    void ShowEmoji(EnumEmoji enumEmoji);

private:
    Ref<PlayerEmoji> emoji = Bind("emoji");
};

class EmojiItemPooler : public ScenePool<EmojiItemPooler, EmojiItem> {
public:
    explicit EmojiItemPooler(Node& node) : ScenePool(node, "emoji_", "emoji") {}
};

} // namespace table
