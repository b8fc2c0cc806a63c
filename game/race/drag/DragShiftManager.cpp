/*
 * Passes spawn, start, gear and frame events to the shift judges of both cars and draws the
 * player's coming shift window on the rev dial. The tables have to be loaded before the cars
 * spawn, because the spawn handlers hand them to the judges. Those handlers also keep weak
 * references to each car and its judge, and later steps skip a judge that is gone. The dial is
 * redrawn when the player's car spawns, at the start and on the player's own gear changes.
 */
#include "game/race/drag/DragShiftManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/drag/DragAIController.h"
#include "game/race/drag/DragPlayerController.h"
#include "game/vehicle/gears/GearAndRpmData_SO.h"
#include "game/vehicle/gears/GearAndRpmDetailed.h"
#include "game/vehicle/gears/GearAndShiftAtQualityData_SO.h"
#include "game/vehicle/proxy/AIKarvoProxyController.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"

namespace Zentavo::InGameSystem {

namespace {

using CarEvents = CarSystem::EventManager;
using RaceEvents = Events::EventManager;

// The dial's full sweep is drawn for 0 to this many revolutions per minute.
constexpr float DialTopRPM = 8000.0f;

// Turns the picture to the band's lower bound and fills it by the band's width. With 120 degrees
// at 0 rpm and 0.03 degrees per rpm, a band of 6000 to 6500 is turned to 120 - 180 = -60 degrees
// and filled to 15 * sliderFactor.
void DrawWindow(engine::Image* image, engine::RectTransform* rect, engine::Vector3 rotation,
                const KARVOTranslator::RPMRange& band, float angleFor0RPM, float degreesPerRPM,
                float sliderFactor) {
    // The dial's art turns with its rect, or with the picture itself where it has none.
    engine::Transform* turned = rect != nullptr ? rect->transform() : nullptr;
    if (turned == nullptr && image != nullptr) {
        turned = image->transform();
    }
    if (turned != nullptr) {
        turned->SetLocalEulerAngles(
            engine::Vector3(rotation.x, rotation.y, angleFor0RPM - band.Lower() * degreesPerRPM));
    }
    if (image != nullptr) {
        image->SetFillAmount((band.Upper() - band.Lower()) * degreesPerRPM * sliderFactor);
    }
}

} // namespace

// Both cars get the same table objects, so a change made to a window for one car also applies to
// the other.
void DragShiftManager::LoadShiftTables() {
    gearAndRpmListForPlayer =
        engine::Resources::Load<KARVOTranslator::GearAndRpmData_SO>(ShiftWindowsAssetName);
    gearAndShiftAtQualityListForPlayer =
        engine::Resources::Load<KARVOTranslator::GearAndShiftAtQualityData_SO>(ShiftQualitiesAssetName);
    gearAndRpmListForAI = gearAndRpmListForPlayer;
    gearAndShiftAtQualityListForAI = gearAndShiftAtQualityListForPlayer;
}

// The rects are looked up once here; DrawWindow turns the picture's own transform when no rect is
// held.
void DragShiftManager::AwakeInit() {
    if (engine::Image* perfect = rpmPerfectIndicatorImage.get()) {
        rpmPerfectIndicatorImageRectTransform = perfect->GetComponent<engine::RectTransform>();
    }
    if (engine::Image* good = rpmGoodIndicatorImage.get()) {
        rpmGoodIndicatorImageRectTransform = good->GetComponent<engine::RectTransform>();
    }
    CarEvents::OnPlayerCarSpawned.Subscribe(this, &DragShiftManager::EventManagerOnOnPlayerCarSpawned);
    CarEvents::OnAICarSpawned.Subscribe(this, &DragShiftManager::EventManagerOnOnAICarSpawned);
}

void DragShiftManager::OnEnableInit() {
    RaceEvents::OnGearChangedTo.Subscribe(this, &DragShiftManager::OnGearChangedTo);
    RaceEvents::OnRaceStarted.Subscribe(this, &DragShiftManager::OnOnRaceStarted);
}

void DragShiftManager::OnDisableInit() {
    Unsubscribe();
}

void DragShiftManager::Unsubscribe() {
    CarEvents::OnPlayerCarSpawned.Unsubscribe(this, &DragShiftManager::EventManagerOnOnPlayerCarSpawned);
    CarEvents::OnAICarSpawned.Unsubscribe(this, &DragShiftManager::EventManagerOnOnAICarSpawned);
    RaceEvents::OnGearChangedTo.Unsubscribe(this, &DragShiftManager::OnGearChangedTo);
    RaceEvents::OnRaceStarted.Unsubscribe(this, &DragShiftManager::OnOnRaceStarted);
}

void DragShiftManager::OnDestroy() {
    // A scene torn down without its disable step leaves no listener pointing here.
    Unsubscribe();
}

// A proxy of another type is ignored. The order below matters: the dial needs the stored car for
// its visibility, the judge's loaded table for its window and the degrees per rpm for its angles.
void DragShiftManager::EventManagerOnOnPlayerCarSpawned(Interface::IKarvoProxy* proxy) {
    auto* player = dynamic_cast<KARVOTranslator::PlayerKarvoProxyController*>(proxy);
    if (player == nullptr) {
        return;
    }
    playerKarvoVehicle = player;
    playerController = player->GetComponent<DragPlayerController>();
    if (DragPlayerController* controller = playerController.get()) {
        controller->VehicleIsLoaded(gearAndRpmListForPlayer, gearAndShiftAtQualityListForPlayer);
    }
    rpmToDegreeConstant = (angleFor0RPM - angleFor8000RPM) / DialTopRPM;
    // The race has not started at a normal spawn, so gear 0 shows window 0, the launch.
    SetRPMIndicator(0);
}

void DragShiftManager::EventManagerOnOnAICarSpawned(Interface::IKarvoProxy* proxy) {
    auto* ai = dynamic_cast<KARVOTranslator::AIKarvoProxyController*>(proxy);
    if (ai == nullptr) {
        return;
    }
    aiKarvoVehicle = ai;
    AIController = ai->GetComponent<DragAIController>();
    if (DragAIController* controller = AIController.get()) {
        // Loading also sets the engine speed for the opponent's first shift, so its tables must be
        // there by now.
        controller->VehicleIsLoaded(gearAndRpmListForAI, gearAndShiftAtQualityListForAI);
    }
}

// The launch is judged as a made-up change to gear 0. Each judge must get OnRaceStarted first:
// that raises the index of gear 0 from 0 to 1, and the judging step subtracts one to reach window
// 0. Before it, the index would be -1.
void DragShiftManager::OnOnRaceStarted() {
    raceStarted = true;
    DragPlayerController* player = playerController.get();
    DragAIController* ai = AIController.get();
    if (player != nullptr) {
        player->OnRaceStarted();
    }
    if (ai != nullptr) {
        ai->OnRaceStarted();
        ai->OnOnGearChangedTo(aiKarvoVehicle.get(), 0);
    }
    if (player != nullptr) {
        player->OnOnGearChangedTo(playerKarvoVehicle.get(), 0);
    }
    // With raceStarted now set, gear 0 selects window 1, so the dial moves on from the launch to
    // the first real shift.
    SetRPMIndicator(0);
}

// Both judges get every change and compare the proxy with their own car; the dial makes the same
// check here, so the opponent's shifts leave it alone.
void DragShiftManager::OnGearChangedTo(Interface::IKarvoProxy* proxy, int gear) {
    if (DragPlayerController* player = playerController.get()) {
        player->OnOnGearChangedTo(proxy, gear);
    }
    if (DragAIController* ai = AIController.get()) {
        ai->OnOnGearChangedTo(proxy, gear);
    }
    const KARVOTranslator::PlayerKarvoProxyController* player = playerKarvoVehicle.get();
    if (player != nullptr && proxy == static_cast<const Interface::IKarvoProxy*>(player)) {
        SetRPMIndicator(gear);
    }
}

// Shows the window of the coming shift, one index above the one the judge used for the change just
// made: after the start, gear 1 draws window 2. Without a window the pictures keep their last
// angle and fill, though their visibility has already been updated.
void DragShiftManager::SetRPMIndicator(int gear) {
    SetIndicatorVisibility(gear);
    const DragPlayerController* player = playerController.get();
    const KARVOTranslator::GearAndRpmDetailed* window =
        player != nullptr ? player->WindowAt(gear + (raceStarted ? 1 : 0)) : nullptr;
    if (window == nullptr) {
        return;
    }
    DrawWindow(rpmPerfectIndicatorImage.get(), rpmPerfectIndicatorImageRectTransform.get(),
               rpmPerfectIndicatorImageRotationVector, window->rpmRangePerfect, angleFor0RPM,
               rpmToDegreeConstant, sliderFactor);
    DrawWindow(rpmGoodIndicatorImage.get(), rpmGoodIndicatorImageRectTransform.get(),
               rpmGoodIndicatorImageRotationVector, window->rpmRangeGood, angleFor0RPM, rpmToDegreeConstant,
               sliderFactor);
}

// Gives the degrees per rpm, for example (120 - -120) / 8000 = 0.03. DrawWindow uses the stored
// result, so a change to either dial angle shows only after this is worked out again.
void DragShiftManager::CalculateRPMIndicatorValues() {
    rpmToDegreeConstant = (angleFor0RPM - angleFor8000RPM) / DialTopRPM;
}

// The top gear has no shift left to show. With six gears counted from 0, gear 4 gives 5 < 6 and
// shows the pictures, while gear 5 gives 6 < 6 and hides them. They are hidden without a player
// car too.
void DragShiftManager::SetIndicatorVisibility(int gear) {
    const KARVOTranslator::PlayerKarvoProxyController* player = playerKarvoVehicle.get();
    const bool visible = player != nullptr && gear + 1 < player->KARVO_TotalGears();
    if (engine::Image* perfect = rpmPerfectIndicatorImage.get()) {
        perfect->SetEnabled(visible);
    }
    if (engine::Image* good = rpmGoodIndicatorImage.get()) {
        good->SetEnabled(visible);
    }
}

// Holding and easing of the ratios run only after the start.
void DragShiftManager::Update() {
    if (!raceStarted) {
        return;
    }
    const float deltaTime = engine::Time::deltaTime;
    if (DragPlayerController* player = playerController.get()) {
        player->InitUpdate(deltaTime);
    }
    if (DragAIController* ai = AIController.get()) {
        ai->InitUpdate(deltaTime);
    }
}

// The car and judge references are not remapped here; the spawn handlers fill them.
void DragShiftManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(rpmPerfectIndicatorImage);
    map.Remap(rpmGoodIndicatorImage);
    map.Remap(rpmPerfectIndicatorImageRectTransform);
    map.Remap(rpmGoodIndicatorImageRectTransform);
}

} // namespace Zentavo::InGameSystem
