#include "engine/frontend/SdlAudioBackend.h"

#include <SDL.h>
#include <dlfcn.h>

namespace engine {

namespace {

void SilentSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, the ALSA library that the system's sound layer loads prints a screen of its
// own errors on stderr before the open fails; the front end says it in one line of its own instead.
// So the library is loaded first (when it is installed) and its error printer is replaced with one
// that prints nothing. The handle keeps it loaded, with that printer, until the device is closed.
void* QuietSoundLibrary() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr) {
        return nullptr;
    }
    using ErrorPrinter = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorPrinter = int (*)(ErrorPrinter);
    if (auto set = reinterpret_cast<SetErrorPrinter>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&SilentSoundLibraryError);
    }
    return alsa;
}

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
    void* soundLibrary = QuietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (soundLibrary != nullptr) {
            dlclose(soundLibrary);
        }
        if (error != nullptr) {
            *error = std::string("no audio: ") + SDL_GetError();
        }
        return nullptr;
    }
    auto backend = std::make_unique<SdlAudioBackend>();
    backend->audioStarted = true;
    backend->soundLibrary = soundLibrary;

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
    if (soundLibrary != nullptr) {
        dlclose(soundLibrary);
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
