/*
 * Holds a group's volume in decibels and multiplies gains up the parent chain when asked, so a
 * change to a parent is heard at the next query.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : groupName(std::move(name)), parentGroup(std::move(parent)) {}

void AudioMixerGroup::SetVolumeDecibels(float decibels) {
    volume = std::clamp(decibels, AudioMixer::MinDecibels, AudioMixer::MaxDecibels);
}

float AudioMixerGroup::EffectiveGain() const {
    float gain = AudioMixer::DecibelsToLinear(volume);
    // A group at -6 dB under a parent at -6 dB yields about 0.25; one silent ancestor yields 0.
    for (auto group = parent(); group != nullptr; group = group->parent()) {
        gain *= AudioMixer::DecibelsToLinear(group->volumeDecibels());
    }
    return gain;
}

} // namespace engine
