#pragma once

// The celebration of any triple. The dice board starts it as the dice settle; three seconds later it ends
// and hands over to the player's result banner.

#include "app/model/BoardBets.h"
#include "table/objects/chips/ChipPooler.h"

namespace games::bdadu {

using namespace table;

class BDaduJackpot : public Component, public Single<BDaduJackpot> {
public:
    static constexpr auto Template = "games/bdadu/BDaduJackpot.qml";
    static constexpr double ShowSeconds = 3;
    static constexpr int FountainChips = 50;
    using Component::Component;

    // Runs for ShowSeconds, then hides and calls `onDone`.
    void Show(const DiceData& diceData, std::function<void()> onDone);
    // Ends it at once: no flight completes, every chip goes back, and `hideCallback` follows when given.
    void Hide(const std::function<void()>& hideCallback = {});
    bool IsShowing() const { return node.ActiveSelf(); }
    int ChipsOut() const { return int(listChips.size()); }

    double drawDelay = 0.05;
    double drawDuration = 0.5;

private:
    void OnCreated() override { SetActive(false); }
    Routine Play(DiceData diceData);
    void ShowLight();
    void ChipEffect();
    void ResetChips();
    void HideEffect();
    void Close(const std::function<void()>& hideCallback);

    Ref<Node> posStartChip = Bind("posStartChip");
    Ref<Node> posLeft = Bind("posLeft");
    Ref<Node> posRight = Bind("posRight");
    Ref<SpriteNode> lightSpark = Bind("lightSpark");
    Ref<Label> textTriple = Bind("textTriple");
    std::vector<Ref<Image>> diceSprites = BindAll<Image>("diceSprite");
    std::vector<Ref<Node>> effects{Bind("explode"), Bind("fountain"), Bind("confeti")};
    Sequence sequenceDraw;
    Sequence sequenceLight;
    std::vector<Ref<Chip>> listChips;
    std::function<void()> onDone;
    RoutineHandle playing;
};

} // namespace games::bdadu
