#include "game/vehicle/sound/CarEngineAudioManagerRev.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundPlayer.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "game/foundation/audio/SoundPlayer.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/variables/AnimationCurve_SO.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/vehicle/kit/KARVO_Core.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"
#include "game/vehicle/sound/CarSound_SO.h"

#include <cstddef>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace Zentavo::Sound::Car {

namespace {

float Evaluate(const Common::AnimationCurve_SO* curve, float time) {
    return curve != nullptr ? curve->Evaluate(time) : 0.0f;
}

std::shared_ptr<engine::AudioMixerGroup> CarEngineMixerGroup() {
    try {
        return Common::SoundPlayer::FindMixerGroup(
            Common::GlobalConstantsHolder_SO::Instance().CarEngineMixerGroup());
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("Engine sound plays without its mixer group: ") + error.what());
        return nullptr;
    }
}

} // namespace

CarEngineAudioManagerRev::CarEngineAudioManagerRev(const CarEngineAudioManagerRev& other)
    : engine::MonoBehaviour(other), activeCarKarvoVarHolder(other.activeCarKarvoVarHolder),
      carSoundSo(other.carSoundSo), raceType(other.raceType) {}

CarEngineAudioManagerRev::~CarEngineAudioManagerRev() = default;

void CarEngineAudioManagerRev::SetCarSound(CarSystem::CarSound_SO* sound, Common::RaceType type) {
    carSoundSo = sound;
    raceType = type;
}

void CarEngineAudioManagerRev::Awake() {
    if (!KARVO_Core::IsRaceScene()) {
        SetEnabled(false);
    }
}

void CarEngineAudioManagerRev::Start() {
    if (const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance()) {
        activeCarKarvoVarHolder = registry->PlayerActiveCarKarvoValuesHolder();
    }
    audioWhileDrifting = std::make_unique<CarEngineAudioWhileDrifting>(
        carSoundSo != nullptr ? carSoundSo->audioWhileDriftingData : CarEngineAudioWhileDriftingData{});
    try {
        if (carSoundSo == nullptr) {
            throw std::runtime_error("the car has no sound description");
        }
        LoadEngine(carSoundSo->SoundName());
        StartEngine();
        SetEngineValues();
    } catch (const std::exception& error) {
        engine::Debug::LogError(error.what());
        DestroyEngine();
    }
}

std::string CarEngineAudioManagerRev::ModelPath(const std::string& name) {
    return engine::Resources::DefaultFolder() + "/44100/" + name + ".json";
}

void CarEngineAudioManagerRev::LoadEngine(const std::string& enginName) {
    DestroyEngine();
    if (gameObject() == nullptr) {
        throw std::runtime_error("Engine sound: the car object is missing");
    }
    auto* player = gameObject()->AddComponent<engine::EngineSoundPlayer>();
    if (player == nullptr) {
        throw std::runtime_error("Engine sound: the engine-sound player could not be added");
    }
    engineSimulator = player;
    const std::string path = "44100/" + enginName;
    engine::Debug::Log("Load Engine: " + path);
    std::ifstream file(ModelPath(enginName), std::ios::binary);
    if (!file) {
        throw std::runtime_error("No asset:" + path);
    }
    const std::vector<char> text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    player->LoadModelData(std::as_bytes(std::span<const char>(text.data(), text.size())), path);
    if (engine::AudioSource* source = player->audioSource()) {
        source->SetOutputAudioMixerGroup(CarEngineMixerGroup());
    }
}

void CarEngineAudioManagerRev::StartEngine() {
    if (engine::EngineSoundPlayer* player = engineSimulator.get()) {
        player->StartEngine();
    }
}

void CarEngineAudioManagerRev::SetEngineValues() {
    if (engine::EngineSoundPlayer* player = engineSimulator.get()) {
        player->SetPitch(pitch);
        player->SetVolume(carSoundSo != nullptr ? carSoundSo->Volume() : 1.0f);
    }
}

void CarEngineAudioManagerRev::PauseEngine() {
    if (engine::EngineSoundPlayer* player = engineSimulator.get()) {
        player->PauseEngine();
    }
}

void CarEngineAudioManagerRev::DestroyEngine() {
    engineSimulator.reset();
}

float CarEngineAudioManagerRev::GetRpmForAUDIO() {
    const KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* holder = activeCarKarvoVarHolder;
    if (holder == nullptr || carSoundSo == nullptr) {
        return 0.0f;
    }
    if (holder->IsDrifting().Value && holder->DriftAngle().Value > DriftAngleForRevPattern) {
        if (audioWhileDrifting == nullptr) {
            audioWhileDrifting =
                std::make_unique<CarEngineAudioWhileDrifting>(carSoundSo->audioWhileDriftingData);
        }
        const Common::AnimationCurve_SO* drifting = carSoundSo->DriftingCurve();
        static const engine::AnimationCurve none;
        return audioWhileDrifting->GetRpmForAudio(engine::Time::deltaTime,
                                                  drifting != nullptr ? drifting->AnimationCurve() : none);
    }
    const Common::AnimationCurve_SO* curve =
        raceType == Common::RaceType::DRAG ? carSoundSo->DragCurve() : carSoundSo->StreetAndDriftCurve();
    return Evaluate(curve, holder->Rpm().Value);
}

void CarEngineAudioManagerRev::Update() {
    engine::EngineSoundPlayer* player = engineSimulator.get();
    if (player == nullptr || activeCarKarvoVarHolder == nullptr) {
        return;
    }
    player->SetThrottle(engine::Mathf::Abs(activeCarKarvoVarHolder->ThrottleInput().Value));
    player->SetRpm(GetRpmForAUDIO());
    player->SetGear(activeCarKarvoVarHolder->Gear().Value);
    player->SetVelocity(activeCarKarvoVarHolder->Speed().Value);
}

void CarEngineAudioManagerRev::RemapReferences(const engine::CloneMap& map) {
    map.Remap(engineSimulator);
}

} // namespace Zentavo::Sound::Car
