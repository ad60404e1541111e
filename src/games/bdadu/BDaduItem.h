#pragma once

// One area of the dice board: it shows its kind and odds, takes one touch a betting round, and glows when a
// roll wins it.

#include "app/model/BoardBets.h"
#include "table/objects/common/Objects.h"

namespace games::bdadu {

using namespace table;

class BDaduItem : public Component {
public:
    static constexpr auto Template = "games/bdadu/BoardArea.qml";
    using Component::Component;

    // How a glow blends: each half-second one way.
    static constexpr double GlowSeconds = 0.5;

    EnumBDaduBet Kind() const { return kind; }
    bool TouchEnabled() const { return touchEnabled; }
    bool Lit() const { return lit; }

    void EnableTouch(std::function<void(int)> onBet);
    void DisableTouch();
    // `loops` half-second blends there and back; the area is plain again after them.
    void Glow(bool enable, bool animate = true, int loops = 20);

private:
    void OnCreated() override;
    void Touch();
    void SetLit(double amount);

    EnumBDaduBet kind = EnumBDaduBet(Property("kind").toInt());
    Ref<Button> tap = BindSelf();
    std::function<void(int)> onBet;
    Sequence glow;
    bool touchEnabled = false;
    int touchCount = 0;
    bool lit = false;
};

} // namespace games::bdadu
