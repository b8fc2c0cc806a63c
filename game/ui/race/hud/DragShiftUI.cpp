/*
 * Shows how good a gear shift was by animating one shared text and one of three images. FirstInit
 * hides them and fetches the translated words, so it has to run before the first shift event. The
 * event handler picks word and image by the quality number. The two then run apart: the text on a
 * sequence kept in a member, the image on a tween that is found again by its target.
 */
#include "game/ui/race/hud/DragShiftUI.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/text/LocalizationHelper.h"

namespace Zentavo::UI {

namespace {

using RaceEvents = InGameSystem::Events::EventManager;

void SetAlpha(engine::Image* image, float alpha) {
    if (image != nullptr) {
        // Replaces the whole colour, so the image's own tint gives way to white; the fade later
        // changes only the alpha.
        image->color = engine::Color{1.0f, 1.0f, 1.0f, alpha};
    }
}

} // namespace

// A copy is a new element: its running flash stays with the original.
DragShiftUI::DragShiftUI(const DragShiftUI& other)
    : ElementBase(other), shiftQualityText(other.shiftQualityText), perfectImage(other.perfectImage),
      goodImage(other.goodImage), badImage(other.badImage), perfectString(other.perfectString),
      goodString(other.goodString), badString(other.badString) {}

void DragShiftUI::FirstInit() {
    SetAlpha(perfectImage.get(), 0.0f);
    SetAlpha(goodImage.get(), 0.0f);
    SetAlpha(badImage.get(), 0.0f);
    perfectString = Common::LocalizationHelper::GetTranslation("PERFECT SHIFT");
    goodString = Common::LocalizationHelper::GetTranslation("GOOD SHIFT");
    badString = Common::LocalizationHelper::GetTranslation("BAD SHIFT");
    // Scale 0 hides the text without deactivating its object, and is also where each pop begins
    // and ends.
    if (engine::Text* text = shiftQualityText.get()) {
        text->transform()->SetLocalScale(engine::Vector3{0.0f, 0.0f, 0.0f});
    }
}

void DragShiftUI::OnEnableInit() {
    ElementBase::OnEnableInit();
    RaceEvents::OnDragShiftQuality.Subscribe(this, &DragShiftUI::EventManager_OnDragShiftQuality);
}

void DragShiftUI::OnDisableInit() {
    ElementBase::OnDisableInit();
    RaceEvents::OnDragShiftQuality.Unsubscribe(this, &DragShiftUI::EventManager_OnDragShiftQuality);
}

void DragShiftUI::EventManager_OnDragShiftQuality(int quality) {
    switch (quality) {
    case 0:
        AnimateText(perfectString);
        AnimateImage(perfectImage);
        break;
    case 1:
        AnimateText(goodString);
        AnimateImage(goodImage);
        break;
    case 2:
        AnimateText(badString);
        AnimateImage(badImage);
        break;
    // Any other number leaves a running flash as it is.
    default:
        break;
    }
}

void DragShiftUI::AnimateText(const std::string& value) {
    // Passing true completes the old sequence, which ends at scale 0, before the new word is set.
    // Otherwise both sequences would write the same scale.
    sequence.Kill(true);
    engine::Text* text = shiftQualityText.get();
    if (text == nullptr) {
        return;
    }
    text->SetText(value);
    engine::WeakRef<engine::Text> target(text);
    const auto getter = [target] { return target ? target->transform()->localScale() : engine::Vector3{}; };
    const auto setter = [target](engine::Vector3 scale) {
        if (target) {
            target->transform()->SetLocalScale(scale);
        }
    };
    setter(engine::Vector3{0.0f, 0.0f, 0.0f});
    sequence = engine::TweenManager::CreateSequence();
    // One run takes 0.3 + 1.0 + 0.3 = 1.6 s.
    sequence
        .Append(engine::TweenManager::To<engine::Vector3>(getter, setter, engine::Vector3::one(), PopSeconds))
        .AppendInterval(HoldSeconds)
        .Append(engine::TweenManager::To<engine::Vector3>(getter, setter, engine::Vector3{0.0f, 0.0f, 0.0f},
                                                          PopSeconds))
        .SetTarget(text, [target] { return static_cast<bool>(target); });
}

void DragShiftUI::AnimateImage(const engine::WeakRef<engine::Image>& image) {
    // All three are cleared because the last shift may have lit a different image.
    SetAlpha(perfectImage.get(), 0.0f);
    SetAlpha(goodImage.get(), 0.0f);
    SetAlpha(badImage.get(), 0.0f);
    engine::Image* shown = image.get();
    if (shown == nullptr) {
        return;
    }
    SetAlpha(shown, 1.0f);
    engine::WeakRef<engine::Image> target(shown);
    // An earlier fade of this image would go on pulling the new alpha of 1 down, so it is ended
    // before the new one starts.
    engine::TweenManager::KillTweensOf(shown);
    engine::TweenManager::To<float>([target] { return target ? target->color.a : 0.0f; },
                                    [target](float a) {
                                        if (target) {
                                            target->color.a = a;
                                        }
                                    },
                                    0.0f, ImageFadeSeconds)
        .SetTarget(shown, [target] { return static_cast<bool>(target); });
}

} // namespace Zentavo::UI
