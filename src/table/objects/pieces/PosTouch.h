#pragma once

// Lets the player handle the tiles of the own hand: peek under the top ones, reveal all with a double tap,
// pair them anew, and hand them over. It sits on the node of a HandRow.

#include "table/objects/pieces/PosCard.h"

namespace table {

using OnGetReadyCards = std::function<void(const std::vector<Ref<Card>>&)>;

class PosTouch : public Component {
public:
    // How long a hand has to settle before its values show.
    static constexpr double ValueDelay = 0.3;

    using Component::Component;

    // Arranging: the values show, and a tap mixes. On a hand that `isFold`, a tap tells that it is for VIPs.
    void EnableTouch(double delay = ValueDelay, bool isFold = false);
    void DisableTouch();

    // Peeking at a hand dealt in one of the hidden modes.
    void EnableDrag(EnumCardMode cardMode, EnumLayout enumLayout);
    void DisableDrag(bool resetCard);
    void ResetDragPosition();
    // The tiles between the bottom one and a dragged one spread out evenly.
    void FanOutTo(Vec3 dragged);
    // Reveals the whole hand.
    void ResetTurnPosition();

    // Both are ignored while tiles are changing places: a second move would take the places of tiles still in
    // flight for their slots, and leave the hand out of line for good.
    void MixCard();
    void SwitchCard(bool canMix, OnCallback onCallback = {});
    // Answers with the four tiles, the higher pair first, once they lie so.
    void GetReadyCards(OnGetReadyCards onGetReadyCards);

    // The 18 pairings of a hand of six.
    void InitTouch(int bestComboIdx);
    void CycleCombo();
    void ChangeCombo(int targetIdx);
    int CurrentCombo() const { return currentComboIdx; }

    void HideValue();

private:
    void OnCreated() override;
    void OnFrame() override;

    std::vector<Ref<Card>>& Cards() { return posCard->CardList; }
    void ShowTextInfo(const QString& key);
    void ShowMixSwitchButton();
    void ArmForPeeking(Card& card, int position);
    void FixValue();
    std::vector<Placement> Places();
    void MoveTiles(const std::vector<Placement>& places, double duration, bool rearm,
                   OnCallback onLanded = {});

    Ref<PosCard> posCard = BindSelf();
    Ref<SpriteNode> tapArea = Bind("handTapArea");
    Ref<Label> textInfo = Bind("handHint");
    Ref<Node> posTextSimple = Bind("posTextSimple");
    Ref<Node> posTextClassic = Bind("posTextClassic");
    // Bandar Ceme's hand shows no values and is never arranged.
    const bool peekOnly = Property("peekOnly").toBool();

    EnumLayout currentLayout = EnumLayout::simple;
    EnumCardMode currentCardMode = EnumCardMode::OpenAll;
    std::vector<Vec3> basePositions;
    std::vector<Ref<Card>> cardsToDrag;
    RoutineHandle showingValues;
    bool hasFold = false;
    bool mixed = false;

    Tween move;
    bool rearmAfterMove = false;
    OnGetReadyCards waitingForMove;

    int currentComboIdx = 0;
    std::vector<Placement> comboSlots;
};

} // namespace table
