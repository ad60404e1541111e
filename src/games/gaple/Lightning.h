#pragma once

// The four bolts with which the Gaple table points at seats and at a laid double.

#include "app/ui/Ui.h"

namespace games {

using namespace app;

class Lightning : public Component {
public:
    using Component::Component;

    void HideLightning();
    // To each of two to four targets, until hidden.
    void ShowLightningPulse(Node& start, const std::vector<Node*>& targets);
    // Two bolts, one each way, or a single one. The last zap's time holds for all.
    void ShowLightningZap(Node& start, Node& target, double duration);
    void ShowShortZap(Node& start, Node& target, double duration);

private:
    struct Bolt {
        Ref<SpriteNode> sprite;
        Ref<Node> start;
        Ref<Node> end;
    };

    void OnCreated() override;
    void OnLateFrame() override;
    void Strike(int index, Node& start, Node& end);
    void HideAfter(double delay);

    std::array<Bolt, 4> bolts;
    RoutineHandle hideBolt;
};

} // namespace games
