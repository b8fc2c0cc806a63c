#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Text;
}

namespace Zentavo::UI {

// A number text that counts up (or down) to each new value and punches its scale as it does. The
// first value is shown at once; a value equal to the last one changes nothing.
class TextAnimator final : public engine::MonoBehaviour {
public:
    float counterDuration = 0.5f;
    float scale = 0.5f;
    float scalingDuration = 0.5f;
    engine::Ease scalingEase = engine::Ease::OutQuad;

    // The text on this object unless one was set.
    engine::Text* Text();
    void SetText(engine::Text* text) { _text = text; }

    void Play(int value);

    int PreviousValue() const { return _previousValue; }
    bool IsCounting() const { return _textTween.IsPlaying(); }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::WeakRef<engine::Text> _text;
    int _previousValue = -1;
    engine::SequenceHandle _textTween;
    bool _isTextCounterTweenActive = false;
    engine::TweenHandle _scalingTweener;
};

} // namespace Zentavo::UI
