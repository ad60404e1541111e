#pragma once

// A profile's statistics, one game at a time: results, betting actions and special hands.

#include "app/ui/widgets/CustomToggleGroup.h"
#include "table/popups/social/Social.h"

namespace table {

class ProfileStats : public Component {
public:
    using Component::Component;

    // Starts at the first game.
    void Show(const protocol::DatabaseObject& player);

private:
    using Cells = std::vector<Ref<Label>>;

    void OnCreated() override;

    void DrawGame();
    void DrawShares(const Cells& cells, const QString& prefix, const QStringList& keys);
    void DrawSpecials(const Cells& cells, const QString& prefix, const QStringList& keys);

    Ref<CustomToggleGroup> toggleGroup = Bind("toggleGroup");
    Ref<Label> statHigh = Bind("statHigh");
    Ref<Node> specialQiuQiu = Bind("specialQiuQiu");
    Ref<Node> specialTexas = Bind("specialTexas");
    Cells results = BindAll<Label>("result");
    Cells actions = BindAll<Label>("action");
    Cells dominoHands = BindAll<Label>("dominoHand");
    Cells pokerHands = BindAll<Label>("pokerHand");
    protocol::DatabaseObject data;
};

} // namespace table
