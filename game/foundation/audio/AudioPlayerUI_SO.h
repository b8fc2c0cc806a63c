#pragma once

#include "game/foundation/audio/SoundGroup.h"
#include "game/foundation/audio/SoundPlayer.h"
#include "game/foundation/variables/BoolVariable.h"

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"

#include <string_view>

namespace Zentavo::Common {

// The interface's short sounds: clicks, purchases, upgrades, the card and pack presentation and the
// money counter. Every sound plays through the UI mixer group, and none plays while the settings'
// sound-effects switch is off.
class AudioPlayerUI_SO : public engine::DataAsset {
public:
    static constexpr std::string_view ResourceName = "Audio Player UI";

    // The asset of the content, looked up on every use so that a reloaded content registry is never
    // reached through a stale pointer; nullptr (reported) when the content lacks it.
    static AudioPlayerUI_SO* Instance();

    // The mixer group's name in the game's mixer.
    std::string audioMixerGroupUI;
    SoundGroup buttonClick01;
    SoundGroup buttonClick02;
    SoundGroup cashOut;
    SoundGroup wrench;
    SoundGroup installPerformancePart;
    SoundGroup showCardInPack;
    SoundGroup electricShort;
    SoundGroup packOpen;
    SoundGroup electricPack;
    SoundGroup starUp;
    SoundGroup moneyCounterLoop;
    SoundGroup moneyCounterEnd;
    BoolVariable* sfxVolumeBoolVariable = nullptr;

    SoundControllerHandle moneyCounterLoopSoundyController;
    SoundControllerHandle electricPackController;

    // Plays sound at the world origin through mixer; nothing, and an empty controller, while the
    // sound-effects switch is off.
    SoundControllerHandle PlaySound(const SoundGroup& sound,
                                    const std::shared_ptr<engine::AudioMixerGroup>& mixer);
    std::shared_ptr<engine::AudioMixerGroup> UIMixerGroup() const;

    void PlayButtonClick01();
    void PlayButtonClick02();
    void PlayBuyCashOut();
    void PlayWrench();
    void PlayInstallPerformancePart();
    void PlayStarUp();
    void PlayShowCardInPack();
    void PlayElectricShort();
    void PlayPackOpen();
    // true starts the loop; false stops a loop that still plays and plays the end sound.
    void PlayMoneyCounterLoop(bool isPlay);
    // true starts the pack sound; false stops it if it still plays.
    void PlayElectricPack(bool value);

    static void Describe(engine::reflect::Describer<AudioPlayerUI_SO>& d);

private:
    void PlayUI(const SoundGroup& sound) { PlaySound(sound, UIMixerGroup()); }
};

} // namespace Zentavo::Common
