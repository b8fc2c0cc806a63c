/*
 * Steers both sides from the shared variables on each SetTexts call: it picks the side by the turn
 * direction, rewrites texts only when a value has changed, and moves the ring. Two flags pair the
 * counter sounds, so that a loop starts once per run of changes. The sides hold their own alpha,
 * while this class remembers the last values and which side is showing.
 */
#include "game/ui/race/hud/DriftScoreUIOnCarManager.h"

#include "engine/ui/Text.h"
#include "game/foundation/audio/AudioPlayerRace_SO.h"
#include "game/foundation/text/StringHelper.h"
#include "game/foundation/variables/FloatVariable.h"

#include <cstdint>

namespace Zentavo::UI {

namespace {

std::string ScoreText(float value) {
    // The cast drops the fraction, so 1234.9 counts as 1234.
    return Common::StringHelper::Score(static_cast<std::int64_t>(value));
}

void SetText(const engine::WeakRef<engine::Text>& text, const std::string& value) {
    if (engine::Text* alive = text.get()) {
        alive->SetText(value);
    }
}

} // namespace

DriftScoreUIOnCarManager::DriftScoreUIOnCarManager(
    Common::FloatVariable* driftScore, Common::FloatVariable* angularVelY, float nextMultiplierTime,
    Common::FloatVariable* multiplierTimer, Common::FloatVariable* multiplier,
    const RacingSystem::UI::DriftProgressorHolder& left, const RacingSystem::UI::DriftProgressorHolder& right,
    Common::AudioPlayerRace_SO* audioPlayerRace)
    : DriftScore(driftScore), AngularVelY(angularVelY), DriftScoreMultiplierTimer(multiplierTimer),
      DriftScoreMultiplier(multiplier),
      audioPlayerRaceSo(audioPlayerRace), sides{DriftScoreUIOnCar(left, nextMultiplierTime),
                                                DriftScoreUIOnCar(right, nextMultiplierTime)} {}

float DriftScoreUIOnCarManager::Read(const Common::FloatVariable* variable, float fallback) {
    return variable != nullptr ? variable->Value : fallback;
}

void DriftScoreUIOnCarManager::SetTexts(float deltaTime) {
    // At 2 per second a full fade takes half a second; a frame of 0.02 s gives a step of 0.04.
    const float step = FadePerSecond * deltaTime;
    const float multiplier = Read(DriftScoreMultiplier, 1.0f);
    const float timer = Read(DriftScoreMultiplierTimer, 0.0f);
    // A multiplier of 1 with a timer of 0 means no chain. These are also the fallbacks for null
    // variables, so without them both sides fade out.
    if (multiplier != 1.0f || timer != 0.0f) {
        const float turn = Read(AngularVelY, 0.0f);
        // A turn of exactly 0 touches neither side, and the last one shown keeps its role.
        if (turn > 0.0f) {
            sides[1].Fade(step);
            sides[0].Fade(-step);
            isShowingRight = true;
        } else if (turn < 0.0f) {
            sides[0].Fade(step);
            sides[1].Fade(-step);
            isShowingRight = false;
        }
    } else {
        sides[0].Fade(-step);
        sides[1].Fade(-step);
    }

    const float score = Read(DriftScore, 0.0f);
    // Any change counts, a fall as well as a rise, and the text goes only to the side now showing.
    if (score != tempDriftScoreFlag) {
        SetText(Shown().carDriftScoreText, ScoreText(score));
        tempDriftScoreFlag = score;
        if (!isDriftCounterLoopPlaying && audioPlayerRaceSo != nullptr) {
            audioPlayerRaceSo->PlayDriftTextCounterLoop();
        }
        isDriftCounterLoopPlaying = true;
        isDriftTextCounterEndPlayed = false;
    } else if (!isDriftTextCounterEndPlayed) {
        // Reached on the first call without a change after a run of changes. The flag starts out
        // true, so this branch plays no end sound before the score first moves.
        PlayCounterEnd();
    }

    // The stored multiplier starts at 0, so a first reading of 1 already fills both sides.
    if (multiplier != tempDriftScoreMultiplier) {
        SetText(sides[0].driftScoreMultiplierText, ScoreText(multiplier));
        SetText(sides[1].driftScoreMultiplierText, ScoreText(multiplier));
        tempDriftScoreMultiplier = multiplier;
    }
    Shown().SetProgress(timer);
}

void DriftScoreUIOnCarManager::PlayCounterEnd() {
    if (audioPlayerRaceSo != nullptr) {
        audioPlayerRaceSo->PlayDriftTextCounterEnd();
    }
    // The flags are reset here because DriftScoreUI also calls this directly: after such an end,
    // the next score change starts a new loop.
    isDriftCounterLoopPlaying = false;
    isDriftTextCounterEndPlayed = true;
}

void DriftScoreUIOnCarManager::HideBoth() {
    sides[0].SetAlpha(0.0f);
    sides[1].SetAlpha(0.0f);
}

void DriftScoreUIOnCarManager::HideProgressors() {
    sides[0].SetProgressorShown(false);
    sides[1].SetProgressorShown(false);
}

void DriftScoreUIOnCarManager::SetNitro(bool on) {
    sides[0].SetNitro(on);
    sides[1].SetNitro(on);
}

} // namespace Zentavo::UI
