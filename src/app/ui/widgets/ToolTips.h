#pragma once

// A speech bubble that pops up with a text, stays a while and shrinks away. Place it as `ToolTips {}` after
// `import app.ui.widgets`; its tip points up.

#include "app/ui/Ui.h"

namespace app {

class ToolTips : public Component {
public:
    using Component::Component;

    // Does nothing while the bubble is up.
    void Show(const QString& tips, double hideDelay = 2);

private:
    void OnCreated() override { SetActive(false); }

    Ref<Label> toolText = Bind("toolText");
};

} // namespace app
