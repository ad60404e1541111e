#pragma once

// Scrolls queued texts across the screen, one at a time. Its template has a label with the id `scrollText`.

#include "app/ui/Ui.h"

namespace app {

class Marquee : public Component {
public:
    using Component::Component;

    void AddMarquee(const QString& text) { list << text; }
    // Starts the next text unless one is scrolling. The screen that owns the marquee decides when.
    void CheckList();

private:
    void OnCreated() override { scrollText->SetActive(false); }
    void OnDisabled() override { scroll.Kill(); }

    Ref<Label> scrollText = Bind("scrollText");
    QStringList list;
    Tween scroll;
};

} // namespace app
