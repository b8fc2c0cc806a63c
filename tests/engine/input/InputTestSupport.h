/*
 * Gives the input tests a shared action asset, a recorder for callbacks and a fixture that joins
 * them to a clean input system. SetUp resets the system, parses kCarActions, enables the asset and
 * runs one update; a test then fetches actions by name, attaches a CallbackLog and drives the
 * devices. In the JSON a composite head must come before its parts, and tests rely on binding
 * positions and on the group names. A new entry in the middle of a list therefore shifts the
 * indexes they expect.
 */
#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace inputtest {

// The car game's action asset as a designer would write it: the "Player" map with its 1D-axis
// composites shared by both schemes, and part of the "UI" map.
inline const char* const kCarActions = R"json({
  "name": "InputCarController",
  "maps": [
    {
      "name": "Player", "id": "map-player",
      "actions": [
        {"name": "Gas", "type": "Value", "id": "a-gas", "expectedControlType": "Axis", "processors": "", "interactions": "", "initialStateCheck": true},
        {"name": "Steering", "type": "Value", "id": "a-steer", "expectedControlType": "Axis", "processors": "", "interactions": "", "initialStateCheck": true},
        {"name": "Handbrake", "type": "Value", "id": "a-hand", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": true},
        {"name": "NOS", "type": "Value", "id": "a-nos", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": true},
        {"name": "Shift Up", "type": "Value", "id": "a-up", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": true},
        {"name": "Shift Down", "type": "Value", "id": "a-down", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": true},
        {"name": "AcceleratorSteering", "type": "PassThrough", "id": "a-acc", "expectedControlType": "Vector3", "processors": "", "interactions": "", "initialStateCheck": false},
        {"name": "Escape", "type": "Value", "id": "a-esc", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": true}
      ],
      "bindings": [
        {"name": "1D Axis", "id": "b1", "path": "1DAxis", "interactions": "", "processors": "", "groups": "", "action": "Gas", "isComposite": true, "isPartOfComposite": false},
        {"name": "negative", "id": "b2", "path": "<Keyboard>/downArrow", "interactions": "", "processors": "", "groups": "Keyboard;Mobile", "action": "Gas", "isComposite": false, "isPartOfComposite": true},
        {"name": "positive", "id": "b3", "path": "<Keyboard>/upArrow", "interactions": "", "processors": "", "groups": "Keyboard;Mobile", "action": "Gas", "isComposite": false, "isPartOfComposite": true},
        {"name": "1D Axis", "id": "b4", "path": "1DAxis", "interactions": "", "processors": "", "groups": "", "action": "Gas", "isComposite": true, "isPartOfComposite": false},
        {"name": "negative", "id": "b5", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "Keyboard;Mobile", "action": "Gas", "isComposite": false, "isPartOfComposite": true},
        {"name": "positive", "id": "b6", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "Keyboard;Mobile", "action": "Gas", "isComposite": false, "isPartOfComposite": true},
        {"name": "1D Axis", "id": "b7", "path": "1DAxis", "interactions": "", "processors": "", "groups": "", "action": "Steering", "isComposite": true, "isPartOfComposite": false},
        {"name": "Negative", "id": "b8", "path": "<Keyboard>/leftArrow", "interactions": "", "processors": "", "groups": "Keyboard;Mobile", "action": "Steering", "isComposite": false, "isPartOfComposite": true},
        {"name": "Positive", "id": "b9", "path": "<Keyboard>/rightArrow", "interactions": "", "processors": "", "groups": "Keyboard;Mobile", "action": "Steering", "isComposite": false, "isPartOfComposite": true},
        {"name": "1D Axis", "id": "b10", "path": "1DAxis", "interactions": "", "processors": "", "groups": "", "action": "Steering", "isComposite": true, "isPartOfComposite": false},
        {"name": "Negative", "id": "b11", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "Keyboard;Mobile", "action": "Steering", "isComposite": false, "isPartOfComposite": true},
        {"name": "Positive", "id": "b12", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "Keyboard;Mobile", "action": "Steering", "isComposite": false, "isPartOfComposite": true},
        {"name": "", "id": "b13", "path": "<Keyboard>/space", "interactions": "", "processors": "", "groups": "Keyboard;Mobile", "action": "Handbrake", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "b14", "path": "<Accelerometer>/acceleration", "interactions": "", "processors": "", "groups": "Mobile", "action": "AcceleratorSteering", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "b15", "path": "<Keyboard>/rightShift", "interactions": "", "processors": "", "groups": "Keyboard;Mobile", "action": "NOS", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "b16", "path": "<Keyboard>/leftShift", "interactions": "", "processors": "", "groups": "Keyboard;Mobile", "action": "Shift Up", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "b17", "path": "<Keyboard>/leftCtrl", "interactions": "", "processors": "", "groups": "Keyboard;Mobile", "action": "Shift Down", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "b18", "path": "<Keyboard>/escape", "interactions": "", "processors": "", "groups": "Mobile;Keyboard", "action": "Escape", "isComposite": false, "isPartOfComposite": false}
      ]
    },
    {
      "name": "UI", "id": "map-ui",
      "actions": [
        {"name": "Navigate", "type": "Value", "id": "u-nav", "expectedControlType": "Vector2", "initialStateCheck": true},
        {"name": "Submit", "type": "Button", "id": "u-submit", "expectedControlType": "Button"},
        {"name": "Point", "type": "PassThrough", "id": "u-point", "expectedControlType": "Vector2"},
        {"name": "Click", "type": "PassThrough", "id": "u-click", "expectedControlType": "Button"}
      ],
      "bindings": [
        {"name": "Keyboard", "id": "n1", "path": "2DVector", "groups": "", "action": "Navigate", "isComposite": true},
        {"name": "up", "id": "n2", "path": "<Keyboard>/w", "groups": "Keyboard&Mouse", "action": "Navigate", "isPartOfComposite": true},
        {"name": "up", "id": "n3", "path": "<Keyboard>/upArrow", "groups": "Keyboard&Mouse", "action": "Navigate", "isPartOfComposite": true},
        {"name": "down", "id": "n4", "path": "<Keyboard>/s", "groups": "Keyboard&Mouse", "action": "Navigate", "isPartOfComposite": true},
        {"name": "left", "id": "n5", "path": "<Keyboard>/a", "groups": "Keyboard&Mouse", "action": "Navigate", "isPartOfComposite": true},
        {"name": "right", "id": "n6", "path": "<Keyboard>/d", "groups": "Keyboard&Mouse", "action": "Navigate", "isPartOfComposite": true},
        {"name": "", "id": "n7", "path": "<Gamepad>/leftStick", "groups": ";Gamepad", "action": "Navigate"},
        {"name": "", "id": "s1", "path": "*/{Submit}", "groups": "", "action": "Submit"},
        {"name": "", "id": "p1", "path": "<Mouse>/position", "groups": "Keyboard&Mouse", "action": "Point"},
        {"name": "", "id": "p2", "path": "<Touchscreen>/touch*/position", "groups": "Touch", "action": "Point"},
        {"name": "", "id": "c1", "path": "<Touchscreen>/touch*/press", "groups": "Touch", "action": "Click"}
      ]
    }
  ],
  "controlSchemes": [
    {"name": "Keyboard", "bindingGroup": "Keyboard", "devices": [{"devicePath": "<Keyboard>", "isOptional": false, "isOR": false}, {"devicePath": "<Mouse>", "isOptional": false, "isOR": false}]},
    {"name": "Mobile", "bindingGroup": "Mobile", "devices": [{"devicePath": "<Touchscreen>", "isOptional": true, "isOR": false}, {"devicePath": "<Accelerometer>", "isOptional": false, "isOR": false}]}
  ]
})json";

// Writes "started 1", "performed 0.5", "canceled 0" for every callback of the actions it watches.
class CallbackLog {
public:
    // Subscribes to all three events of the action, so their relative order is kept. One log may
    // watch several actions, but a line does not say which action it came from; tests that need to
    // tell them apart should watch one action per log.
    void Watch(engine::InputAction& action) {
        // The braced list works because the three events have one and the same type, which auto*
        // requires.
        for (auto* event : {&action.started, &action.performed, &action.canceled}) {
            // The callback keeps a plain pointer to this log, so the log must stay at its address,
            // neither copied nor moved, once it is watching.
            event->Subscribe(
                this, [this](const engine::InputAction::CallbackContext& context) { Record(context); });
        }
    }

    // Hands over the lines gathered so far and leaves the log empty, so two checks in a row do not
    // see the same callback twice. An empty result means that nothing was called since the last
    // Take.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        // Swapping with a fresh vector empties the member and moves the strings out without
        // copying them.
        taken.swap(lines);
        return taken;
    }

private:
    // Turns one callback into one line of text. Tests compare these lines as exact strings, so a
    // change to the wording or the spacing here breaks their expected lists.
    void Record(const engine::InputAction::CallbackContext& context) {
        // Default stream formatting drops trailing zeros and rounds to six significant digits:
        // 1.0f becomes "1" and 0.3f becomes "0.3", which is how the expected lines are written.
        std::ostringstream line;
        // Canceled is the fallback: it is written for any context that is neither started nor
        // performed.
        line << (context.started() ? "started" : context.performed() ? "performed" : "canceled") << ' ';
        // The value carries its type at run time, and that decides how many components are
        // written; (0, -1) becomes "0,-1".
        if (context.value.type == engine::InputValueType::Vector2) {
            line << context.value.data.x << ',' << context.value.data.y;
        } else {
            // Single values such as an axis or a button are kept in the x component.
            line << context.value.data.x;
        }
        lines.push_back(line.str());
    }

    // One line per callback, in the order of arrival across all watched actions.
    std::vector<std::string> lines;
};

// Every test starts on a fresh input system with the car actions loaded and enabled.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The input system is global to the process, so devices, queued events and key states of
        // an earlier test must go before the asset is loaded.
        engine::InputSystem::Reset();
        // The second argument is just the source name that error texts begin with; no file is
        // read. Malformed JSON throws here, and gtest then reports the test as failed before its
        // body runs.
        asset = engine::InputActionAsset::FromJson(kCarActions, "InputCarController.json");
        // Enables both maps, so Player and UI actions react to the same keys: W drives Gas and
        // UI/Navigate together.
        asset->Enable();
        // Value actions look at controls that are already held when they are enabled. Running that
        // first update here, before any key is pressed, means a test starts from resting actions
        // and its first update handles its own input.
        engine::InputSystem::Update();
    }
    void TearDown() override {
        // The asset goes first, while the input system its actions work with is still in its
        // running state. References obtained from Action end here too.
        asset.reset();
        // Leaves no device or state behind for tests that do not use this fixture.
        engine::InputSystem::Reset();
    }

    // Takes a bare name or "Map/Action", without regard to case. Passing true makes an unknown
    // name throw std::invalid_argument, so the dereference does not meet a null and a misspelt
    // name fails the test at once. The method is const, yet it returns an action that can be
    // changed, since the constness of the pointer does not extend to the asset.
    engine::InputAction& Action(const char* name) const { return *asset->FindAction(name, true); }

    // Sole owner of the maps and actions under test; set in SetUp and freed in TearDown, so it is
    // filled throughout a test body.
    std::unique_ptr<engine::InputActionAsset> asset;
};

} // namespace inputtest
