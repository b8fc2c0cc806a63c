/*
 * Starts the performance tuner and brackets each scene load with a start and a stop call, linked
 * by the value kept in result.
 */
#include "game/services/thirdparty/PerformanceTunerManager.h"

#include "engine/backend/OutsidePlatformServices.h"
#include "engine/core/SceneManager.h"
#include "engine/render/QualitySettings.h"
#include "game/foundation/events/CommonEventManager.h"

namespace Zentavo::ThirdParty {

namespace {

engine::PerformanceTuner& Tuner() {
    return *engine::OutsidePlatformServices::Current().tuner;
}

} // namespace

// ThirdPartyGeneralManager starts StartTuner directly and does not call this method; doing both
// would start the tuner twice.
void PerformanceTunerManager::InitAwake() {
    StartCoroutine(StartTuner());
}

engine::Routine PerformanceTunerManager::StartTuner() {
    co_await engine::EndOfFrame{};
    // The error code is kept by the tuner; nothing here depends on it.
    Tuner().Start();
}

void PerformanceTunerManager::OnEnableInit() {
    readySubscription = Common::EventManager::OnSceneReadyToPlay.SubscribeScoped(
        this, &PerformanceTunerManager::OnSceneReadyToPlay);
    sceneChangedSubscription = engine::SceneManager::activeSceneChanged.SubscribeScoped(
        this, &PerformanceTunerManager::OnActiveSceneChanged);
}

void PerformanceTunerManager::OnDisableInit() {
    readySubscription.Reset();
    sceneChangedSubscription.Reset();
}

void PerformanceTunerManager::OnActiveSceneChanged(engine::Scene, engine::Scene next) {
    // The returned value is what OnSceneReadyToPlay hands back to stop the recording. Another
    // scene change before that overwrites it, so the stop then refers to the newer load.
    result =
        Tuner().StartRecordingLoadingTime(1, {next.handle(), engine::QualitySettings::GetQualityLevel()});
}

void PerformanceTunerManager::OnSceneReadyToPlay() {
    Tuner().StopRecordingLoadingTime(result);
}

} // namespace Zentavo::ThirdParty
