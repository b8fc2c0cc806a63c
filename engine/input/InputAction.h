#pragma once

#include "engine/events/Event.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputProcessorList.h"
#include "engine/input/InputValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputActionMap;

// Value: follows the strongest bound control, performed on every change, canceled back at rest.
// Button: started when touched, performed each time it is pushed past the press point, canceled
// back at rest. PassThrough: performed on every change of any bound control, never canceled
// until disabled.
enum class InputActionType { Value, Button, PassThrough };

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// Something the player does ("Gas", "Shift Up"), bound to controls by its map's bindings.
// Callbacks run inside InputSystem::Update; an exception from one is logged and the update goes
// on. Disabling an action that is in progress cancels it at once.
class InputAction {
public:
    // What a callback learns: the action, the phase it just entered, the control that drove it and
    // the value at that moment.
    struct CallbackContext {
        InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        const InputControl* control = nullptr;
        InputValue value;

        bool started() const { return phase == InputActionPhase::Started; }
        bool performed() const { return phase == InputActionPhase::Performed; }
        bool canceled() const { return phase == InputActionPhase::Canceled; }
        template <class T> T ReadValue() const {
            return value.As<T>(action != nullptr ? action->name() : "an action");
        }
        bool ReadValueAsButton() const;
    };

    // The fields an action is made with, as the asset lists them.
    struct Setup {
        std::string name;
        InputActionType type = InputActionType::Value;
        std::string id;
        std::string expectedControlType;
        std::string processors;
        std::string interactions;
        bool initialStateCheck = false;
    };

    // Made by InputActionMap::AddAction. Throws std::invalid_argument for processors or
    // interactions this engine does not know.
    InputAction(InputActionMap& map, Setup setup);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return setup.name; }
    const std::string& id() const { return setup.id; }
    // "Map/Action".
    std::string fullName() const;
    InputActionType type() const { return setup.type; }
    const std::string& expectedControlType() const { return setup.expectedControlType; }
    const std::string& processors() const { return setup.processors; }
    const std::string& interactions() const { return setup.interactions; }
    // Value actions always look at the controls' state when enabled; the others when asked to.
    bool initialStateCheck() const { return setup.initialStateCheck || setup.type == InputActionType::Value; }
    InputActionMap& actionMap() const { return map; }

    bool enabled() const { return isEnabled; }
    InputActionPhase phase() const { return currentPhase; }
    void Enable();
    void Disable();

    // The value of the last update; zero of T while idle. Throws std::logic_error when the bound
    // control gives another kind of value than T.
    template <class T> T ReadValue() const { return currentValue.As<T>(setup.name); }
    InputValue ReadRawValue() const { return currentValue; }
    bool IsPressed() const { return pressed; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;
    bool triggered() const { return WasPerformedThisFrame(); }
    // The control that drove the action last; nullptr while idle. Valid until the next update.
    const InputControl* activeControl() const { return driver; }

    // The controls the action's bindings resolve to now, under the masks in force.
    std::vector<const InputControl*> controls();
    std::vector<InputBinding> bindings() const;

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

private:
    friend class InputSystem;

    struct Candidate {
        InputValue value;
        float magnitude = 0.0f;
        const InputControl* control = nullptr;
    };

    // A control bound to a composite part, with the part binding that names it.
    struct PartControl {
        const InputControl* control = nullptr;
        std::size_t bindingIndex = 0;
    };

    struct ResolvedBinding {
        std::size_t bindingIndex = 0;
        bool composite = false;
        std::vector<InputControl*> controls;
        std::vector<std::vector<PartControl>> parts;
    };

    void Process();
    bool EnsureResolved();
    bool TouchedBy(std::uint64_t stamp) const;
    Candidate Evaluate(const ResolvedBinding& binding) const;
    Candidate Strongest() const;
    void ProcessValueOrButton();
    void ProcessPassThrough(bool initialCheck);
    void TrackPress(float magnitude);
    void Enter(InputActionPhase phase, const Candidate& candidate);
    void Raise(const Event<const CallbackContext&>& event);

    InputActionMap& map;
    Setup setup;
    InputProcessorList actionProcessors;
    bool isEnabled = false;
    bool pendingInitialCheck = false;
    InputActionPhase currentPhase = InputActionPhase::Disabled;
    InputValue currentValue;
    const InputControl* driver = nullptr;
    bool pressed = false;
    std::uint64_t pressedInUpdate = 0;
    std::uint64_t releasedInUpdate = 0;
    std::uint64_t performedInUpdate = 0;
    std::uint64_t resolvedVersion = 0;
    std::vector<ResolvedBinding> resolved;
};

} // namespace engine
