#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Zentavo::InGameSystem {

class DriftZone;

// Keeps only the drift zones near the player's car switched on in a drift race. With more than
// three zones on the track it starts with the first zone ahead of the player's spawn and the one
// after it, and each time the player's car leaves a zone it switches on that zone and the two after
// it (round the list) and all others off. Opponents leaving zones do not move the window: it
// follows the player. With three zones or fewer every zone stays as the track placed it.
class DriftZoneManager : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    static constexpr std::size_t MinZonesForWindow = 4;

    DriftZoneManager() = default;
    DriftZoneManager(const DriftZoneManager& other) = default;

    std::vector<engine::WeakRef<DriftZone>> driftZones;
    bool isEnabled = false;

    // ISubManager, from the drift race manager's start-up.
    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    // Takes the zones (in track order) and switches on the first window from firstZone.
    void SetZones(std::vector<engine::WeakRef<DriftZone>> zones, int firstZone);
    void EnableNextTwo(int firstZone);
    void OnDriftZoneEntered(bool entered, engine::Transform* car, DriftZone* zone);

    void OnDestroy() override;

private:
    // Switches on the count zones from first on (round the list) and all others off.
    void EnableWindow(int first, int count);
    int IndexOf(const DriftZone* zone) const;
    static int PlayerSpawnZoneIndex();
};

} // namespace Zentavo::InGameSystem
