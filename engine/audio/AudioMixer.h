#pragma once

#include "engine/audio/AudioMixerGroup.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A tree of groups, with volumes that the game sets by exposed parameter name.
class AudioMixer {
public:
    static constexpr float MinDecibels = -80.0f;
    static constexpr float MaxDecibels = 20.0f;

    // 10^(dB/20); exactly 0 at -80 dB and below.
    static float DecibelsToLinear(float decibels);
    // The inverse, -80 for 0 and below.
    static float LinearToDecibels(float linear);

    // The mixer starts with its "Master" group.
    explicit AudioMixer(std::string name);

    const std::string& name() const { return mixerName; }
    const std::shared_ptr<AudioMixerGroup>& master() const { return groups.front(); }

    // Under the master when no parent is given. Throws std::invalid_argument for a repeated name
    // or a parent of another mixer.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name,
                                              const std::shared_ptr<AudioMixerGroup>& parent = nullptr);
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& allGroups() const { return groups; }

    // Names the group's volume; the group's volume now is the parameter's default. Throws
    // std::invalid_argument for a repeated name or a group of another mixer.
    void ExposeParameter(std::string name, const std::shared_ptr<AudioMixerGroup>& group);
    // False, and nothing changed, when no parameter has that name.
    bool SetFloat(std::string_view name, float decibels);
    bool GetFloat(std::string_view name, float& decibels) const;
    // Back to the default; false when no parameter has that name.
    bool ClearFloat(std::string_view name);

private:
    struct Parameter {
        std::string name;
        std::shared_ptr<AudioMixerGroup> group;
        float defaultDecibels = 0.0f;
    };

    const Parameter* Find(std::string_view name) const;
    bool Owns(const std::shared_ptr<AudioMixerGroup>& group) const;

    std::string mixerName;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
    std::vector<Parameter> parameters;
};

} // namespace engine
