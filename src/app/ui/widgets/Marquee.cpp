#include "app/ui/widgets/Marquee.h"

namespace app {

void Marquee::CheckList() {
    // A slow drift rather than a crossing, so it steps on the ambient grid.
    constexpr double driftSeconds = 2000;
    if (scroll.IsActive() || list.isEmpty())
        return;
    scrollText->SetText(list.constFirst());
    // The label's width and half the screen's, in pixels, as a whole number, and then in world units.
    const double pixels =
        std::floor(scrollText->Property("width").toDouble() + WorldWidth * PixelsPerUnit / 2);
    // From that far to the right of the marquee to that far to its left.
    const double distance = pixels / PixelsPerUnit;
    const double from = node.Position().x();
    scrollText->node.SetPosition(Vec(from + distance, scrollText->Position().y()));
    scroll = Animate().MoveX(from - distance, driftSeconds).SetSteps(AmbientSteps);
    scroll.OnStart([this] { scrollText->SetActive(true); }).OnComplete([this] {
        scrollText->SetActive(false);
        list.removeFirst();
    });
}

} // namespace app
