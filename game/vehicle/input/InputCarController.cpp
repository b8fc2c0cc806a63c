/*
 * Loads the input actions asset, resolves its Player and UI actions once into pointers, and
 * connects one listener per map to them. The constructor parses the JSON and looks up each action
 * by name; SetCallbacks then uses Bind and BindAction to add or remove the listener's handlers.
 * The resolved pointers belong to the asset the wrapper owns, so they are valid only until Dispose
 * releases it.
 */
#include "game/vehicle/input/InputCarController.h"

#include "engine/platform/Application.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using CallbackContext = InputCarController::CallbackContext;

// Both directions use the same pair of instance and method, so a handler added with true is the
// one taken off with false.
template <class Listener, class Method>
void BindAction(engine::InputAction& action, Listener* instance, Method method, bool subscribe) {
    if (subscribe) {
        action.started.Subscribe(instance, method);
        action.performed.Subscribe(instance, method);
        action.canceled.Subscribe(instance, method);
    } else {
        action.started.Unsubscribe(instance, method);
        action.performed.Unsubscribe(instance, method);
        action.canceled.Unsubscribe(instance, method);
    }
}

// The true flag makes a missing name throw instead of returning null, which is why the getters and
// Bind dereference without a check.
engine::InputAction* Require(engine::InputActionMap& map, std::string_view name) {
    return map.FindAction(name, true);
}

} // namespace

// One list serves subscribing and unsubscribing, so the two cannot drift apart; an action left out
// here would never reach the listener.
void InputCarController::PlayerActions::Bind(IPlayerActions* instance, bool subscribe) const {
    using I = IPlayerActions;
    BindAction(*gas, instance, &I::OnGas, subscribe);
    BindAction(*steering, instance, &I::OnSteering, subscribe);
    BindAction(*handbrake, instance, &I::OnHandbrake, subscribe);
    BindAction(*nos, instance, &I::OnNOS, subscribe);
    BindAction(*shiftUp, instance, &I::OnShiftUp, subscribe);
    BindAction(*shiftDown, instance, &I::OnShiftDown, subscribe);
    BindAction(*acceleratorSteering, instance, &I::OnAcceleratorSteering, subscribe);
    BindAction(*escape, instance, &I::OnEscape, subscribe);
}

// The old listener is taken off before the new one goes on, so setting the same instance twice
// does not make its handlers run twice.
void InputCarController::PlayerActions::SetCallbacks(IPlayerActions* instance) {
    if (callbacks != nullptr) {
        Bind(callbacks, false);
    }
    callbacks = instance;
    if (instance != nullptr) {
        Bind(instance, true);
    }
}

void InputCarController::UIActions::Bind(IUIActions* instance, bool subscribe) const {
    using I = IUIActions;
    BindAction(*navigate, instance, &I::OnNavigate, subscribe);
    BindAction(*submit, instance, &I::OnSubmit, subscribe);
    BindAction(*cancel, instance, &I::OnCancel, subscribe);
    BindAction(*point, instance, &I::OnPoint, subscribe);
    BindAction(*click, instance, &I::OnClick, subscribe);
    BindAction(*scrollWheel, instance, &I::OnScrollWheel, subscribe);
    BindAction(*middleClick, instance, &I::OnMiddleClick, subscribe);
    BindAction(*rightClick, instance, &I::OnRightClick, subscribe);
    BindAction(*trackedDevicePosition, instance, &I::OnTrackedDevicePosition, subscribe);
    BindAction(*trackedDeviceOrientation, instance, &I::OnTrackedDeviceOrientation, subscribe);
}

void InputCarController::UIActions::SetCallbacks(IUIActions* instance) {
    if (callbacks != nullptr) {
        Bind(callbacks, false);
    }
    callbacks = instance;
    if (instance != nullptr) {
        Bind(instance, true);
    }
}

// The text returned here lives until the delegated constructor has finished, so the string_view it
// gets stays valid while the asset is parsed.
InputCarController::InputCarController() : InputCarController(ReadShippedAsset()) {}

InputCarController::InputCarController(std::string_view json, std::string_view sourceName)
    : actionAsset(engine::InputActionAsset::FromJson(json, sourceName)) {
    engine::InputActionMap& playerMap = *actionAsset->FindActionMap("Player", true);
    player.map = &playerMap;
    player.gas = Require(playerMap, "Gas");
    player.steering = Require(playerMap, "Steering");
    player.handbrake = Require(playerMap, "Handbrake");
    player.nos = Require(playerMap, "NOS");
    // This name and the next are looked up with a space, unlike AcceleratorSteering; the asset
    // must spell them the same way.
    player.shiftUp = Require(playerMap, "Shift Up");
    player.shiftDown = Require(playerMap, "Shift Down");
    player.acceleratorSteering = Require(playerMap, "AcceleratorSteering");
    player.escape = Require(playerMap, "Escape");

    engine::InputActionMap& uiMap = *actionAsset->FindActionMap("UI", true);
    ui.map = &uiMap;
    ui.navigate = Require(uiMap, "Navigate");
    ui.submit = Require(uiMap, "Submit");
    ui.cancel = Require(uiMap, "Cancel");
    ui.point = Require(uiMap, "Point");
    ui.click = Require(uiMap, "Click");
    ui.scrollWheel = Require(uiMap, "ScrollWheel");
    ui.middleClick = Require(uiMap, "MiddleClick");
    ui.rightClick = Require(uiMap, "RightClick");
    ui.trackedDevicePosition = Require(uiMap, "TrackedDevicePosition");
    ui.trackedDeviceOrientation = Require(uiMap, "TrackedDeviceOrientation");
}

InputCarController::~InputCarController() {
    Dispose();
}

std::string InputCarController::ReadShippedAsset() {
    const std::string path =
        engine::Application::contentPath() + "/input/" + std::string(AssetName) + ".json";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read the input actions asset " + path);
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A second call does nothing, since the asset is already gone; the destructor relies on this when
// the owner has disposed of the wrapper earlier.
void InputCarController::Dispose() {
    if (actionAsset == nullptr) {
        return;
    }
    // Unsubscribing goes through the action pointers, so it has to come before the asset is reset.
    player.SetCallbacks(nullptr);
    ui.SetCallbacks(nullptr);
    actionAsset->Disable();
    actionAsset.reset();
}

const engine::InputControlScheme& InputCarController::KeyboardScheme() {
    return Scheme(keyboardSchemeIndex, "Keyboard");
}

const engine::InputControlScheme& InputCarController::MobileScheme() {
    return Scheme(mobileSchemeIndex, "Mobile");
}

// Each scheme has its own cached index, -1 until found. A failed search leaves it negative, so the
// next call searches again before throwing.
const engine::InputControlScheme& InputCarController::Scheme(int& cachedIndex, std::string_view name) {
    if (cachedIndex < 0) {
        cachedIndex = actionAsset->FindControlSchemeIndex(name);
    }
    if (cachedIndex < 0) {
        throw std::out_of_range("the input actions have no control scheme " + std::string(name));
    }
    return actionAsset->controlSchemes()[static_cast<std::size_t>(cachedIndex)];
}
