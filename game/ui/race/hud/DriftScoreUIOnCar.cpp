/*
 * Drives one side's widgets: the panel's alpha, the ring's fill and the nitro look of the score
 * text. It holds weak references taken from the holder, and a missing widget turns its call into a
 * no-op. Alpha and fill change at once when set, so a fade needs repeated calls, whereas the nitro
 * look runs on tweens by itself.
 */
#include "game/ui/race/hud/DriftScoreUIOnCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/race/hud/DriftProgressorHolder.h"

namespace Zentavo::UI {

namespace {
constexpr engine::Color NitroColour{0.0f, 1.0f, 0.88f, 1.0f};
constexpr float NitroScale = 1.5f;
constexpr float NitroSeconds = 0.5f;
} // namespace

DriftScoreUIOnCar::DriftScoreUIOnCar(const RacingSystem::UI::DriftProgressorHolder& holder,
                                     float nextMultiplierTime)
    : carDriftScoreText(holder.DriftScoreText), driftScoreMultiplierText(holder.DriftScoreMultiplierText),
      multiplierScoreProgressor(holder.MultiplierScoreProgressor), progressorMaximum(nextMultiplierTime) {
    if (engine::Transform* parent = holder.ParentOnCar.get()) {
        // Fading the panel as a whole needs a CanvasGroup, so one is added where there is none.
        // Without a panel the reference stays empty and Alpha reads 0.
        canvasGroup = parent->GetComponent<engine::CanvasGroup>();
        if (!canvasGroup) {
            canvasGroup = parent->gameObject()->AddComponent<engine::CanvasGroup>();
        }
    }
    SetAlpha(0.0f);
}

float DriftScoreUIOnCar::Alpha() const {
    return canvasGroup ? canvasGroup->alpha() : 0.0f;
}

void DriftScoreUIOnCar::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->SetAlpha(alpha);
    }
}

void DriftScoreUIOnCar::Fade(float step) {
    // The caller goes on fading after the end is reached, so the clamp is needed: at 0.98 a step
    // of 0.04 ends at 1, and a hidden side stays at 0.
    SetAlpha(engine::Mathf::Clamp01(Alpha() + step));
}

void DriftScoreUIOnCar::SetProgress(float multiplierTimer) {
    engine::Image* ring = multiplierScoreProgressor.get();
    if (ring == nullptr) {
        return;
    }
    const float span = progressorMaximum - ProgressorMinimum;
    // With a maximum of 2.1 s the span is 2, so 1.1 s left fills half the ring, and 0.1 s or less
    // empties it. A span of 0 or below has no usable share and leaves the ring empty.
    ring->SetFillAmount(span > 0.0f ? engine::Mathf::Clamp01((multiplierTimer - ProgressorMinimum) / span)
                                    : 0.0f);
}

void DriftScoreUIOnCar::SetProgressorShown(bool shown) {
    if (engine::Image* ring = multiplierScoreProgressor.get()) {
        ring->gameObject()->SetActive(shown);
    }
}

void DriftScoreUIOnCar::SetNitro(bool on) {
    engine::Text* text = carDriftScoreText.get();
    if (text == nullptr) {
        return;
    }
    engine::WeakRef<engine::Text> target(text);
    const auto alive = [target] { return static_cast<bool>(target); };
    // Ends both tweens of an earlier switch. It has to come before the two below: they share this
    // text as target, so a call between them would end the new colour tween too.
    engine::TweenManager::KillTweensOf(text);
    engine::TweenManager::To<engine::Color>(
        [target] { return target ? target->color : engine::Color::white(); },
        [target](engine::Color colour) {
            if (target) {
                target->color = colour;
            }
        },
        on ? NitroColour : engine::Color::white(), NitroSeconds)
        .SetTarget(text, alive);
    const float scale = on ? NitroScale : 1.0f;
    engine::TweenManager::To<engine::Vector3>(
        [target] { return target ? target->transform()->localScale() : engine::Vector3::one(); },
        [target](engine::Vector3 value) {
            if (target) {
                target->transform()->SetLocalScale(value);
            }
        },
        engine::Vector3{scale, scale, scale}, NitroSeconds)
        .SetTarget(text, alive);
}

} // namespace Zentavo::UI
