/*
 * Plays the race's sounds by handing SoundGroup settings to SoundPlayer together with the UI mixer
 * group, which is looked up anew for each play. Two sounds get their volume from gameplay just
 * after they start, through the returned handle. The drift counter loop is the one sound whose
 * handle is kept, so that the end call can stop it; OnEnableInit empties that handle.
 */
#include "game/foundation/audio/AudioPlayerRace_SO.h"

#include "engine/math/Mathf.h"

#include <stdexcept>
#include <string>

namespace Zentavo::Common {

void AudioPlayerRace_SO::Describe(engine::reflect::Describer<AudioPlayerRace_SO>& d) {
    using A = AudioPlayerRace_SO;
    // The drift loop's controller is not described here: it tracks a running sound and is no
    // setting of the asset.
    d.Field("audioMixerGroupUI", "", &A::audioMixerGroupUI);
    d.Field("audioMixerGroupMusic", "", &A::audioMixerGroupMusic);
    d.Field("raceOver", "", &A::raceOver);
    d.Field("youWin", "", &A::youWin);
    d.Field("driftBarExtend", "", &A::driftBarExtend);
    d.Field("gearUpPerfect", "", &A::gearUpPerfect);
    d.Field("gearUpGood", "", &A::gearUpGood);
    d.Field("gearUpBad", "", &A::gearUpBad);
    d.Field("nitroEnd", "", &A::nitroEnd);
    d.Field("nitroExtra", "", &A::nitroExtra);
    d.Field("driftTextCounterLoop", "", &A::driftTextCounterLoop);
    d.Field("driftTextCounterEnd", "", &A::driftTextCounterEnd);
    d.Field("carCrash", "", &A::carCrash);
}

void AudioPlayerRace_SO::OnEnableInit() {
    driftTextCounterLoopSoundyController = {};
}

SoundControllerHandle AudioPlayerRace_SO::PlaySound(const SoundGroup& sound,
                                                    const std::shared_ptr<engine::AudioMixerGroup>& mixer) {
    return SoundPlayer::Play(sound, engine::Vector3::zero(), mixer);
}

std::shared_ptr<engine::AudioMixerGroup> AudioPlayerRace_SO::UIMixerGroup() const {
    return SoundPlayer::FindMixerGroup(audioMixerGroupUI);
}

void AudioPlayerRace_SO::PlayRaceOver() {
    PlayUI(raceOver);
}
void AudioPlayerRace_SO::PlayYouWin() {
    PlayUI(youWin);
}
void AudioPlayerRace_SO::PlayNitroEnd() {
    PlayUI(nitroEnd);
}
void AudioPlayerRace_SO::PlayNitroExtra() {
    PlayUI(nitroExtra);
}

void AudioPlayerRace_SO::PlayDriftBarExtend(float driftPointToMaxScorePercentage) {
    const SoundControllerHandle controller = PlayUI(driftBarExtend);
    // The volume set here replaces the group's own: an input of 0.05 puts Lerp at 0.5 and gives
    // 0.75, and 0.1 gives 1.
    if (engine::AudioSource* source = controller.audioSource()) {
        source->SetVolume(engine::Mathf::Lerp(0.5f, 1.0f, driftPointToMaxScorePercentage * 10.0f));
    }
}

void AudioPlayerRace_SO::PlayGearUp(ShiftQuality shiftQuality) {
    switch (shiftQuality) {
    case ShiftQuality::PERFECT:
        PlayUI(gearUpPerfect);
        return;
    case ShiftQuality::GOOD:
        PlayUI(gearUpGood);
        return;
    case ShiftQuality::BAD:
        PlayUI(gearUpBad);
        return;
    }
    // Reached for a value outside the three cases, such as a number cast to the enum, since each
    // case returns.
    throw std::out_of_range("shiftQuality: " + std::to_string(static_cast<int>(shiftQuality)) +
                            " is no shift quality");
}

void AudioPlayerRace_SO::PlayDriftTextCounterLoop() {
    driftTextCounterLoopSoundyController = PlayUI(driftTextCounterLoop);
}

void AudioPlayerRace_SO::PlayDriftTextCounterEnd() {
    // A loop that was already stopped or recycled counts as none, so the end sound is skipped too.
    if (!driftTextCounterLoopSoundyController.Exists()) {
        return;
    }
    driftTextCounterLoopSoundyController.Stop();
    driftTextCounterLoopSoundyController = {};
    PlayUI(driftTextCounterEnd);
}

void AudioPlayerRace_SO::PlayCarCrash(float crashMagnitude) {
    const SoundControllerHandle controller = PlayUI(carCrash);
    // A magnitude of 10 puts Lerp at 0.5 and gives a volume of 0.6; 20 gives 1.
    if (engine::AudioSource* source = controller.audioSource()) {
        source->SetVolume(engine::Mathf::Lerp(0.2f, 1.0f, crashMagnitude * 0.05f));
    }
}

} // namespace Zentavo::Common
