#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "game/race/RaceSceneInterfaces.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace Zentavo::Interface {
class IKarvoProxy;
}

namespace Zentavo::KARVOTranslator {
class AIKarvoProxyController;
class GearAndRpmData_SO;
class GearAndShiftAtQualityData_SO;
class PlayerKarvoProxyController;
} // namespace Zentavo::KARVOTranslator

namespace Zentavo::InGameSystem {

class DragAIController;
class DragPlayerController;

// The drag race's shift judge on the race managers' object: it hands each drag car its shift
// windows when the car spawns, judges both launches at the start, passes every gear change to the
// cars' judges and draws the perfect and good windows of the player's next shift on the
// engine-speed dial. A drag race has one opponent: the last opponent spawned is the one judged, and
// a race without one judges the player alone.
class DragShiftManager : public engine::MonoBehaviour, public IDragShiftManager {
public:
    // The content assets of the shift windows and the opponent's shift qualities.
    static constexpr const char* ShiftWindowsAssetName = "GearAndRpmData_DRAG";
    static constexpr const char* ShiftQualitiesAssetName = "GearAndShiftAtQualityData_DRAG";

    DragShiftManager() = default;
    DragShiftManager(const DragShiftManager& other) = default;

    // Set with the scene.
    KARVOTranslator::GearAndRpmData_SO* gearAndRpmListForPlayer = nullptr;
    KARVOTranslator::GearAndShiftAtQualityData_SO* gearAndShiftAtQualityListForPlayer = nullptr;
    KARVOTranslator::GearAndRpmData_SO* gearAndRpmListForAI = nullptr;
    KARVOTranslator::GearAndShiftAtQualityData_SO* gearAndShiftAtQualityListForAI = nullptr;
    engine::WeakRef<engine::Image> rpmPerfectIndicatorImage;
    engine::WeakRef<engine::Image> rpmGoodIndicatorImage;
    engine::WeakRef<engine::RectTransform> rpmPerfectIndicatorImageRectTransform;
    engine::WeakRef<engine::RectTransform> rpmGoodIndicatorImageRectTransform;
    // x and y from the dial's art; z is worked out per window.
    engine::Vector3 rpmPerfectIndicatorImageRotationVector;
    engine::Vector3 rpmGoodIndicatorImageRotationVector;
    // Degrees of the dial per revolution per minute.
    float rpmToDegreeConstant = 0.0f;
    float angleFor0RPM = 30.0f;
    float angleFor8000RPM = -209.0f;
    // A fill of 1 spans 90 degrees of the dial.
    float sliderFactor = 1.0f / 90.0f;
    bool raceStarted = false;

    engine::WeakRef<KARVOTranslator::PlayerKarvoProxyController> playerKarvoVehicle;
    engine::WeakRef<KARVOTranslator::AIKarvoProxyController> aiKarvoVehicle;
    engine::WeakRef<DragPlayerController> playerController;
    engine::WeakRef<DragAIController> AIController;

    // Takes the player's and the opponent's tables from content (both race on the same windows).
    void LoadShiftTables();

    // ISubManager, from the drag race manager.
    void InitAwake() override { AwakeInit(); }
    void OnEnableInit() override;
    void OnDisableInit() override;
    void AwakeInit();

    void EventManagerOnOnPlayerCarSpawned(Interface::IKarvoProxy* proxy);
    void EventManagerOnOnAICarSpawned(Interface::IKarvoProxy* proxy);
    void OnOnRaceStarted();
    void OnGearChangedTo(Interface::IKarvoProxy* proxy, int gear);

    void SetRPMIndicator(int gear);
    void CalculateRPMIndicatorValues();
    void SetIndicatorVisibility(int gear);

    // Every frame after the start: the judges' ratio recovery.
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Unsubscribe();
};

} // namespace Zentavo::InGameSystem
