#pragma once

// The player's result after a roll: the round's own bets, up to three, each priced against the dice with the
// board's table, and "YOU WIN" when any of them won, "YOU LOSE" otherwise. It slides in, stays three seconds
// and slides out.

#include "app/model/BoardBets.h"
#include "games/bdadu/BDaduBetItem.h"

namespace games::bdadu {

using namespace table;

class BDaduWin : public Component, public Single<BDaduWin> {
public:
    static constexpr auto Template = "games/bdadu/BDaduWin.qml";
    static constexpr double SlideSeconds = 0.5;
    static constexpr double ShowSeconds = 3;
    using Component::Component;

    // Writes each bet's win into `bets`.
    void Show(const DiceData& diceData, std::vector<BDaduData>& bets);
    void Resett();
    bool IsShowing() const { return node.ActiveSelf(); }
    QString Verdict() const { return winLose->Text(); }

private:
    void OnCreated() override;
    Routine HideInSec(double seconds);
    void ShowEffect(bool on) { confetti->SetActive(on); }

    Ref<Node> modal = Bind("modal");
    Ref<Node> posShow = Bind("posShow");
    Ref<Node> posHide = Bind("posHide");
    Ref<Label> winLose = Bind("winLose");
    Ref<Node> confetti = Bind("confetti");
    std::vector<Ref<BDaduBetItem>> betItems = BindAll<BDaduBetItem>("betItem");
    Sequence sliding;
    RoutineHandle hiding;
};

} // namespace games::bdadu
