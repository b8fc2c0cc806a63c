#pragma once

#include "game/foundation/audio/SoundGroup.h"
#include "game/foundation/audio/SoundPlayer.h"
#include "game/foundation/common/CarEnums.h"

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"

#include <string_view>

namespace Zentavo::Common {

// The race's short sounds: race over, win, the drift bar and counter, drag shifts, nitro and
// crashes. They play through the UI mixer group whatever the sound-effects switch says; the race
// scene driver holds the asset and enables and disables it with the race.
class AudioPlayerRace_SO : public engine::DataAsset {
public:
    static constexpr std::string_view ResourceName = "AudioPlayerRace_SO";

    std::string audioMixerGroupUI;
    std::string audioMixerGroupMusic;
    SoundGroup raceOver;
    SoundGroup youWin;
    SoundGroup driftBarExtend;
    SoundGroup gearUpPerfect;
    SoundGroup gearUpGood;
    SoundGroup gearUpBad;
    SoundGroup nitroEnd;
    SoundGroup nitroExtra;
    SoundGroup driftTextCounterLoop;
    SoundGroup driftTextCounterEnd;
    SoundGroup carCrash;

    SoundControllerHandle driftTextCounterLoopSoundyController;

    // Forgets the drift counter loop.
    void OnEnableInit();
    void OnDisableInit() {}

    SoundControllerHandle PlaySound(const SoundGroup& sound,
                                    const std::shared_ptr<engine::AudioMixerGroup>& mixer);
    std::shared_ptr<engine::AudioMixerGroup> UIMixerGroup() const;

    void PlayRaceOver();
    void PlayYouWin();
    // Volume 0.5 up to 1, full from a tenth of the maximum score on.
    void PlayDriftBarExtend(float driftPointToMaxScorePercentage);
    // Throws std::out_of_range naming "shiftQuality" for a value that is no shift quality.
    void PlayGearUp(ShiftQuality shiftQuality);
    void PlayNitroEnd();
    void PlayNitroExtra();
    void PlayDriftTextCounterLoop();
    // Stops a loop that still plays, then plays the end sound; nothing without a loop.
    void PlayDriftTextCounterEnd();
    // Volume 0.2 up to 1, full from a magnitude of 20 on.
    void PlayCarCrash(float crashMagnitude);

    static void Describe(engine::reflect::Describer<AudioPlayerRace_SO>& d);

private:
    SoundControllerHandle PlayUI(const SoundGroup& sound) { return PlaySound(sound, UIMixerGroup()); }
};

} // namespace Zentavo::Common
