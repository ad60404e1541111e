#pragma once

// How the board pays, in eleven pages: the dealer explains one kind of bet at a time while its button glows.
// It opens by itself until the player has closed it once, and from the help button at any time.

#include "table/objects/common/Objects.h"

namespace games::bdadu {

using namespace table;

class BDaduTutorial : public Component, public Single<BDaduTutorial> {
public:
    static constexpr auto Template = "games/bdadu/BDaduTutorial.qml";
    static constexpr auto Setting = "BDaduTutorial";
    static constexpr int LastPage = 10;
    using Component::Component;

    static bool Seen();
    void Show();
    void Hide();
    void Next();
    void Back();
    void GoToState(int state);
    int Page() const { return curState; }
    bool IsShowing() const { return node.ActiveSelf(); }
    // The kind buttons that glow, in the order of the pages that they stand for.
    std::vector<bool> Glowing() const;

private:
    void OnCreated() override { SetActive(false); }
    void Glow(bool enable, Button& button);
    void Glows(bool enable);
    Routine Pulse();

    Ref<Label> dealerText = Bind("dealerText");
    Ref<Button> btnNext = Bind("btnNext");
    Ref<Button> btnBack = Bind("btnBack");
    Ref<Button> btnExit = Bind("btnExit");
    // Pages 1 to 8.
    std::vector<Ref<Button>> kindButtons{Bind("btnSingle"),  Bind("btnPair"),   Bind("btnSmall"),
                                         Bind("btnBig"),     Bind("btnNumber"), Bind("btnDouble"),
                                         Bind("btnTripleA"), Bind("btnTripleB")};
    std::vector<bool> lit = std::vector<bool>(kindButtons.size());
    std::vector<double> glowSince = std::vector<double>(kindButtons.size());
    RoutineHandle pulsing;
    int curState = 0;
};

} // namespace games::bdadu
