#pragma once

// The night city behind the menu: its lights twinkle, and its colour slowly warms and cools again. Place it
// as `CityBackground {}` after `import app.ui.effects`.

#include "app/ui/effects/Motions.h"

namespace app {

class CityBackground : public Component {
public:
    using Component::Component;

    // A rest, and then the colour warms and cools again.
    static constexpr double RestSeconds = 5;
    static constexpr double BlendSeconds = 10;
    static constexpr double CycleSeconds = RestSeconds + 2 * BlendSeconds;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Routine BlendColor(double delay);

    Ref<Node> glow = Bind("glow");
    std::vector<Ref<SparkRotate>> lightSparks = BindAll<SparkRotate>("spark");
    RoutineHandle blending;
    // Of the blend under way.
    std::optional<double> blendStart;
};

} // namespace app
