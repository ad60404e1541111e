#pragma once

// One domino tile. A table makes its tiles once and from then on only moves them between rows (PosCard).

#include "app/model/Enums.h"
#include "rules/Tiles.h"
#include "table/objects/pieces/Piece.h"

namespace table {

class Card;
class PosCard;
class PosTouch;

using OnTouchCallback = std::function<void(Card&)>;

class Card : public Piece {
public:
    static constexpr auto Template = "table/objects/pieces/Tile.qml";
    static constexpr double FullWidthInPixels = 60;
    // The opacity of a tile that is out of play.
    static constexpr float DimAlpha = 0.2f;

    using Piece::Piece;

    // With no face set, the picture stays as it is.
    void ShowFrontFace() override;
    void SetSprite(const Sprite& picture) { sprite->SetSprite(picture); }
    // Unmarked, opaque and deaf to the pointer; the face stays.
    void ResetCard(int order, bool resetSortingLayer);

    // Moves by tween instead of gliding, for a move that must take a fixed time and report its end.
    Sequence SetDOTarget(const Placement& place, double duration);
    // The same in one jump, face showing, to `place` turned by `zAngle`.
    Sequence SetDOTarget(Node& parent, Placement place, int sortingOrder, float zAngle);
    // A flight on which the tile also turns by `spin` about its own axes.
    Sequence JumpTo(const Placement& place, Vec3 spin, double height, double duration);

    // To opaque, or else to `maxFade`.
    void FadeInOut(bool opaque, double duration, float maxFade);
    void RestoreAlpha();
    void SetEnabled(bool enabled);

    // The tile glows, and reports one tap.
    void EnableTouch(OnTouchCallback onTouch);
    void DisableTouch();
    bool TouchEnabled() const { return static_cast<bool>(onTouch); }

    // For the tiles of a row that has a PosTouch.
    void EnableDrag(EnumCardMode cardMode);
    void EnableDoubleClick();
    void DisableDrag();
    void SetHiding();

    // Before any scale, in world units.
    const float spriteSizeX = sprite->Width();

    // The tile's slot in its row.
    int Idx = 0;
    int faceIdx = rules::hiddenTile;
    // Covered by another tile, or face down in the fold view.
    bool isHiding = false;
    bool isFold = false;
    // Shows a double's gilded face.
    bool isBalakGaple = false;
    Ref<PosCard> ParentCardSlot;

private:
    void OnCreated() override;
    void OnFrame() override;

    void UpdateHitArea();
    void ReportTap();
    void DragOrPickUp();
    void DropItem();
    Routine TrapDoubleClicks();
    void ShowHandPoint(EnumCardMode cardMode);
    void HideHandPoint();

    Ref<Node> glow = Bind("tileGlow");
    Ref<Node> handPoint = Bind("handPoint");
    Ref<Node> posHandLeft = Bind("posHandLeft");
    Ref<Node> posHandCenter = Bind("posHandCenter");
    Ref<Node> posHandRight = Bind("posHandRight");

    OnTouchCallback onTouch;
    Ref<PosTouch> posTouch;
    bool enableDrag = false;
    bool doubleClickEnable = false;
    bool draggingItem = false;
    Vec3 touchOffset;
    int orderBeforeDrag = 0;
    RoutineHandle doubleClickWatch;
    Tween tweenHandPoint;

    bool curAlpha = true;
    Tween fade;
};

} // namespace table
