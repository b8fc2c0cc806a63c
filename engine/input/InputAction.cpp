/*
 * Turns the state of bound controls into an action's phase, value and started, performed and
 * canceled callbacks. Process is the entry for an update: it resolves bindings to controls when
 * the binding version has moved, leaves early when nothing relevant changed, and then picks either
 * the strongest candidate or, for pass-through, each changed control. Enter stores the new state
 * before Raise calls out, so callbacks read consistent values. A callback may disable its own
 * action, so isEnabled is tested again after events before more state is written.
 */
#include "engine/input/InputAction.h"

#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// Started and Performed are the phases that owe a canceled event before the action can rest.
bool InProgress(InputActionPhase phase) {
    return phase == InputActionPhase::Started || phase == InputActionPhase::Performed;
}

// Supplies wording for the log message in Raise; the default covers Waiting and Disabled, which
// are not raised as events here.
std::string_view PhaseName(InputActionPhase phase) {
    switch (phase) {
    case InputActionPhase::Started:
        return "started";
    case InputActionPhase::Performed:
        return "performed";
    case InputActionPhase::Canceled:
        return "canceled";
    default:
        return "changed";
    }
}

} // namespace

// Compares with the plain press point, without the release margin of TrackPress. With a press
// point of 0.5, a value falling to 0.4 gives false here while IsPressed stays true.
bool InputAction::CallbackContext::ReadValueAsButton() const {
    return value.magnitude() >= InputSystem::buttonPressPoint();
}

InputAction::InputAction(InputActionMap& map, Setup setup) : map(map), setup(std::move(setup)) {
    // The parameter has been moved from and hides the member of the same name, so the body must go
    // through this->setup.
    if (!this->setup.interactions.empty()) {
        throw std::invalid_argument("interactions are not supported (\"" + this->setup.interactions + "\")");
    }
    actionProcessors = InputProcessorList::Parse(this->setup.processors);
}

// Destroying an enabled action unregisters it but raises no canceled event, unlike Disable.
InputAction::~InputAction() {
    if (isEnabled) {
        InputSystem::UnregisterEnabled(*this);
    }
}

std::string InputAction::fullName() const {
    return map.name() + "/" + setup.name;
}

void InputAction::Enable() {
    if (isEnabled) {
        return;
    }
    isEnabled = true;
    currentPhase = InputActionPhase::Waiting;
    // Lets the next Process notice a control that was already held before enabling, which would
    // carry no fresh change stamp.
    pendingInitialCheck = true;
    InputSystem::RegisterEnabled(*this);
}

void InputAction::Disable() {
    if (!isEnabled) {
        return;
    }
    // Cleared before canceled is raised, so a handler that calls Disable again returns at the
    // guard above.
    isEnabled = false;
    InputSystem::UnregisterEnabled(*this);
    if (InProgress(currentPhase)) {
        // The value is reset but the old driver is kept, so the canceled callback still learns
        // which control had driven the action.
        Enter(InputActionPhase::Canceled, Candidate{InputValue{}, 0.0f, driver});
        Raise(canceled);
    }
    currentPhase = InputActionPhase::Disabled;
    currentValue = InputValue{};
    driver = nullptr;
    // A press cut short by disabling counts as a release in the current update.
    if (pressed) {
        pressed = false;
        releasedInUpdate = InputSystem::updateCount();
    }
}

// Zero marks "not pressed yet". Without that test, an action that was never pressed would report a
// press while the update count is still 0.
bool InputAction::WasPressedThisFrame() const {
    return pressedInUpdate != 0 && pressedInUpdate == InputSystem::updateCount();
}

bool InputAction::WasReleasedThisFrame() const {
    return releasedInUpdate != 0 && releasedInUpdate == InputSystem::updateCount();
}

bool InputAction::WasPerformedThisFrame() const {
    return performedInUpdate != 0 && performedInUpdate == InputSystem::updateCount();
}

// Resolves first, so the list follows the masks now in force. A control reached through two
// bindings appears twice.
std::vector<const InputControl*> InputAction::controls() {
    EnsureResolved();
    std::vector<const InputControl*> list;
    for (const ResolvedBinding& binding : resolved) {
        list.insert(list.end(), binding.controls.begin(), binding.controls.end());
        for (const auto& part : binding.parts) {
            for (const PartControl& bound : part) {
                list.push_back(bound.control);
            }
        }
    }
    return list;
}

// Reads the map's entries rather than the resolved list, so bindings shut out by a mask are
// included, as are composites and their parts.
std::vector<InputBinding> InputAction::bindings() const {
    std::vector<InputBinding> list;
    for (const auto& entry : map.entries) {
        if (entry.action == this) {
            list.push_back(entry.binding);
        }
    }
    return list;
}

// Rebuilds the control list when the binding version differs from the one last used. Returns true
// when it did, which makes Process evaluate even though no control was touched.
bool InputAction::EnsureResolved() {
    if (resolvedVersion == InputSystem::bindingVersion()) {
        return false;
    }
    resolvedVersion = InputSystem::bindingVersion();
    resolved.clear();
    const std::vector<InputDevice*> devices = map.UsableDevices();
    ResolvedBinding* composite = nullptr;
    for (std::size_t i = 0; i < map.entries.size(); ++i) {
        const auto& entry = map.entries[i];
        // A part belongs to the composite before it in the map's order. This reset comes before
        // the action test, so another action's binding in between also ends the composite.
        if (!entry.binding.isPartOfComposite) {
            composite = nullptr;
        }
        if (entry.action != this) {
            continue;
        }
        if (entry.binding.isComposite) {
            ResolvedBinding binding;
            binding.bindingIndex = i;
            binding.composite = true;
            // One slot for each part is made up front, so a part that finds no control stays empty
            // and counts as 0 in Evaluate.
            binding.parts.resize(static_cast<std::size_t>(entry.composite->partCount()));
            resolved.push_back(std::move(binding));
            // The pointer stays valid because resolved grows only for entries that are not parts,
            // and those have already cleared it.
            composite = &resolved.back();
        } else if (entry.binding.isPartOfComposite) {
            // Masks are tested on the parts, not on the composite entry, so one composite can be
            // partly active under a mask.
            if (composite != nullptr && map.PassesMasks(entry.binding)) {
                auto& part = composite->parts[static_cast<std::size_t>(entry.part)];
                for (InputControl* control : InputControlPath::FindControls(entry.binding.path, devices)) {
                    part.push_back(PartControl{control, i});
                }
            }
        } else if (map.PassesMasks(entry.binding)) {
            ResolvedBinding binding;
            binding.bindingIndex = i;
            binding.controls = InputControlPath::FindControls(entry.binding.path, devices);
            resolved.push_back(std::move(binding));
        }
    }
    return true;
}

// A control whose change stamp equals the given one changed in the step being processed; composite
// parts count as well.
bool InputAction::TouchedBy(std::uint64_t stamp) const {
    auto touched = [stamp](const InputControl* control) { return control->changeStamp() == stamp; };
    for (const ResolvedBinding& binding : resolved) {
        if (std::any_of(binding.controls.begin(), binding.controls.end(), touched)) {
            return true;
        }
        for (const auto& part : binding.parts) {
            if (std::any_of(part.begin(), part.end(),
                            [&touched](const PartControl& p) { return touched(p.control); })) {
                return true;
            }
        }
    }
    return false;
}

// Reduces a binding to one value, its magnitude and the control behind it. Processors run in the
// order binding, then action; in a composite, each part's own processors run before the parts are
// combined.
InputAction::Candidate InputAction::Evaluate(const ResolvedBinding& binding) const {
    const auto& entry = map.entries[binding.bindingIndex];
    Candidate best;
    if (!binding.composite) {
        for (const InputControl* control : binding.controls) {
            const InputValue value = actionProcessors.Apply(entry.processors.Apply(control->ReadValue()));
            const float magnitude = value.magnitude();
            // The first control is taken even at magnitude 0, so control is null only if nothing
            // was bound. The strict comparison lets the earlier control win a tie.
            if (best.control == nullptr || magnitude > best.magnitude) {
                best = Candidate{value, magnitude, control};
            }
        }
        return best;
    }
    std::vector<float> actuations(binding.parts.size(), 0.0f);
    float strongestPart = 0.0f;
    for (std::size_t p = 0; p < binding.parts.size(); ++p) {
        for (const PartControl& bound : binding.parts[p]) {
            const float actuation =
                map.entries[bound.bindingIndex].processors.Apply(bound.control->ReadValue()).magnitude();
            // Controls on the same part do not add up: 0.3 and 0.8 give that part 0.8.
            actuations[p] = std::max(actuations[p], actuation);
            if (best.control == nullptr || actuation > strongestPart) {
                strongestPart = actuation;
                best.control = bound.control;
            }
        }
    }
    best.value = actionProcessors.Apply(
        entry.processors.Apply(entry.composite->Evaluate(actuations, InputSystem::buttonPressPoint())));
    best.magnitude = best.value.magnitude();
    return best;
}

// Bindings without controls are passed over. If none is left, the result has magnitude 0, which
// cancels an action in progress.
InputAction::Candidate InputAction::Strongest() const {
    Candidate best;
    for (const ResolvedBinding& binding : resolved) {
        const Candidate candidate = Evaluate(binding);
        if (candidate.control != nullptr &&
            (best.control == nullptr || candidate.magnitude > best.magnitude)) {
            best = candidate;
        }
    }
    return best;
}

void InputAction::Process() {
    const bool rebound = EnsureResolved();
    const bool initialCheck = pendingInitialCheck && initialStateCheck();
    pendingInitialCheck = false;
    // A rebind counts as a change, so an action whose held control has just been masked out is
    // evaluated and can cancel.
    if (!rebound && !initialCheck && !TouchedBy(InputSystem::currentStamp())) {
        return;
    }
    if (setup.type == InputActionType::PassThrough) {
        ProcessPassThrough(initialCheck);
    } else {
        ProcessValueOrButton();
    }
}

// Example for a Button with press point 0.5: 0.2 raises started, 0.6 raises performed, 0.4 raises
// nothing, 0.3 drops the phase to Started, 0.6 performs again, and 0 cancels.
void InputAction::ProcessValueOrButton() {
    const Candidate best = Strongest();
    const bool wasPressed = pressed;
    TrackPress(best.magnitude);
    const bool pressedNow = pressed && !wasPressed;

    if (best.magnitude <= 0.0f) {
        if (InProgress(currentPhase)) {
            Enter(InputActionPhase::Canceled, Candidate{InputValue{}, 0.0f, driver});
            Raise(canceled);
            // A handler that disabled the action has already left it in Disabled, and that must
            // not be overwritten with Waiting.
            if (isEnabled) {
                currentPhase = InputActionPhase::Waiting;
                driver = nullptr;
            }
        }
        return;
    }
    if (currentPhase == InputActionPhase::Waiting) {
        Enter(InputActionPhase::Started, best);
        Raise(started);
        if (!isEnabled) {
            return;
        }
        // A Value action performs straight after starting; a Button does so only if this same
        // change also reached the press point.
        if (setup.type == InputActionType::Value || pressedNow) {
            Enter(InputActionPhase::Performed, best);
            Raise(performed);
        }
        return;
    }
    if (setup.type == InputActionType::Value) {
        if (!currentValue.SameAs(best.value)) {
            Enter(InputActionPhase::Performed, best);
            Raise(performed);
        } else {
            // Another control now gives the same value: the driver is switched without an event.
            driver = best.control;
        }
        return;
    }
    // Stored without an event, so ReadValue follows a half-pushed button between performed
    // callbacks.
    currentValue = best.value;
    driver = best.control;
    if (pressedNow) {
        Enter(InputActionPhase::Performed, best);
        Raise(performed);
    } else if (!pressed && currentPhase == InputActionPhase::Performed) {
        currentPhase = InputActionPhase::Started;
    }
}

// Reports each changed control separately instead of choosing the strongest, so two changes in one
// step raise performed twice. A return to zero is also reported as performed.
void InputAction::ProcessPassThrough(bool initialCheck) {
    const std::uint64_t stamp = InputSystem::currentStamp();
    auto wanted = [stamp, initialCheck](const InputControl* control) {
        // On the initial check, controls away from their default count as changed; those at rest
        // stay silent.
        return control->changeStamp() == stamp || (initialCheck && !control->ReadValue().IsDefault());
    };
    for (const ResolvedBinding& binding : resolved) {
        if (!isEnabled) {
            return;
        }
        if (binding.composite) {
            const bool touched =
                std::any_of(binding.parts.begin(), binding.parts.end(), [&wanted](const auto& part) {
                    return std::any_of(part.begin(), part.end(),
                                       [&wanted](const PartControl& p) { return wanted(p.control); });
                });
            if (touched) {
                const Candidate candidate = Evaluate(binding);
                TrackPress(candidate.magnitude);
                Enter(InputActionPhase::Performed, candidate);
                Raise(performed);
            }
            continue;
        }
        const auto& entry = map.entries[binding.bindingIndex];
        for (const InputControl* control : binding.controls) {
            if (!isEnabled) {
                return;
            }
            if (!wanted(control)) {
                continue;
            }
            const InputValue value = actionProcessors.Apply(entry.processors.Apply(control->ReadValue()));
            const Candidate candidate{value, value.magnitude(), control};
            TrackPress(candidate.magnitude);
            Enter(InputActionPhase::Performed, candidate);
            Raise(performed);
        }
    }
}

// Press and release use different thresholds, so a value trembling around the press point does not
// toggle. With a press point of 0.5, it presses at 0.5 and releases below 0.375.
void InputAction::TrackPress(float magnitude) {
    const float pressPoint = InputSystem::buttonPressPoint();
    if (!pressed && magnitude >= pressPoint) {
        pressed = true;
        pressedInUpdate = InputSystem::updateCount();
    } else if (pressed && magnitude < pressPoint * 0.75f) {
        pressed = false;
        releasedInUpdate = InputSystem::updateCount();
    }
}

void InputAction::Enter(InputActionPhase phase, const Candidate& candidate) {
    currentPhase = phase;
    currentValue = candidate.value;
    driver = candidate.control;
    if (phase == InputActionPhase::Performed) {
        performedInUpdate = InputSystem::updateCount();
    }
}

void InputAction::Raise(const Event<const CallbackContext&>& event) {
    // The context is a snapshot: a handler that disables the action changes its phase and driver,
    // but later handlers and the log message still see the values of this event.
    const CallbackContext context{this, currentPhase, driver, currentValue};
    try {
        event.Raise(context);
    } catch (const std::exception& error) {
        Debug::LogException(error,
                            "input action \"" + fullName() + "\" " + std::string(PhaseName(context.phase)));
    }
}

} // namespace engine
