#pragma once

#include "engine/render/Camera.h"

#include <string_view>

namespace Zentavo::Helper {

// Edits a camera's culling mask one layer at a time, by layer number or by the layer's name in the
// engine's layer table. A layer outside 0..31 (an unknown name gives -1) is reported and leaves the
// mask as it was; LayerCullingIncludes answers false for it.
class LayerHelper {
public:
    static void LayerCullingShow(engine::Camera& cam, int layer);
    static void LayerCullingShow(engine::Camera& cam, std::string_view layer);
    static void LayerCullingHide(engine::Camera& cam, int layer);
    static void LayerCullingHide(engine::Camera& cam, std::string_view layer);
    static void LayerCullingToggle(engine::Camera& cam, int layer);
    static void LayerCullingToggle(engine::Camera& cam, std::string_view layer);
    // Shows the layer when it is hidden and isOn; hides it when it is shown and not isOn.
    static void LayerCullingToggle(engine::Camera& cam, int layer, bool isOn);
    static void LayerCullingToggle(engine::Camera& cam, std::string_view layer, bool isOn);
    static bool LayerCullingIncludes(const engine::Camera& cam, int layer);
    static bool LayerCullingIncludes(const engine::Camera& cam, std::string_view layer);
    static void LayerCullingHideAllExcept(engine::Camera& cam, int layer);
    static void LayerCullingHideAllExcept(engine::Camera& cam, std::string_view layer);
    static void LayerCullingShowAllExcept(engine::Camera& cam, int layer);
    static void LayerCullingShowAllExcept(engine::Camera& cam, std::string_view layer);
    static void LayerCullingShowAll(engine::Camera& cam);
};

} // namespace Zentavo::Helper
