/*
 * Keeps the groups of a mixer in one list and lets the game change their volumes through exposed
 * names. A parameter holds no current value of its own: it points at a group, so setting and
 * reading it act on that group's volume directly. The list owns the groups, which matters because
 * a group refers to its parent weakly.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

float AudioMixer::DecibelsToLinear(float decibels) {
    if (decibels <= MinDecibels) {
        return 0.0f;
    }
    // 20 dB gives a gain of 10, 0 dB gives 1 and -6 dB about 0.5.
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::LinearToDecibels(float linear) {
    // The logarithm has no finite value at 0, so silence is answered before it is taken; 0.5 gives
    // about -6.02.
    if (linear <= 0.0f) {
        return MinDecibels;
    }
    return std::max(MinDecibels, 20.0f * std::log10(linear));
}

AudioMixer::AudioMixer(std::string name) : mixerName(std::move(name)) {
    // The master must be the first entry, because master() returns the front of the list.
    groups.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      const std::shared_ptr<AudioMixerGroup>& parent) {
    if (FindGroup(name) != nullptr) {
        throw std::invalid_argument("the mixer \"" + mixerName + "\" already has a group \"" + name + "\"");
    }
    // Ownership is judged by the pointer, not the name, so another mixer's "Master" is refused
    // here.
    if (parent != nullptr && !Owns(parent)) {
        throw std::invalid_argument("the parent of \"" + name + "\" is not a group of the mixer \"" +
                                    mixerName + "\"");
    }
    groups.push_back(
        std::make_shared<AudioMixerGroup>(std::move(name), parent != nullptr ? parent : master()));
    return groups.back();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : groups) {
        if (group->name() == name) {
            return group;
        }
    }
    return nullptr;
}

void AudioMixer::ExposeParameter(std::string name, const std::shared_ptr<AudioMixerGroup>& group) {
    if (Find(name) != nullptr) {
        throw std::invalid_argument("the mixer \"" + mixerName + "\" already exposes \"" + name + "\"");
    }
    if (group == nullptr || !Owns(group)) {
        throw std::invalid_argument("\"" + name + "\" must name a group of the mixer \"" + mixerName + "\"");
    }
    // The volume at this moment becomes what ClearFloat restores; a later change to the group does
    // not alter it.
    parameters.push_back({std::move(name), group, group->volumeDecibels()});
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const Parameter* parameter = Find(name);
    if (parameter == nullptr) {
        return false;
    }
    // The group clamps the value, so a following GetFloat may return less or more than was passed:
    // 30 reads back as 20.
    parameter->group->SetVolumeDecibels(decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const Parameter* parameter = Find(name);
    if (parameter == nullptr) {
        return false;
    }
    decibels = parameter->group->volumeDecibels();
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const Parameter* parameter = Find(name);
    if (parameter == nullptr) {
        return false;
    }
    parameter->group->SetVolumeDecibels(parameter->defaultDecibels);
    return true;
}

const AudioMixer::Parameter* AudioMixer::Find(std::string_view name) const {
    const auto it = std::find_if(parameters.begin(), parameters.end(),
                                 [name](const Parameter& parameter) { return parameter.name == name; });
    // The pointer leads into the parameters vector and is good only until the next
    // ExposeParameter, which may move the elements.
    return it != parameters.end() ? &*it : nullptr;
}

bool AudioMixer::Owns(const std::shared_ptr<AudioMixerGroup>& group) const {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

} // namespace engine
