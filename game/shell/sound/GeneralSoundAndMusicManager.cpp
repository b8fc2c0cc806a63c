/*
 * Plays looping music through one audio source and sets two mixer levels. A request runs from
 * PlayMusicAndAmbiance to LoadMusic, whose loader calls OnClipLoaded, which starts PlayAfterDelay;
 * loadSerial travels along so that the result of a superseded load is dropped. The loader owns the
 * clip and the source only borrows it, so the source must let go first. currentMusic records the
 * request even when nothing plays, which lets MuteMusic repeat it later.
 */
#include "game/shell/sound/GeneralSoundAndMusicManager.h"

#include "engine/assets/Resources.h"
#include "game/shell/ManagersEventManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Debug.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/audio/SoundPlayer.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/SettingsVariablesHolder_SO.h"
#include "game/shell/sound/MusicAndAmbiance_SO.h"

namespace Zentavo::Managers {

namespace {

constexpr float SilentDecibels = engine::AudioMixer::MinDecibels;

Common::SettingsVariablesHolder_SO* Settings() {
    return Common::GlobalVariablesHolder_SO::Instance().GetSettingsVariablesHolder();
}

// A missing settings holder counts as music off, and EffectsOn treats effects the same way.
bool MusicOn() {
    const Common::SettingsVariablesHolder_SO* settings = Settings();
    return settings != nullptr && Common::BoolVariable::ValueOf(settings->MusicVolume());
}

bool EffectsOn() {
    const Common::SettingsVariablesHolder_SO* settings = Settings();
    return settings != nullptr && Common::BoolVariable::ValueOf(settings->SfxVolume());
}

// A scene that is not in the table matches no name, so the result is false rather than an error.
bool IsScene(Common::SceneNames scene, const std::string& name) {
    const auto& table = Common::GlobalConstantsHolder_SO::Instance().SceneNamesDict();
    const auto found = table.find(scene);
    return found != table.end() && found->second.SceneName == name;
}

} // namespace

// The source is created on first use and then kept. The result is null while there is neither a
// given source nor a game object, so callers check it.
engine::AudioSource* GeneralSoundAndMusicManager::MusicSource() {
    if (musicAudioSource == nullptr && gameObject() != nullptr) {
        musicAudioSource = gameObject()->AddComponent<engine::AudioSource>();
        musicAudioSource->SetLoop(true);
    }
    return musicAudioSource;
}

engine::AudioMixer* GeneralSoundAndMusicManager::Mixer() {
    if (audioMixer == nullptr) {
        audioMixer = Common::SoundPlayer::mixer();
    }
    return audioMixer.get();
}

void GeneralSoundAndMusicManager::OnEnableInit() {
    // The flag keeps a repeated enable from subscribing twice, and a disable without an enable
    // from unsubscribing.
    if (!subscribed) {
        EventManager::OnWillStartLoadingScene.Subscribe(
            this, &GeneralSoundAndMusicManager::OnWillStartLoadingScene);
        InGameSystem::EventManager::OnFadeCarMasterAudio.Subscribe(
            this, &GeneralSoundAndMusicManager::MuteCarMaster);
        subscribed = true;
    }
}

void GeneralSoundAndMusicManager::OnDisableInit() {
    if (subscribed) {
        EventManager::OnWillStartLoadingScene.Unsubscribe(
            this, &GeneralSoundAndMusicManager::OnWillStartLoadingScene);
        InGameSystem::EventManager::OnFadeCarMasterAudio.Unsubscribe(
            this, &GeneralSoundAndMusicManager::MuteCarMaster);
        subscribed = false;
    }
}

void GeneralSoundAndMusicManager::StartInit() {
    MuteSFX(!EffectsOn());
}

void GeneralSoundAndMusicManager::MuteSFX(bool isMuted) {
    engine::AudioMixer* mixer = Mixer();
    if (mixer == nullptr) {
        return;
    }
    // Muting writes the lowest level over the parameter; unmuting clears that value instead of
    // choosing a level here.
    if (isMuted) {
        mixer->SetFloat(UIParameter, SilentDecibels);
    } else {
        mixer->ClearFloat(UIParameter);
    }
}

void GeneralSoundAndMusicManager::MuteMusic(bool isMuted) {
    engine::AudioSource* source = MusicSource();
    if (source == nullptr) {
        return;
    }
    if (isMuted) {
        source->Stop();
        return;
    }
    // A clip that is still in the source only needs starting again; no new load is made.
    if (source->clip() != nullptr) {
        source->Play();
        return;
    }
    // Music was off when the scene asked for it: ask again, now that it loads.
    const Common::Music music = currentMusic;
    const Common::Ambiance ambiance = currentAmbiance;
    // PlayMusicAndAmbiance would take an unchanged kind as already playing and only fade it in.
    // Resetting currentMusic first sends the saved request down the loading path. That path checks
    // MusicOn(), so the setting must already be on when this is called.
    currentMusic = Common::Music::NONE;
    currentAmbiance = Common::Ambiance::NONE;
    PlayMusicAndAmbiance(music, ambiance);
}

void GeneralSoundAndMusicManager::FadeOutMusic(bool isFadeOut, bool stopMusic) {
    engine::AudioSource* source = MusicSource();
    if (source != nullptr) {
        // Both fades write the same volume, so the earlier one has to end before a new one starts.
        fadeTween.Kill();
        auto getter = [source] { return source->volume(); };
        auto setter = [source](float volume) { source->SetVolume(volume); };
        if (isFadeOut) {
            fadeTween = engine::TweenManager::To<float>(getter, setter, 0.0f, MusicFadeSeconds);
        } else {
            fadeTween = engine::TweenManager::To<float>(getter, setter, 1.0f, MusicFadeSeconds);
            fadeTween.SetDelay(MusicFadeInDelaySeconds);
        }
        // The fade is tied to this manager through a weak reference, so the check itself does not
        // keep the manager alive.
        fadeTween.SetTarget(this, [self = engine::WeakRef<GeneralSoundAndMusicManager>(this)] {
            return self.get() != nullptr;
        });
    }
    // Forgetting the kind does not stop the clip here. It makes the next request for the same kind
    // differ from currentMusic, so that request replaces the clip. This happens even when there is
    // no source.
    if (stopMusic) {
        currentMusic = Common::Music::NONE;
    }
}

void GeneralSoundAndMusicManager::OnWillStartLoadingScene(const std::string& sceneName) {
    const bool stop = IsScene(Common::SceneNames::Racing_Base, sceneName) ||
                      IsScene(Common::SceneNames::CarUnlockScene, sceneName) ||
                      Common::GlobalVariablesHolder_SO::Instance().IsRaceScene;
    FadeOutMusic(true, stop);
}

void GeneralSoundAndMusicManager::PlayMusicAndAmbiance(Common::Music music, Common::Ambiance ambiance) {
    // If the kind is unchanged, the clip stays in place and its volume returns to 1 over one
    // second, after a half-second delay.
    if (music == currentMusic) {
        FadeOutMusic(false, false);
    } else {
        // The order matters: the source's pointer does not own the clip, so playback stops and the
        // clip is taken out before the loader releases it. The fade is killed before the volume is
        // set, or it could go on lowering the volume that the next clip starts with.
        if (addressableLoadToMemoryHelper != nullptr) {
            if (engine::AudioSource* source = MusicSource()) {
                source->Stop();
                fadeTween.Kill();
                source->SetVolume(1.0f);
                source->SetClip(nullptr);
            }
            addressableLoadToMemoryHelper->ReleaseInstance();
            addressableLoadToMemoryHelper.reset();
        }
        if (MusicOn()) {
            LoadMusic(music);
        }
    }
    // Recorded even when music is off or no clip was found, so that MuteMusic(false) knows what to
    // ask for.
    currentMusic = music;
    currentAmbiance = ambiance;
}

void GeneralSoundAndMusicManager::LoadMusic(Common::Music music) {
    if (musicAndAmbianceSo == nullptr) {
        musicAndAmbianceSo =
            engine::Resources::Load<Common::MusicAndAmbiance_SO>(Common::MusicAndAmbiance_SO::ResourceName);
    }
    if (musicAndAmbianceSo == nullptr) {
        return;
    }
    const std::string address = musicAndAmbianceSo->GetRandomMusic(music);
    // No clip is listed for this kind, so there is nothing to load.
    if (address.empty()) {
        return;
    }
    // Each load takes a new number. If load 1 is still pending when load 2 starts, loadSerial is 2
    // and the late result carrying 1 is ignored in OnClipLoaded.
    const std::uint64_t load = ++loadSerial;
    addressableLoadToMemoryHelper = std::make_unique<ClipLoader>(
        engine::AssetReferenceT<engine::AudioClip>(address),
        [self = engine::WeakRef<GeneralSoundAndMusicManager>(this),
         load](engine::AsyncOperationHandle<engine::AudioClip> handle) {
            // The load can finish after the manager has gone, so the callback holds only a weak
            // reference and checks it first.
            if (self.get() == nullptr) {
                return;
            }
            if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
                engine::Debug::LogWarning("The music at \"" + handle.key() + "\" could not be loaded");
                return;
            }
            self.get()->OnClipLoaded(load, handle.Result());
        });
}

void GeneralSoundAndMusicManager::OnClipLoaded(std::uint64_t load, engine::AudioClip* clip) {
    engine::AudioSource* source = MusicSource();
    if (source == nullptr || clip == nullptr || load != loadSerial) {
        return;
    }
    source->Stop();
    // The loader keeps the clip alive; it is taken out of the player before the loader goes.
    source->SetClip(std::shared_ptr<engine::AudioClip>(clip, [](engine::AudioClip*) {}));
    // The delay runs in a coroutine that carries the load number, because the request may be
    // replaced while it waits.
    StartCoroutine(PlayAfterDelay(load));
}

engine::Routine GeneralSoundAndMusicManager::PlayAfterDelay(std::uint64_t load) {
    co_await engine::WaitForSeconds{MusicStartDelaySeconds};
    engine::AudioSource* source = MusicSource();
    // Everything is checked again after the wait: a newer load changes loadSerial, and a switch to
    // other music with music off leaves the clip null.
    if (source == nullptr || load != loadSerial || source->clip() == nullptr) {
        co_return;
    }
    // An earlier fade-out may have left the source at 0, so full volume is restored before the
    // clip starts.
    source->SetVolume(1.0f);
    source->Play();
}

void GeneralSoundAndMusicManager::MuteCarMaster(bool fadeOut, float fadeTime) {
    engine::AudioMixer* mixer = Mixer();
    if (mixer == nullptr) {
        return;
    }
    const bool effectsOn = EffectsOn();
    // With effects on, a fade-out runs from 0 to -80 dB and a fade-in from -80 to 0. With effects
    // off both ends are -80, so the cars stay silent whichever way is asked for. The start is one
    // of these fixed values, not the mixer's present level.
    const float from = effectsOn && !fadeOut ? SilentDecibels : (effectsOn ? 0.0f : SilentDecibels);
    const float to = effectsOn && !fadeOut ? 0.0f : SilentDecibels;
    carMasterTween.Kill();
    // The setter holds its own shared pointer, so the mixer lives as long as the tween may write
    // to it.
    auto shared = audioMixer;
    carMasterTween = engine::TweenManager::To<float>(
        [from] { return from; },
        [shared](float decibels) { shared->SetFloat(CarFxMasterParameter, decibels); }, to, fadeTime);
    // Unscaled time lets the fade advance even while the game's time scale is zero.
    carMasterTween.SetEase(fadeOut ? engine::Ease::InExpo : engine::Ease::OutExpo).SetUnscaledTime();
}

} // namespace Zentavo::Managers
