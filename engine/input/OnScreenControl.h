#pragma once

#include "engine/input/InputControl.h"
#include "engine/math/Vector2.h"

#include <string>
#include <string_view>

namespace engine {

// A touch control drawn on screen that acts as if it were a control of a real device: it writes
// its value into the control its path names ("<Gamepad>/buttonSouth", "<Keyboard>/space") on a
// virtual device of that layout, shared by all on-screen controls of the layout, so the actions
// bound to that path react to it like to the real thing. Values go through the input queue and
// count from the next InputSystem::Update. Letting go of the control (another path, or its end)
// puts the control back to rest and frees the virtual device once nobody uses it.
class OnScreenControl {
public:
    OnScreenControl() = default;
    explicit OnScreenControl(std::string controlPath);
    virtual ~OnScreenControl();
    OnScreenControl(const OnScreenControl&) = delete;
    OnScreenControl& operator=(const OnScreenControl&) = delete;

    const std::string& controlPath() const { return path; }
    // Throws std::invalid_argument for a path that names no control of a device this engine can
    // make; the old path is kept then.
    void SetControlPath(std::string controlPath);

    // The control written into, or nullptr without a path.
    const InputControl* control() const;

    // Throws std::invalid_argument when the control takes another kind of value.
    void SendValueToControl(float value);
    void SendValueToControl(Vector2 value);
    void SendDefaultValueToControl();
    void ReleaseControl();

private:
    InputControl* Target();
    void Attach();

    std::string path;
    std::string layout;
    std::string controlName;
    int deviceId = 0;
};

} // namespace engine
