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
    // How far the area, and its labels, show their lit colours, from 0 to 1.
    double PictureLit() const { return pictureRest + Blended(&Blend::Picture); }
    double LabelsLit() const { return labelsRest + Blended(&Blend::Labels); }

    void EnableTouch(std::function<void(int)> onBet);
    void DisableTouch();
    // The area blends `loops` half-seconds there and back and its labels once, and then it is plain again;
    // a glow that is still on its way adds to it. Without `animate` the area and its labels are lit at once.
    void Glow(bool enable, bool animate = true, int loops = 20);

private:
    // One glow under way: it moves the colours toward the lit ones by what was left of the way as it began.
    struct Blend {
        double since = 0;
        int loops = 0;
        double pictureReach = 1, labelsReach = 1;
        // What it had moved them by when the colours were last set outright, from which it goes on.
        double pictureFrom = 0, labelsFrom = 0;

        double Picture(double now) const;
        double Labels(double now) const;
        double Ends() const { return since + loops * GlowSeconds; }
    };

    void OnCreated() override;
    void Touch();
    double Blended(double (Blend::*part)(double) const) const;
    // The colours outright, from which the glows under way go on.
    void SetColours(double amount);
    void ShowColours();
    Routine Stepping();

    EnumBDaduBet kind = EnumBDaduBet(Property("kind").toInt());
    Ref<Button> tap = BindSelf();
    std::function<void(int)> onBet;
    std::vector<Blend> blends;
    double pictureRest = 0, labelsRest = 0;
    RoutineHandle stepping;
    bool touchEnabled = false;
    int touchCount = 0;
    bool lit = false;
};

} // namespace games::bdadu
