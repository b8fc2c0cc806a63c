#pragma once

#include "engine/frontend/UiGeometry.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace engine {

// The window's house look: the canvas reference, the colours of pictures that have no file yet,
// the sky, the ground and the road, and the paint of cars that bring none of their own. Read from
// content/frontend/Look.json; a missing or broken file leaves the built-in look, with the reason
// logged, so the window always opens.
struct FrontEndLook {
    CanvasScaling canvas;
    Color menuBackground{0.055f, 0.067f, 0.086f, 1.0f};
    float placeholderRadius = 16.0f;
    // Inline icons by sprite index (the currencies); names without a picture use the image colour.
    std::vector<Color> spriteColors{{1.0f, 0.757f, 0.027f, 1.0f}, {0.239f, 0.863f, 0.518f, 1.0f}};
    Color skyHorizon{0.529f, 0.808f, 0.922f, 1.0f};
    Color skyTop{0.878f, 0.965f, 1.0f, 1.0f};
    Color grass{0.180f, 0.490f, 0.196f, 1.0f};
    Color asphalt{0.169f, 0.184f, 0.212f, 1.0f};
    Color roadLine{1.0f, 1.0f, 1.0f, 1.0f};
    Color kerbRed{0.827f, 0.184f, 0.184f, 1.0f};
    Color kerbWhite{0.96f, 0.96f, 0.96f, 1.0f};
    Color checkpoint{0.247f, 0.663f, 0.961f, 0.4f};
    Color shadow{0.0f, 0.0f, 0.0f, 0.45f};
    Color window{0.106f, 0.141f, 0.188f, 1.0f};
    Color playerMarker{1.0f, 0.702f, 0.0f, 1.0f};
    std::vector<Color> carBodies{{0.898f, 0.224f, 0.208f, 1.0f}};
    Color rims{0.69f, 0.718f, 0.749f, 1.0f};
    Color calipers{0.776f, 0.157f, 0.157f, 1.0f};

    // The look in the content folder's frontend/Look.json.
    static const FrontEndLook& Current();
    // The built-in look with what the JSON text sets; a field that does not read is reported in
    // `error` (naming the field) and keeps its built-in value.
    static FrontEndLook FromJson(const std::string& json, std::string* error);

    Color SpriteColor(int index) const;
};

} // namespace engine
