#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Plays the mixed sound on the system's default output: each submitted block is queued on the
// device, which plays it on its own thread. The device runs at 44100 Hz in stereo float whatever the
// hardware wants; the system converts.
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;
    // Sound queued beyond this is thrown away before the next block goes in, so a stalled frame
    // costs a click instead of seconds of lag that never catch up.
    static constexpr double MaxQueuedSeconds = 0.25;

    // nullptr, with the reason in `error`, when no output device opens.
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error);

    // Opened through Open.
    SdlAudioBackend() = default;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    ~SdlAudioBackend() override;

    int sampleRate() const override { return Rate; }
    int channels() const override { return Channels; }
    void Submit(std::span<const float> interleaved) override;

    const std::string& deviceName() const { return device; }

private:
    std::uint32_t deviceId = 0;
    bool audioStarted = false;
    std::string device;
    // The sound library, held loaded with its own error printing silenced (see Open).
    void* soundLibrary = nullptr;
};

} // namespace engine
