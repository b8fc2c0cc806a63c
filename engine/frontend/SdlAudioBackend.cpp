#include "engine/frontend/SdlAudioBackend.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error != nullptr) {
            *error = std::string("no audio: ") + SDL_GetError();
        }
        return nullptr;
    }
    auto backend = std::make_unique<SdlAudioBackend>();
    backend->audioStarted = true;

    SDL_AudioSpec wanted{};
    wanted.freq = Rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(Channels);
    wanted.samples = 1024;
    wanted.callback = nullptr;
    SDL_AudioSpec obtained{};
    backend->deviceId = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (backend->deviceId == 0) {
        if (error != nullptr) {
            *error = std::string("no audio device: ") + SDL_GetError();
        }
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    backend->device = driver != nullptr ? driver : "default";
    SDL_PauseAudioDevice(backend->deviceId, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (deviceId != 0) {
        SDL_CloseAudioDevice(deviceId);
    }
    if (audioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::Submit(std::span<const float> interleaved) {
    if (deviceId == 0 || interleaved.empty()) {
        return;
    }
    constexpr double bytesPerSecond = static_cast<double>(Rate) * Channels * sizeof(float);
    if (static_cast<double>(SDL_GetQueuedAudioSize(deviceId)) > MaxQueuedSeconds * bytesPerSecond) {
        SDL_ClearQueuedAudio(deviceId);
    }
    SDL_QueueAudio(deviceId, interleaved.data(), static_cast<Uint32>(interleaved.size_bytes()));
}

} // namespace engine
