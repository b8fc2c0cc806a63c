#pragma once

#include "game/ui/race/hud/KMHAndMPHUI.h"

namespace engine {
class Transform;
}

namespace Zentavo::Interface {
class IKarvoProxy;
}

namespace Zentavo::UI {

// The speed with the engine-speed dial and the gear: "N" until the start, "1" at the start, then
// the player's car's gear as the driver counts it (the car's gear 0 is first).
class RpmUI final : public KMHAndMPHUI {
public:
    static constexpr float DegreesPerRpm = 0.029875f;
    static constexpr float NeedleAtRest = 30.0f;

    float RPMNeedleRotation = 0.0f;
    engine::WeakRef<engine::Transform> RPMNeedle;
    Common::FloatVariable* fakeRPM = nullptr;
    engine::WeakRef<engine::Text> gearLabel;
    Interface::IKarvoProxy* playerCarObj = nullptr;

    RpmUI() = default;
    RpmUI(const RpmUI&) = default;

    // The gear text for the car's gear number (-1 neutral).
    static std::string GearText(int gear);
    // The needle's z angle at an engine speed.
    static float NeedleAngle(float rpm) { return NeedleAtRest - rpm * DegreesPerRpm; }

    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

    void EventManager_OnPlayerCarSpawned(Interface::IKarvoProxy* proxy);
    void EventManager_OnRaceStarted();
    void EventManager_OnGearChangedTo(Interface::IKarvoProxy* proxy, int gear);

private:
    void SetGearText(const std::string& text);
};

} // namespace Zentavo::UI
