#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/foundation/assets/AddressableLoadToMemoryHelper.h"
#include "game/foundation/common/AppEnums.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <memory>
#include <string>

namespace engine {
class AudioSource;
} // namespace engine

namespace Zentavo::Common {
class MusicAndAmbiance_SO;
} // namespace Zentavo::Common

namespace Zentavo::Managers {

// The background music and the mixer levels that follow the sound settings.
//
// Each scene asks for its music on its first frame. The same music as before fades back in and
// keeps its clip; other music stops the old clip and, with music switched on, loads a random clip
// of the new kind by address and plays it half a second after it is in memory. Music fades out
// when a scene starts loading, and is forgotten (so the next scene loads a fresh clip) when the
// target is a race or the car-unlock scene, or the game leaves a race. Sound effects are muted
// through the mixer's "UI" level; the cars' master level "CarFxMaster" fades between 0 and -80 dB,
// and stays at -80 dB while effects are off.
class GeneralSoundAndMusicManager : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    static constexpr const char* UIParameter = "UI";
    static constexpr const char* CarFxMasterParameter = "CarFxMaster";
    static constexpr float MusicFadeSeconds = 1.0f;
    static constexpr float MusicFadeInDelaySeconds = 0.5f;
    static constexpr float MusicStartDelaySeconds = 0.5f;

    void InitAwake() override {}
    void OnEnableInit() override;
    void OnDisableInit() override;
    // The global manager's first frame.
    void StartInit();

    void PlayMusicAndAmbiance(Common::Music music, Common::Ambiance ambiance);
    void MuteSFX(bool isMuted);
    void MuteMusic(bool isMuted);
    void MuteCarMaster(bool fadeOut, float fadeTime);
    void FadeOutMusic(bool isFadeOut, bool stopMusic);
    // A scene is about to load (the loading popup opened).
    void OnWillStartLoadingScene(const std::string& sceneName);

    Common::MusicAndAmbiance_SO* musicAndAmbianceSo = nullptr;
    // Made on this object when not given.
    engine::AudioSource* musicAudioSource = nullptr;
    engine::AudioSource* ambientAudioSource = nullptr;
    // The game's mixer when not given.
    std::shared_ptr<engine::AudioMixer> audioMixer;

    Common::Music currentMusic = Common::Music::NONE;
    Common::Ambiance currentAmbiance = Common::Ambiance::NONE;
    engine::TweenHandle fadeTween;

private:
    using ClipLoader = Helper::AddressableLoadToMemoryHelper<engine::AudioClip>;

    engine::AudioSource* MusicSource();
    engine::AudioMixer* Mixer();
    void LoadMusic(Common::Music music);
    void OnClipLoaded(std::uint64_t load, engine::AudioClip* clip);
    engine::Routine PlayAfterDelay(std::uint64_t load);

    std::unique_ptr<ClipLoader> addressableLoadToMemoryHelper;
    std::uint64_t loadSerial = 0;
    engine::TweenHandle carMasterTween;
    bool subscribed = false;
};

} // namespace Zentavo::Managers
