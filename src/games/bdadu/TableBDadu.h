#pragma once

// The dice board: the fifty areas that take the bets and light up for a roll, and the three dice in their
// bowl, which tumble through a recorded throw and settle on the faces that the room rolled.

#include "games/bdadu/BDaduItem.h"
#include "games/bdadu/DiceCube.h"

namespace games::bdadu {

class TableBDadu : public Component, public Single<TableBDadu> {
public:
    // Where the dice's throws are recorded.
    static constexpr auto ClipFile = "anim/dice_rolls.json";
    static constexpr double SettleSeconds = 0.7;
    static constexpr double StartSeconds = 1;
    static constexpr int GlowLoops = 20;

    using Component::Component;

    // The clip of each die for the roll; variant 0 stands in for a variant that was not recorded.
    static QString ClipName(const DiceData& dice, int index, const ClipSet& clips);
    // The angles that a die settles at: each to the nearest quarter turn, halves to the even one.
    static Vec3 Squared(Vec3 euler);

    // Makes the dice ready to roll; a betting window, the quiet time before a roll, is the moment for it.
    void PrepareDice();
    void Roll(const DiceData& diceData);
    void GoToStart(double duration = StartSeconds);
    void SetTouch(bool enable, std::function<void(int)> onBet = {});
    void HideGlow();
    void SetGlows(const DiceData& diceData);

    bool IsAnimating() const { return isAnimating; }
    BDaduItem* Area(int kind) const;
    const std::vector<Ref<BDaduItem>>& Areas() const { return betItems; }
    DiceCube& Dices(int index) const { return *dices.at(std::size_t(index)); }

    // A triple starts the celebration as the dice settle; any other roll ends here once they have.
    core::Signal<const DiceData&> onTriple;
    core::Signal<const DiceData&> onSettled;

private:
    void OnCreated() override;
    void OnStart() override;
    Routine AwaitClips();
    void GoToEndPos(double duration);
    Sequence MoveDice(const std::vector<Ref<Node>>& places, double duration, bool keepAngles);

    std::vector<Ref<BDaduItem>> betItems = BindAll<BDaduItem>("area");
    std::vector<Ref<DiceCube>> dices = BindAll<DiceCube>("dice");
    std::vector<Ref<SpriteNode>> shadows = BindAll<SpriteNode>("shadow");
    std::vector<Ref<Node>> sPos = BindAll<Node>("sPos");
    std::vector<Ref<Node>> ePos = BindAll<Node>("ePos");
    Ref<Node> diceTotal = Bind("diceTotal");
    Ref<Label> diceText = Bind("diceText");
    DiceData diceData;
    Sequence moving;
    RoutineHandle awaiting;
    bool isAnimating = false;
    bool prepared = false;
};

} // namespace games::bdadu
