/*
 * Plays the car-unlock scene from the moment its additive scenes are loaded. The car is loaded and
 * placed asynchronously, and its callback leads to OnCarPlaced, which announces readiness and
 * starts the timed routine; that routine ends in CarUnlockFinished. Without a car or a spot the
 * same path is entered directly, so the scene still reaches its end.
 */
#include "game/shell/scenes/CarUnlockAnimationManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/UIMessages.h"
#include "game/catalogue/cars/CarDatabaseHolder.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/debug/GameEventNameStrings.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/shell/ManagersEventManager.h"
#include "game/shell/scenes/CarUnlockSceneData.h"
#include "game/shell/scenes/ShowRoomBuilder.h"

namespace Zentavo::Managers::CarUnlockScene {

void CarUnlockAnimationManager::OnEnableInit() {
    Common::EventManager::OnAdditiveScenesLoaded.Subscribe(
        this, &CarUnlockAnimationManager::OnAdditiveScenesLoaded);
}

void CarUnlockAnimationManager::OnDisableInit() {
    Common::EventManager::OnAdditiveScenesLoaded.Unsubscribe(
        this, &CarUnlockAnimationManager::OnAdditiveScenesLoaded);
    // The helper is null when no car was ever requested, for example after the no-car path below.
    // The instance is handed back before the helper that knows it is destroyed.
    if (addressableInstantiateHelper != nullptr) {
        addressableInstantiateHelper->ReleaseInstance();
        addressableInstantiateHelper.reset();
    }
}

void CarUnlockAnimationManager::OnAdditiveScenesLoaded() {
    CarSystem::CarDatabase_SO* car = CarUnlockSceneData::CarDatabase();
    engine::Transform* at = spawnTransform.get();
    if (car == nullptr || at == nullptr) {
        // Nothing to show: the scene still becomes ready instead of waiting for a car for ever.
        engine::Debug::LogWarning("The car-unlock scene has no car to show");
        OnCarPlaced();
        return;
    }
    using Handle = engine::AsyncOperationHandle<engine::GameObject>;
    auto beforeInstantiation = Handle::Callback::Keyed(this, [car](Handle loaded) {
        if (engine::GameObject* carTemplate = loaded.Result()) {
            // A template made without a holder gets one, so the copy still knows its car.
            auto* holder = carTemplate->GetComponent<CarSystem::CarDatabaseHolder>();
            if (holder == nullptr) {
                holder = carTemplate->AddComponent<CarSystem::CarDatabaseHolder>();
            }
            holder->SetCarDatabaseSO(car);
        }
    });
    // The load finishes later, so the spot is held weakly instead of as a raw pointer that might
    // dangle by then.
    auto afterInstantiation =
        Handle::Callback::Keyed(this, [this, spot = engine::WeakRef<engine::Transform>(at)](Handle made) {
            // The car stands still on its spot while its unlock plays.
            if (engine::GameObject* shown = made.Result()) {
                ShowRoomBuilder::StandOnSpot(*shown, spot.get());
            }
            // Outside the null check on purpose of flow: a callback that brings no object still
            // announces readiness and starts the sequence.
            OnCarPlaced();
        });
    // The callbacks are passed in the reverse of their running order: the placing one first, the
    // template one second.
    addressableInstantiateHelper = std::make_unique<Helper::AddressableInstantiateHelper>(
        engine::AssetReferenceGameObject(car->AddressableReferencePlayer()), *at,
        std::move(afterInstantiation), std::move(beforeInstantiation));
}

void CarUnlockAnimationManager::OnCarPlaced() {
    // Announced before the routine starts, so readiness does not wait for the sequence's length.
    CarSystem::EventManager::AllCarsInGarageAreInstantiated();
    StartCoroutine(PlaySequence());
}

engine::Routine CarUnlockAnimationManager::PlaySequence() {
    co_await engine::NextFrame{1};
    if (engine::AudioSource* sound = carUnlockAudioSource.get()) {
        sound->Play();
    }
    // The length comes from the field, not from the sound: a clip longer than this does not delay
    // the end, and a missing audio source does not shorten it.
    co_await engine::WaitForSeconds{unlockSequenceSeconds};
    CarUnlockFinished();
}

void CarUnlockAnimationManager::CarUnlockFinished() {
    engine::UIMessages::SendGameEvent(std::string(Helper::GameEventNameStrings::CarUnlockFinished));
    EventManager::CarUnlockTimelineCompleted();
    // Without a sound asset only the closing sound is dropped; both announcements have already
    // gone out.
    if (Common::AudioPlayerUI_SO* sounds = Common::AudioPlayerUI_SO::Instance()) {
        sounds->PlayElectricShort();
    }
}

} // namespace Zentavo::Managers::CarUnlockScene
