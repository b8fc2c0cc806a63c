#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The car game's input actions: the "InputCarController" action asset (content/input/) wrapped with
// one getter per action of its "Player" and "UI" maps.
//
// Rules of use:
//   - Made from the shipped asset (or from a JSON text in tests). An action the wrapper needs that the
//     asset lacks ends construction with the input system's not-found error, so a broken asset is
//     seen at once rather than as a dead control in a race.
//   - A map's SetCallbacks(instance) replaces the listener of every action of the map in all three
//     phases (started, performed, canceled); SetCallbacks(nullptr) only removes the old one. The
//     instance must outlive its registration; the wrapper removes it when it goes.
//   - The keyboard bindings of "Player" belong to both schemes ("Keyboard" and "Mobile"), so they
//     work whichever mask is set.

class InputCarController {
public:
    using CallbackContext = engine::InputAction::CallbackContext;

    // What listens to the eight car actions; every handler runs on started, performed and canceled.
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnGas(const CallbackContext& context) = 0;
        virtual void OnSteering(const CallbackContext& context) = 0;
        virtual void OnHandbrake(const CallbackContext& context) = 0;
        virtual void OnNOS(const CallbackContext& context) = 0;
        virtual void OnShiftUp(const CallbackContext& context) = 0;
        virtual void OnShiftDown(const CallbackContext& context) = 0;
        virtual void OnAcceleratorSteering(const CallbackContext& context) = 0;
        virtual void OnEscape(const CallbackContext& context) = 0;
    };

    // What listens to the user-interface actions.
    class IUIActions {
    public:
        virtual ~IUIActions() = default;
        virtual void OnNavigate(const CallbackContext& context) = 0;
        virtual void OnSubmit(const CallbackContext& context) = 0;
        virtual void OnCancel(const CallbackContext& context) = 0;
        virtual void OnPoint(const CallbackContext& context) = 0;
        virtual void OnClick(const CallbackContext& context) = 0;
        virtual void OnScrollWheel(const CallbackContext& context) = 0;
        virtual void OnMiddleClick(const CallbackContext& context) = 0;
        virtual void OnRightClick(const CallbackContext& context) = 0;
        virtual void OnTrackedDevicePosition(const CallbackContext& context) = 0;
        virtual void OnTrackedDeviceOrientation(const CallbackContext& context) = 0;
    };

    // The "Player" map.
    class PlayerActions {
    public:
        engine::InputAction& Gas() const { return *gas; }
        engine::InputAction& Steering() const { return *steering; }
        engine::InputAction& Handbrake() const { return *handbrake; }
        engine::InputAction& NOS() const { return *nos; }
        engine::InputAction& ShiftUp() const { return *shiftUp; }
        engine::InputAction& ShiftDown() const { return *shiftDown; }
        engine::InputAction& AcceleratorSteering() const { return *acceleratorSteering; }
        engine::InputAction& Escape() const { return *escape; }

        engine::InputActionMap& Get() const { return *map; }
        void Enable() const { map->Enable(); }
        void Disable() const { map->Disable(); }
        bool enabled() const { return map->enabled(); }
        void SetCallbacks(IPlayerActions* instance);

    private:
        friend class InputCarController;
        void Bind(IPlayerActions* instance, bool subscribe) const;

        engine::InputActionMap* map = nullptr;
        engine::InputAction* gas = nullptr;
        engine::InputAction* steering = nullptr;
        engine::InputAction* handbrake = nullptr;
        engine::InputAction* nos = nullptr;
        engine::InputAction* shiftUp = nullptr;
        engine::InputAction* shiftDown = nullptr;
        engine::InputAction* acceleratorSteering = nullptr;
        engine::InputAction* escape = nullptr;
        IPlayerActions* callbacks = nullptr;
    };

    // The "UI" map.
    class UIActions {
    public:
        engine::InputAction& Navigate() const { return *navigate; }
        engine::InputAction& Submit() const { return *submit; }
        engine::InputAction& Cancel() const { return *cancel; }
        engine::InputAction& Point() const { return *point; }
        engine::InputAction& Click() const { return *click; }
        engine::InputAction& ScrollWheel() const { return *scrollWheel; }
        engine::InputAction& MiddleClick() const { return *middleClick; }
        engine::InputAction& RightClick() const { return *rightClick; }
        engine::InputAction& TrackedDevicePosition() const { return *trackedDevicePosition; }
        engine::InputAction& TrackedDeviceOrientation() const { return *trackedDeviceOrientation; }

        engine::InputActionMap& Get() const { return *map; }
        void Enable() const { map->Enable(); }
        void Disable() const { map->Disable(); }
        bool enabled() const { return map->enabled(); }
        void SetCallbacks(IUIActions* instance);

    private:
        friend class InputCarController;
        void Bind(IUIActions* instance, bool subscribe) const;

        engine::InputActionMap* map = nullptr;
        engine::InputAction* navigate = nullptr;
        engine::InputAction* submit = nullptr;
        engine::InputAction* cancel = nullptr;
        engine::InputAction* point = nullptr;
        engine::InputAction* click = nullptr;
        engine::InputAction* scrollWheel = nullptr;
        engine::InputAction* middleClick = nullptr;
        engine::InputAction* rightClick = nullptr;
        engine::InputAction* trackedDevicePosition = nullptr;
        engine::InputAction* trackedDeviceOrientation = nullptr;
        IUIActions* callbacks = nullptr;
    };

    static constexpr std::string_view AssetName = "InputCarController";

    // The shipped asset, content/input/InputCarController.json. Throws engine::InputAssetError for a
    // bad file and std::runtime_error when it cannot be read.
    InputCarController();
    // Throws engine::InputAssetError for a bad text and std::invalid_argument for a missing action.
    explicit InputCarController(std::string_view json, std::string_view sourceName = AssetName);
    ~InputCarController();
    InputCarController(const InputCarController&) = delete;
    InputCarController& operator=(const InputCarController&) = delete;

    // The shipped asset's text.
    static std::string ReadShippedAsset();

    engine::InputActionAsset& asset() const { return *actionAsset; }

    const std::optional<engine::InputBinding>& bindingMask() const { return actionAsset->bindingMask(); }
    void SetBindingMask(std::optional<engine::InputBinding> mask) {
        actionAsset->SetBindingMask(std::move(mask));
    }
    const std::optional<std::vector<int>>& devices() const { return actionAsset->devices(); }
    void SetDevices(std::optional<std::vector<int>> ids) { actionAsset->SetDevices(std::move(ids)); }
    const std::vector<engine::InputControlScheme>& controlSchemes() const {
        return actionAsset->controlSchemes();
    }
    std::vector<engine::InputBinding> bindings() const { return actionAsset->bindings(); }

    bool Contains(const engine::InputAction& action) const { return actionAsset->Contains(action); }
    std::vector<engine::InputAction*> actions() const { return actionAsset->actions(); }
    void Enable() { actionAsset->Enable(); }
    void Disable() { actionAsset->Disable(); }
    engine::InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const {
        return actionAsset->FindAction(nameOrId, throwIfNotFound);
    }
    int FindBinding(const engine::InputBinding& mask, engine::InputAction*& action) const {
        return actionAsset->FindBinding(mask, action);
    }
    // Removes every callback and drops the asset; the wrapper is of no use afterwards.
    void Dispose();

    PlayerActions& Player() { return player; }
    UIActions& UI() { return ui; }

    // The scheme named "Keyboard" or "Mobile"; its index is looked up once. Throws std::out_of_range
    // when the asset has no such scheme.
    const engine::InputControlScheme& KeyboardScheme();
    const engine::InputControlScheme& MobileScheme();

private:
    const engine::InputControlScheme& Scheme(int& cachedIndex, std::string_view name);

    std::unique_ptr<engine::InputActionAsset> actionAsset;
    PlayerActions player;
    UIActions ui;
    int keyboardSchemeIndex = -1;
    int mobileSchemeIndex = -1;
};
