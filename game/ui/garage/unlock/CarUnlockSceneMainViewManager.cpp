/*
 * Runs the car-unlock scene's page from the shared CarUnlockSceneData, which names the car and the
 * kind of visit. Opening fills the car panel and the header, Next carries out a pending star-up
 * and leaves, and closing clears the kind of visit.
 */
#include "game/ui/garage/unlock/CarUnlockSceneMainViewManager.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/garage/CarCardManager.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/scenes/CarUnlockSceneData.h"

namespace Zentavo::UI {

void CarUnlockSceneMainViewManager::FirstInit() {
    ViewManagerBase::FirstInit();
    if (engine::Button* next = nextButton.get()) {
        next->onClick.Subscribe(this, &CarUnlockSceneMainViewManager::Next);
    }
}

// Reads the scene data anew at each opening. Every type but StarUp, Undefined included, gets the
// unlock header.
void CarUnlockSceneMainViewManager::OnEnableInit() {
    CarSystem::CarDatabase_SO* car = Managers::CarUnlockSceneData::CarDatabase();
    carInfoUI.Init(car);
    const bool starUpVisit = IsStarUpVisit();
    if (engine::Text* header = headerText.get()) {
        header->SetText(
            Common::LocalizationHelper::GetTranslation(starUpVisit ? StarUpHeaderKey : UnlockHeaderKey));
    }
    ViewManagerBase::OnEnableInit();
}

void CarUnlockSceneMainViewManager::Next() {
    CarSystem::CarDatabase_SO* car = Managers::CarUnlockSceneData::CarDatabase();
    // The star is granted here, not when the animation plays, so until Next the car still has its
    // old star level. Without a car or a card manager the page just closes.
    if (IsStarUpVisit() && car != nullptr) {
        Managers::ReferenceManager_Global* global = Managers::ReferenceManager_Global::Instance();
        if (CarSystem::CarCardManager* cards = global != nullptr ? global->carCardManager.get() : nullptr) {
            cards->StarUp(*car);
        }
    }
    // Comes after the star-up because leaving can close this view, and OnDisableInit then resets
    // the type that IsStarUpVisit reads.
    Common::EventManager::ReturnPreviousScene();
    if (Common::AudioPlayerUI_SO* player = Common::AudioPlayerUI_SO::Instance()) {
        player->PlayButtonClick01();
    }
}

void CarUnlockSceneMainViewManager::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    carInfoUI.OnDisableInitInternal();
    // Keeps a finished star-up from being taken for one at the next visit.
    Managers::CarUnlockSceneData::SetCarUnlockSceneType(Managers::CarUnlockSceneDataType::Undefined);
}

bool CarUnlockSceneMainViewManager::IsStarUpVisit() {
    return Managers::CarUnlockSceneData::CarUnlockSceneType() == Managers::CarUnlockSceneDataType::StarUp;
}

void CarUnlockSceneMainViewManager::RemapReferences(const engine::CloneMap& map) {
    ViewManagerBase::RemapReferences(map);
    map.Remap(headerText);
    map.Remap(nextButton);
}

} // namespace Zentavo::UI
