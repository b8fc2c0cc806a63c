#pragma once

#include "engine/math/AnimationCurve.h"
#include "game/vehicle/sound/CarEngineAudioWhileDriftingData.h"

namespace Zentavo::Sound::Car {

// The engine speed the sound plays while the car drifts hard: a sweep that restarts, in runs of
// short and long revs. It keeps its place between drifts and moves only while asked.
class CarEngineAudioWhileDrifting {
public:
    enum class RevType { Long = 0, Short = 1 };

    explicit CarEngineAudioWhileDrifting(CarEngineAudioWhileDriftingData data) : data(data) {}

    // Advances the sweep by deltaTime and gives curve at the rev value.
    float GetRpmForAudio(float deltaTime, const engine::AnimationCurve& curve);
    // At the end of a sweep: the next rev of the run, or the first of a run of the other kind.
    void SetRevCount();
    // Moves the sweep to a long rev's start and gives that rev's speed.
    float GetLongRevTime();

    float RevValue() const { return revValue; }
    int RevCount() const { return revCount; }
    int CurrentMaxRevCount() const { return currentMaxRevCount; }
    float LerpSpeed() const { return lerpSpeed; }
    RevType CurrentRevType() const { return revType; }

private:
    static int WholeNumberIn(engine::Vector2 range);

    float revValue = 0.0f;
    int revCount = 0;
    int currentMaxRevCount = 1;
    float lerpSpeed = 1.0f;
    RevType revType = RevType::Short;
    CarEngineAudioWhileDriftingData data;
};

} // namespace Zentavo::Sound::Car
