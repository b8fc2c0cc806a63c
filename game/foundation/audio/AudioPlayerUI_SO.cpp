/*
 * Plays the interface's sounds through one gate: PlaySound reads the sound-effects switch and
 * either returns an empty handle or passes the group to SoundPlayer. The one-shot methods drop the
 * handle, while the money counter and the electric pack keep theirs so that a later call with
 * false can stop the sound. An empty handle does not exist, so those stop calls need no switch
 * test of their own.
 */
#include "game/foundation/audio/AudioPlayerUI_SO.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

namespace Zentavo::Common {

AudioPlayerUI_SO* AudioPlayerUI_SO::Instance() {
    AudioPlayerUI_SO* instance = engine::Resources::Load<AudioPlayerUI_SO>(ResourceName);
    if (instance == nullptr) {
        engine::Debug::LogError("AudioPlayerUI_SO: no asset \"" + std::string(ResourceName) +
                                "\" in the content");
    }
    return instance;
}

void AudioPlayerUI_SO::Describe(engine::reflect::Describer<AudioPlayerUI_SO>& d) {
    using A = AudioPlayerUI_SO;
    d.Field("audioMixerGroupUI", "", &A::audioMixerGroupUI);
    d.Field("buttonClick01", "", &A::buttonClick01);
    d.Field("buttonClick02", "", &A::buttonClick02);
    d.Field("cashOut", "", &A::cashOut);
    d.Field("wrench", "", &A::wrench);
    d.Field("installPerformancePart", "", &A::installPerformancePart);
    d.Field("showCardInPack", "", &A::showCardInPack);
    d.Field("electricShort", "", &A::electricShort);
    d.Field("packOpen", "", &A::packOpen);
    d.Field("electricPack", "", &A::electricPack);
    d.Field("starUp", "", &A::starUp);
    d.Field("moneyCounterLoop", "", &A::moneyCounterLoop);
    d.Field("moneyCounterEnd", "", &A::moneyCounterEnd);
    // The two controllers are not described: they track running sounds and are no settings of the
    // asset.
    d.Field("sfxVolumeBoolVariable", "", &A::sfxVolumeBoolVariable);
}

SoundControllerHandle AudioPlayerUI_SO::PlaySound(const SoundGroup& sound,
                                                  const std::shared_ptr<engine::AudioMixerGroup>& mixer) {
    // The switch is read when a sound starts; a sound that is already playing is not touched by
    // this test.
    if (!BoolVariable::ValueOf(sfxVolumeBoolVariable)) {
        return {};
    }
    return SoundPlayer::Play(sound, engine::Vector3::zero(), mixer);
}

std::shared_ptr<engine::AudioMixerGroup> AudioPlayerUI_SO::UIMixerGroup() const {
    // Null while SoundPlayer has no mixer or the group name is empty.
    return SoundPlayer::FindMixerGroup(audioMixerGroupUI);
}

void AudioPlayerUI_SO::PlayButtonClick01() {
    PlayUI(buttonClick01);
}
void AudioPlayerUI_SO::PlayButtonClick02() {
    PlayUI(buttonClick02);
}
void AudioPlayerUI_SO::PlayBuyCashOut() {
    PlayUI(cashOut);
}
void AudioPlayerUI_SO::PlayWrench() {
    PlayUI(wrench);
}
void AudioPlayerUI_SO::PlayInstallPerformancePart() {
    PlayUI(installPerformancePart);
}
void AudioPlayerUI_SO::PlayStarUp() {
    PlayUI(starUp);
}
void AudioPlayerUI_SO::PlayShowCardInPack() {
    PlayUI(showCardInPack);
}
void AudioPlayerUI_SO::PlayElectricShort() {
    PlayUI(electricShort);
}
void AudioPlayerUI_SO::PlayPackOpen() {
    PlayUI(packOpen);
}

void AudioPlayerUI_SO::PlayMoneyCounterLoop(bool isPlay) {
    if (isPlay) {
        moneyCounterLoopSoundyController = PlaySound(moneyCounterLoop, UIMixerGroup());
        return;
    }
    // If the switch was off at the start, the handle is empty and no end sound follows. If it went
    // off while the loop played, the loop is still stopped, but PlaySound holds back the end
    // sound.
    if (moneyCounterLoopSoundyController.Exists()) {
        moneyCounterLoopSoundyController.Stop();
        moneyCounterLoopSoundyController = {};
        PlayUI(moneyCounterEnd);
    }
}

// The controller stays held after a stop; the generation check makes a later stop of it harmless
// even once its voice plays another sound.
void AudioPlayerUI_SO::PlayElectricPack(bool value) {
    if (value) {
        electricPackController = PlaySound(electricPack, UIMixerGroup());
        return;
    }
    // Needs no Exists test, as Stop makes it itself.
    electricPackController.Stop();
}

} // namespace Zentavo::Common
