/*
 * Animates a number text from its previous value to a new one, with a scale punch alongside. Play
 * joins both tweens in one sequence and finishes any earlier sequence before starting the next.
 * The tweens hold the text and its transform weakly, so they can outlive them.
 */
#include "game/shell/ui/widgets/TextAnimator.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/foundation/text/StringHelper.h"

#include <cmath>

namespace Zentavo::UI {

engine::Text* TextAnimator::Text() {
    // Looked up on first use, and again if the cached text has been destroyed.
    if (_text.get() == nullptr) {
        _text = gameObject()->GetComponent<engine::Text>();
    }
    return _text.get();
}

void TextAnimator::Play(int value) {
    if (value == _previousValue) {
        return;
    }
    engine::Text* text = Text();
    if (text == nullptr) {
        // The value is remembered even without a text, so a later call counts on from it.
        _previousValue = value;
        return;
    }
    // Minus one marks that nothing has been played yet, so there is no number to count from.
    if (_previousValue == -1) {
        text->SetText(Common::StringHelper::Score(value));
        _previousValue = value;
        return;
    }
    // Completing first puts the scale back at rest before the new punch reads it as its base; a
    // bare kill would leave it wherever the punch had got to.
    _textTween.Complete();
    _textTween.Kill();

    const engine::WeakRef<engine::Text> target(text);
    const auto alive = [target] { return target.get() != nullptr; };
    // The counter runs on a float and shows it truncated, so the last frame lands on the value.
    auto shown = std::make_shared<float>(static_cast<float>(_previousValue));
    engine::TweenHandle counter =
        engine::TweenManager::To<float>(
            [shown] { return *shown; },
            [shown, target](float current) {
                *shown = current;
                if (engine::Text* live = target.get()) {
                    live->SetText(Common::StringHelper::Score(static_cast<int>(std::trunc(current))));
                }
            },
            static_cast<float>(value), counterDuration)
            .SetTarget(this, alive);
    engine::Transform* transform = text->transform();
    const engine::WeakRef<engine::Transform> scaled(transform);
    _scalingTweener =
        engine::TweenManager::Punch(
            [scaled] {
                return scaled.get() != nullptr ? scaled.get()->localScale() : engine::Vector3::one();
            },
            [scaled](engine::Vector3 v) {
                if (engine::Transform* live = scaled.get()) {
                    live->SetLocalScale(v);
                }
            },
            {scale, scale, scale}, scalingDuration, 1, 1.0f)
            .SetEase(scalingEase)
            .SetTarget(this, alive)
            .OnComplete([scaled] {
                if (engine::Transform* live = scaled.get()) {
                    live->SetLocalScale(engine::Vector3::one());
                }
            });
    _textTween = engine::TweenManager::CreateSequence();
    // Both start at time zero and run side by side, so the sequence lasts as long as the longer of
    // the two.
    _textTween.Insert(0.0f, counter).Insert(0.0f, _scalingTweener);
    _textTween.SetTarget(this, alive);
    _isTextCounterTweenActive = true;
    // Stored at the start of the count, not at its end: repeating the same value during the count
    // is ignored, and a different one counts from this target.
    _previousValue = value;
}

void TextAnimator::RemapReferences(const engine::CloneMap& map) {
    engine::MonoBehaviour::RemapReferences(map);
    map.Remap(_text);
}

} // namespace Zentavo::UI
