// SPDX-License-Identifier: MIT
#include "scene_state.h"

namespace vistrane {

SceneState& theScene() {
    static SceneState scene;
    return scene;
}

} // namespace vistrane
