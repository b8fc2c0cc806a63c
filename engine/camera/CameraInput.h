#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The one place camera axes read their input from. Every axis with an input axis name asks the
// provider for its value each time its camera updates; a game installs its own provider (for touch
// dragging, say) and the engine's axes answer while none is installed.
class CameraInput {
public:
    using AxisProvider = std::function<float(const std::string& axisName)>;

    // Replaces the provider; an empty one brings the engine's axes back.
    static void SetAxisProvider(AxisProvider provider);
    static bool HasCustomProvider();
    static float GetInputAxis(const std::string& axisName);

    // The engine's own axes: "Mouse X" and "Mouse Y" (the mouse movement of this frame, a tenth
    // per pixel) and "Mouse ScrollWheel"; 0 for any other name or without a mouse.
    static float EngineAxis(std::string_view axisName);

    static void Reset();
};

} // namespace engine
