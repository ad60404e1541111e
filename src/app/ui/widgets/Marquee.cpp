#include "app/ui/widgets/Marquee.h"

namespace app {

void Marquee::CheckList() {
    constexpr double unitsPerSecond = 1;
    if (scroll.IsActive() || list.isEmpty())
        return;
    scrollText->SetText(list.constFirst());
    const double offScreen = (scrollText->Property("width").toDouble() / PixelsPerUnit + WorldWidth) / 2;
    scrollText->node.SetPosition(Vec(offScreen, scrollText->Position().y()));
    scrollText->SetActive(true);
    scroll = Animate(scrollText).MoveX(-offScreen, 2 * offScreen / unitsPerSecond).SetEase(Ease::Linear);
    scroll.OnComplete([this] {
        scrollText->SetActive(false);
        list.removeFirst();
    });
}

} // namespace app
