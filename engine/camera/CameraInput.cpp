/*
 * Axis reads go through one provider slot shared by the whole process. SetAxisProvider and Reset
 * write that slot, and GetInputAxis looks at it on every read, so a swap shows at the next read.
 * While the slot is empty, the mouse answers.
 */
#include "engine/camera/CameraInput.h"

#include "engine/input/Mouse.h"

namespace engine {

namespace {

// Being a function-local static, the slot is built on first use, so it can be used even during
// static initialization.
CameraInput::AxisProvider& Provider() {
    static CameraInput::AxisProvider provider;
    return provider;
}

// A movement of 25 pixels reads as 2.5 on the axis.
constexpr float mousePixelsToAxis = 0.1f;

} // namespace

void CameraInput::SetAxisProvider(AxisProvider provider) {
    Provider() = std::move(provider);
}

bool CameraInput::HasCustomProvider() {
    return static_cast<bool>(Provider());
}

float CameraInput::GetInputAxis(const std::string& axisName) {
    if (const auto& provider = Provider()) {
        return provider(axisName);
    }
    return EngineAxis(axisName);
}

float CameraInput::EngineAxis(std::string_view axisName) {
    const Mouse* mouse = Mouse::current();
    if (mouse == nullptr) {
        return 0.0f;
    }
    if (axisName == "Mouse X") {
        return mouse->delta().ReadVector2().x * mousePixelsToAxis;
    }
    if (axisName == "Mouse Y") {
        return mouse->delta().ReadVector2().y * mousePixelsToAxis;
    }
    if (axisName == "Mouse ScrollWheel") {
        return mouse->scroll().ReadVector2().y * mousePixelsToAxis;
    }
    return 0.0f;
}

void CameraInput::Reset() {
    Provider() = nullptr;
}

} // namespace engine
