/*
 * Translates the pause and race end events into fades of the car master audio, where true fades
 * out and false fades in. The subscriptions last from OnEnableInit to OnDisableInit, and each one
 * made there has its matching removal.
 */
#include "game/vehicle/components/PlayerCarAudioControllerComponent.h"

#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/events/RaceEventManager.h"

namespace Zentavo::InGameSystem {

void PlayerCarAudioControllerComponent::OnEnableInit() {
    CarComponent::OnEnableInit();
    Common::EventManager::OnPauseGame.Subscribe(this, &PlayerCarAudioControllerComponent::OnPauseGame);
    Events::EventManager::OnRaceEnd.Subscribe(this, &PlayerCarAudioControllerComponent::OnRaceEnd);
    EventManager::FadeCarMasterAudio(false, pauseFadeSeconds);
}

void PlayerCarAudioControllerComponent::OnDisableInit() {
    CarComponent::OnDisableInit();
    Common::EventManager::OnPauseGame.Unsubscribe(this, &PlayerCarAudioControllerComponent::OnPauseGame);
    Events::EventManager::OnRaceEnd.Unsubscribe(this, &PlayerCarAudioControllerComponent::OnRaceEnd);
}

// The pause state doubles as the fade direction, so resuming fades the audio back in over the same
// 0.4 s.
void PlayerCarAudioControllerComponent::OnPauseGame(bool paused) {
    EventManager::FadeCarMasterAudio(paused, pauseFadeSeconds);
}

// Uses the 2 s fade instead of the 0.4 s one for pausing.
void PlayerCarAudioControllerComponent::OnRaceEnd() {
    EventManager::FadeCarMasterAudio(true, raceEndFadeSeconds);
}

} // namespace Zentavo::InGameSystem
