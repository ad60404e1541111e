#include "table/objects/scenery/CameraController.h"

#include "engine/Api.h"
#include "engine/Stage.h"

namespace table::CameraController {

void ShakeCamera() {
    // The camera owns its shake, so that it comes to rest even when the scene ends meanwhile.
    engine::SceneNode& camera = engine::Engine::Current().GetStage().Camera();
    engine::Animator(camera, &camera).ShakePosition(0.5, 0.4);
}

} // namespace table::CameraController
