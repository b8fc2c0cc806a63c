/*
 * Passes each race call on to one event of the hub and keeps no race state. The same call made
 * twice raises its event twice, and the order of calls, such as start before end, is up to the
 * callers. Arguments reach the listeners as given, and car pointers are forwarded without being
 * read. The camera mode change differs from the rest: it is a query, and its answer goes back to
 * the caller.
 */
#include "game/foundation/events/RaceEventManager.h"

namespace Zentavo::InGameSystem::Events {

void EventManager::RaceStarted() {
    OnRaceStarted.Raise();
}

void EventManager::RaceEnd() {
    OnRaceEnd.Raise();
}

// The time travels as a pointer to the variable, not as a number, so a listener that keeps the
// pointer sees later changes. One that needs the finishing time must copy the value.
void EventManager::RaceIsOverForCar(engine::Transform* activeCar,
                                    Zentavo::Common::FloatVariable* raceTimeSinceBeginningAsSeconds) {
    OnRaceIsOverForCar.Raise(activeCar, raceTimeSinceBeginningAsSeconds);
}

void EventManager::StartGameOverUISequence() {
    OnStartGameOverUISequence.Raise();
}

void EventManager::GameOverCameraIsDone() {
    OnGameOverCameraIsDone.Raise();
}

// Carries the request only. The gear that results is announced by a separate call to
// GearChangedTo.
void EventManager::PlayerCarGearShift(Zentavo::Common::GearShift gearShiftDirection) {
    OnPlayerCarGearShift.Raise(gearShiftDirection);
}

void EventManager::GearChangedTo(Zentavo::Interface::IKarvoProxy* proxyKarvoProxyControllerBase, int gear) {
    OnGearChangedTo.Raise(proxyKarvoProxyControllerBase, gear);
}

void EventManager::PlayerCarUseNitro(bool value) {
    OnPlayerCarUseNitro.Raise(value);
}

void EventManager::FireOnResetCar(engine::Transform* carTransform) {
    OnResetCar.Raise(carTransform);
}

void EventManager::SetCarBehaviour(engine::Transform* carTransform,
                                   Zentavo::Common::VehicleMode vehicleMode) {
    OnSetCarBehaviour.Raise(carTransform, vehicleMode);
}

// This event's member has no On prefix, unlike the others in the hub.
void EventManager::FireOnOverrideInputController(bool isOverride) {
    OverrideInputController.Raise(isOverride);
}

void EventManager::FireOnChangeInputController(int controllerIndex) {
    OnChangeInputController.Raise(controllerIndex);
}

void EventManager::SetRaceType(Zentavo::Common::RaceType raceType) {
    OnSetRaceType.Raise(raceType);
}

void EventManager::ActivateKarvoCamera(bool isActive) {
    OnActivateKarvoCamera.Raise(isActive);
}

void EventManager::DragShiftQuality(int qualityIndex) {
    OnDragShiftQuality.Raise(qualityIndex);
}

void EventManager::StartPreTimer() {
    OnPreTimerStarted.Raise();
}

void EventManager::CheckPointFoundByRaycast(engine::Transform* carTransform, int cpIndex) {
    OnCheckPointFoundByRaycast.Raise(carTransform, cpIndex);
}

void EventManager::CheckPointPassed(engine::Transform* transform, int index) {
    OnCheckPointPassed.Raise(transform, index);
}

void EventManager::RoadGuideSet(bool isEnabled) {
    OnRoadGuideSet.Raise(isEnabled);
}

// speedLimit is forwarded even when value is false, so a listener must check value first: the 0
// sent on leaving is not a target speed.
void EventManager::BrakeZoneEntered(bool value, engine::Transform* transform, float speedLimit) {
    OnBrakeZoneEntered.Raise(value, transform, speedLimit);
}

void EventManager::PreRaceCinematicFinished() {
    OnPreRaceCinematicFinished.Raise();
}

void EventManager::PhotoFinishAreaEnter() {
    OnPhotoFinishAreaEnter.Raise();
}

void EventManager::PhotoFinishAreaExit() {
    OnPhotoFinishAreaExit.Raise();
}

void EventManager::BurnoutBeforeRace(Zentavo::Common::RaceType raceType, bool fullThrottle) {
    OnBurnoutBeforeRace.Raise(raceType, fullThrottle);
}

void EventManager::StartWheelSpin() {
    OnStartWheelSpin.Raise();
}

void EventManager::ChangeKarvoCameraFOV() {
    OnChangeKarvoCameraFOV.Raise();
}

void EventManager::SkipCinematic() {
    OnSkipCinematic.Raise();
}

void EventManager::ChangeCamera() {
    OnChangeCamera.Raise();
}

void EventManager::WinRaceInstantly() {
    OnWinRaceInstantly.Raise();
}

void EventManager::ShowFinishLineObjects() {
    OnShowFinishLineObjects.Raise();
}

std::optional<std::string>
EventManager::ChangeKarvoCameraMode(const std::optional<std::string>& cameraModeIndex) {
    // The result is an optional inside an optional: the outer one is empty when nobody listens,
    // the inner one when the answering listener reports no mode. With two listeners answering "A"
    // and then "B", both run and "B" is kept.
    auto answer = OnChangeKarvoCameraMode.Raise(cameraModeIndex);
    // Both empty cases become nullopt here, so a caller cannot tell a missing listener from an
    // answer of no mode.
    return answer ? std::move(*answer) : std::nullopt;
}

// Covers the query as well as the events. A new member of either kind has to be added to this
// list.
void EventManager::ClearAllListeners() {
    OnRaceStarted.Clear();
    OnRaceEnd.Clear();
    OnRaceIsOverForCar.Clear();
    OnStartGameOverUISequence.Clear();
    OnGameOverCameraIsDone.Clear();
    OnPlayerCarGearShift.Clear();
    OnGearChangedTo.Clear();
    OnPlayerCarUseNitro.Clear();
    OnResetCar.Clear();
    OnSetCarBehaviour.Clear();
    OverrideInputController.Clear();
    OnChangeInputController.Clear();
    OnSetRaceType.Clear();
    OnActivateKarvoCamera.Clear();
    OnDragShiftQuality.Clear();
    OnPreTimerStarted.Clear();
    OnCheckPointFoundByRaycast.Clear();
    OnCheckPointPassed.Clear();
    OnRoadGuideSet.Clear();
    OnBrakeZoneEntered.Clear();
    OnPreRaceCinematicFinished.Clear();
    OnPhotoFinishAreaEnter.Clear();
    OnPhotoFinishAreaExit.Clear();
    OnBurnoutBeforeRace.Clear();
    OnStartWheelSpin.Clear();
    OnChangeKarvoCameraFOV.Clear();
    OnSkipCinematic.Clear();
    OnChangeCamera.Clear();
    OnWinRaceInstantly.Clear();
    OnShowFinishLineObjects.Clear();
    OnChangeKarvoCameraMode.Clear();
}

} // namespace Zentavo::InGameSystem::Events
