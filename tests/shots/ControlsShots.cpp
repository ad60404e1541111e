/*
 * Lays the gallery of controls over the menu backdrop and takes one picture.
 */
#include "support/StageTest.h"

using ControlsShots = StageTest;

TEST_F(ControlsShots, gallery) {
    Build("Picture { anchors.fill: parent; source: 'menu/backdrop' }");
    engine::LoadTemplate("../tests/shots/ControlsGallery.qml", Root().AddChild<engine::Canvas>());
    Shot("controls");
}
