#pragma once

// A table's host for the MiniCeme side game: it makes the panel on first use, opens and closes it, and hands
// it the server's answers. A table that offers the game makes one with MiniGameController::Get().

#include "table/miniceme/MiniCeme.h"

namespace table {

class MiniGameController : public Component, public SceneObject<MiniGameController> {
public:
    static constexpr auto Template = "table/miniceme/MiniGameController.qml";
    using Component::Component;

    // Plays for the current room's bets. `hideCallback` runs once the panel has closed, whoever closed it.
    void ShowMiniCeme(OnCallback hideCallback = {});
    void HideMiniCeme(bool animate);
    bool IsMiniCemeActive() const { return miniCeme && miniCeme->IsActive(); }
    // Whether the panel has ever been opened in this scene.
    bool HasShown() const { return miniCeme != nullptr; }

    // "mcrd" and "ceme"; both are ignored while the panel is closed.
    void ReceiveCards(const protocol::Message& message);
    void ReceiveGameResult(const protocol::Message& message);

private:
    Ref<MiniCeme> miniCeme;
};

} // namespace table
