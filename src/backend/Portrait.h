#pragma once

// An Avatar item that shows a player: the built-in picture they chose, or else their account's own.

#include "app/ui/Ui.h"
#include "protocol/DatabaseObject.h"

namespace backend {

class Portrait : public engine::Component {
public:
    using Component::Component;

    // The default picture stands in until a download arrives, and stays when none does.
    void Show(const QString& connectId, int avatar);
    void Show(const protocol::DatabaseObject& player) { Show(player.Key(), player.GetInt("Online.Avatar")); }

    const engine::Sprite& GetSprite() const { return picture->GetSprite(); }
    // These two drop a download that is still on its way.
    void SetSprite(const engine::Sprite& sprite);
    void Clear();

private:
    void OnCreated() override { Clear(); }

    core::Ref<engine::Image> picture = Bind("picture");
    core::CallbackScope download;
};

} // namespace backend
