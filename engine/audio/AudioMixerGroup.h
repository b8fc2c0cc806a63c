#pragma once

#include <memory>
#include <string>

namespace engine {

// One bus of an audio mixer ("Master", "Music", "SFX", "CarEngine"): sources routed into it are
// scaled by its volume and by every group above it.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent);

    const std::string& name() const { return groupName; }
    std::shared_ptr<AudioMixerGroup> parent() const { return parentGroup.lock(); }

    // In decibels, kept within -80 (silent) and +20.
    float volumeDecibels() const { return volume; }
    void SetVolumeDecibels(float decibels);

    // The linear gain of this group and all above it.
    float EffectiveGain() const;

private:
    std::string groupName;
    std::weak_ptr<AudioMixerGroup> parentGroup;
    float volume = 0.0f;
};

} // namespace engine
