#include "app/ui/controls/Controls.h"

#include "app/ui/controls/GradientLabel.h"

#include <QQmlEngine>

namespace app {

void RegisterControls() {
    [[maybe_unused]] static const int once =
        qmlRegisterType<GradientLabel>("app.ui.controls", 1, 0, "GradientLabel");
}

} // namespace app
