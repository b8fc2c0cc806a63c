/*
 * Fills one racer panel and passes enable and disable on to its parts. Init takes the photo, then
 * switches the picture and car information on or off by whether there is a car, and hands the
 * racer's figures to the detail element. It has to come before OnEnableInit, which goes by the
 * active states Init has set.
 */
#include "game/ui/race/gameover/PlayerAndRivalLeftRightGameOver.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/garage/CarInfoUI.h"
#include "game/ui/race/gameover/GameOverCarSnapshotManager.h"
#include "game/ui/race/gameover/RacerDetailGameOver.h"

namespace Zentavo::UI {

void PlayerAndRivalLeftRightGameOver::Init(bool isPlayer, CarSystem::CarDatabase_SO* car, int position,
                                           float finishTime, float opponentFinishTime,
                                           bool hasBeatOpponentObjective, const CarSystem::Driver_SO* driver,
                                           GameOverCarSnapshotManager* snapshotManager) {
    std::shared_ptr<engine::Sprite> photo;
    if (car != nullptr && snapshotManager != nullptr) {
        // The side picks the photo call, so isLeftCar must be set before Init.
        photo =
            isLeftCar ? snapshotManager->TakePhotoOfLeftCar(car) : snapshotManager->TakePhotoOfRightCar(car);
    }
    if (engine::Image* picture = image.get()) {
        picture->gameObject()->SetActive(car != nullptr);
        // With a car but no photo, the picture stays on with the sprite it already had.
        if (photo != nullptr) {
            picture->SetSprite(photo);
        }
        picture->preserveAspect = true;
    }
    if (CarInfoUI* info = carInfoUI.get()) {
        info->gameObject()->SetActive(car != nullptr);
        if (car != nullptr) {
            info->SetActiveCar(car, false);
        }
    }
    if (RacerDetailGameOver* detail = racerDetail.get()) {
        // No gap to a rival who has not finished.
        const bool showDifference = isPlayer && RacerDetailGameOver::HasFinishTime(opponentFinishTime);
        // Negative means the player was faster: 62.5 against 64.0 gives -1.5, and 64.0 against
        // 62.5 gives 1.5.
        const float difference = showDifference ? finishTime - opponentFinishTime : 0.0f;
        detail->Init(isPlayer, car, position, finishTime, difference, showDifference,
                     hasBeatOpponentObjective, driver);
    }
}

void PlayerAndRivalLeftRightGameOver::OnEnableInit() {
    // A part switched off is passed over, as the car information is on a panel without a car.
    if (RacerDetailGameOver* detail = racerDetail.get();
        detail != nullptr && detail->gameObject()->activeSelf()) {
        detail->OnEnableInit();
    }
    if (CarInfoUI* info = carInfoUI.get(); info != nullptr && info->gameObject()->activeSelf()) {
        info->OnEnableInit();
    }
}

void PlayerAndRivalLeftRightGameOver::OnDisableInit() {
    // Disabling goes by Enabled() instead of the active state used above.
    if (RacerDetailGameOver* detail = racerDetail.get(); detail != nullptr && detail->Enabled()) {
        detail->OnDisableInit();
    }
    if (CarInfoUI* info = carInfoUI.get(); info != nullptr && info->Enabled()) {
        info->OnDisableInit();
    }
}

} // namespace Zentavo::UI
