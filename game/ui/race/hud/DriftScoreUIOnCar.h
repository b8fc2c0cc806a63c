#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace Zentavo::RacingSystem::UI {
struct DriftProgressorHolder;
}

namespace Zentavo::UI {

// One side of the drift score by the car: fades as a whole, its ring runs from 0.1 s to the time
// of the next multiplier step.
class DriftScoreUIOnCar {
public:
    static constexpr float ProgressorMinimum = 0.1f;

    engine::WeakRef<engine::Text> carDriftScoreText;
    engine::WeakRef<engine::Text> driftScoreMultiplierText;
    engine::WeakRef<engine::Image> multiplierScoreProgressor;
    engine::WeakRef<engine::CanvasGroup> canvasGroup;
    float progressorMaximum = 1.0f;

    DriftScoreUIOnCar(const RacingSystem::UI::DriftProgressorHolder& holder, float nextMultiplierTime);

    float Alpha() const;
    void SetAlpha(float alpha);
    // Moves the alpha by step (negative fades out), kept in [0, 1].
    void Fade(float step);
    void SetProgress(float multiplierTimer);
    void SetProgressorShown(bool shown);
    // The nitro look of the score: green and larger while the nitro burns.
    void SetNitro(bool on);
};

} // namespace Zentavo::UI
