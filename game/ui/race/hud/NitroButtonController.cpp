/*
 * Drives the nitro button through states that only move forward, from waiting to consumed.
 * UpdateInit polls the fill variable once the race has started and makes the steps that depend on
 * the amount, while the nitro event is what moves the state to USING. FirstInit gives the pieces
 * their empty look, and the event is heard only between OnEnableInit and OnDisableInit. Just the
 * first entry of nitroButtonUis is driven, and without one there is nothing to show.
 */
#include "game/ui/race/hud/NitroButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/audio/AudioPlayerRace_SO.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"

#include <stdexcept>

namespace Zentavo::UI {

namespace {

using RaceEvents = InGameSystem::Events::EventManager;

void SetActive(const std::vector<engine::WeakRef<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (engine::GameObject* alive = object.get()) {
            alive->SetActive(active);
        }
    }
}

void SetFill(const engine::WeakRef<engine::Image>& image, float amount) {
    if (engine::Image* alive = image.get()) {
        alive->SetFillAmount(amount);
    }
}

// Fades the image's alpha from its current value to 0. With no image left to fade, done runs at
// once, so whatever cleanup hangs on it is not lost.
void FadeImage(const engine::WeakRef<engine::Image>& image, std::function<void()> done = {}) {
    engine::Image* alive = image.get();
    if (alive == nullptr) {
        if (done) {
            done();
        }
        return;
    }
    // The tween runs on after this function returns and the image may be destroyed meanwhile, so
    // the callbacks hold a weak reference and test it before each use.
    engine::WeakRef<engine::Image> target(alive);
    auto tween = engine::TweenManager::To<float>([target] { return target ? target->color.a : 0.0f; },
                                                 [target](float a) {
                                                     if (target) {
                                                         target->color.a = a;
                                                     }
                                                 },
                                                 0.0f, NitroButtonController::FadeOutSeconds);
    tween.SetTarget(alive, [target] { return static_cast<bool>(target); });
    if (done) {
        tween.OnComplete(std::move(done));
    }
}

} // namespace

NitroButtonUI* NitroButtonController::Button() {
    return nitroButtonUis.empty() ? nullptr : &nitroButtonUis.front();
}

void NitroButtonController::FirstInit() {
    NitroButtonUI* ui = Button();
    if (ui == nullptr) {
        return;
    }
    SetActive(ui->itemsDuringFill, false);
    SetFill(ui->nitroFillImageDuringFill, 0.0f);
    SetActive(ui->animationGameObjects, false);
    if (engine::GameObject* glow = ui->animator.get()) {
        glow->SetActive(false);
    }
    if (engine::Button* button = ui->nitroButton.get()) {
        // While the button is not interactable, a HudOnScreenButton on the same object ignores
        // presses, so the nitro key can't be pressed from the HUD before the fill is complete.
        button->SetInteractable(false);
    }
    if (engine::Graphic* graphic = ui->nitroGraphic.get()) {
        graphic->SetEnabled(false);
    }
}

void NitroButtonController::OnEnableInit() {
    ElementBaseUpdate::OnEnableInit();
    RaceEvents::OnPlayerCarUseNitro.Subscribe(this, &NitroButtonController::EventManager_OnPlayerCarUseNitro);
}

void NitroButtonController::OnDisableInit() {
    ElementBaseUpdate::OnDisableInit();
    RaceEvents::OnPlayerCarUseNitro.Unsubscribe(this,
                                                &NitroButtonController::EventManager_OnPlayerCarUseNitro);
}

void NitroButtonController::EventManager_OnPlayerCarUseNitro(bool used) {
    // CONSUMED is final, so later events change nothing. From any other state the event goes
    // straight to USING, even if the button never reached FULL.
    if (!used || nitroState == NitroState::CONSUMED) {
        return;
    }
    nitroState = NitroState::USING;
    if (NitroButtonUI* ui = Button()) {
        if (engine::GameObject* glow = ui->animator.get()) {
            glow->SetActive(false);
        }
    }
    if (audioPlayerRace != nullptr) {
        audioPlayerRace->PlayNitroExtra();
    }
}

void NitroButtonController::UpdateInit(float /*deltaTime*/) {
    NitroButtonUI* ui = Button();
    // Before the race starts the state stands still, whatever the fill variable says. An unset
    // isRaceStarted counts as not started.
    if (ui == nullptr || nitroState == NitroState::CONSUMED || isRaceStarted == nullptr ||
        !isRaceStarted->Value) {
        return;
    }
    const float fill = nitroFillAmount != nullptr ? nitroFillAmount->Value : 0.0f;
    switch (nitroState) {
    case NitroState::WAITING:
        // The first trace of charge only reveals the fill items, with the image at 0; the real
        // amount is drawn from the next update on.
        if (fill > 0.0f) {
            SetActive(ui->itemsDuringFill, true);
            SetFill(ui->nitroFillImageDuringFill, 0.0f);
            nitroState = NitroState::FILLING;
        }
        break;
    case NitroState::FILLING:
        SetFill(ui->nitroFillImageDuringFill, fill);
        // The comparison is strict: 0.99 counts as full, exactly 0.98 does not yet.
        if (fill > FullAt) {
            if (engine::Button* button = ui->nitroButton.get()) {
                button->SetInteractable(true);
            }
            if (engine::Graphic* graphic = ui->nitroGraphic.get()) {
                graphic->SetEnabled(true);
            }
            if (engine::GameObject* glow = ui->animator.get()) {
                glow->SetActive(true);
            }
            SetActive(ui->itemsDuringFill, false);
            SetActive(ui->animationGameObjects, true);
            nitroState = NitroState::FULL;
        }
        break;
    // Nothing is polled here; the nitro event is the way out of this state.
    case NitroState::FULL:
        break;
    case NitroState::USING:
        // Draining is drawn on a separate image from charging, because the fill items were
        // switched off when the button became full.
        SetFill(ui->nitroFillImageDuringNitroUse, fill);
        // The nitro counts as spent before the variable reaches 0: at 0.09 the button already
        // fades.
        if (fill < EmptyAt) {
            FadeOut();
            if (audioPlayerRace != nullptr) {
                audioPlayerRace->PlayNitroEnd();
            }
            // Set in the same update as the fade, so the fade and the end sound start once; the
            // check at the top then stops further updates.
            nitroState = NitroState::CONSUMED;
        }
        break;
    default:
        // CONSUMED has already returned above, so only a value outside the enum gets here.
        throw std::out_of_range("NitroButtonController: nitro state " +
                                std::to_string(static_cast<int>(nitroState)));
    }
}

// Needs an entry in nitroButtonUis, which UpdateInit has checked before calling.
void NitroButtonController::FadeOut() {
    NitroButtonUI* ui = Button();
    FadeImage(ui->nitroCircleImage);
    FadeImage(ui->nitroFillImageDuringNitroUse);
    engine::WeakRef<engine::GameObject> glow = ui->animator;
    engine::WeakRef<engine::Button> button = ui->nitroButton;
    // The glow and the button's object go off when the icon's fade completes, or at once if there
    // is no icon. The lambda holds its own weak references instead of the entry's address, since
    // it may run after the entry or its objects are gone.
    FadeImage(ui->nitroIcon, [glow, button] {
        if (engine::GameObject* alive = glow.get()) {
            alive->SetActive(false);
        }
        if (engine::Button* alive = button.get()) {
            alive->gameObject()->SetActive(false);
        }
    });
}

} // namespace Zentavo::UI
