#pragma once

// The rays behind a prize: two fans that turn against each other, linear and endless, for as long as the show
// is on. Bind it to a `LightShow {}` by its id.

#include "shop/Shop.h"

namespace shop {

class LightShow : public Component {
public:
    using Component::Component;

    // The outer fan turns clockwise, the inner one back.
    static constexpr double OuterTurnSeconds = 50;
    static constexpr double InnerTurnSeconds = 20;

private:
    void OnEnabled() override;
    Routine Turn();

    Ref<Node> bglight0 = Bind("bglight0");
    Ref<Node> bglight1 = Bind("bglight1");
    RoutineHandle turning;
};

} // namespace shop
