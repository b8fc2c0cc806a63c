#include "engine/input/InputBinding.h"

#include "engine/input/InputText.h"

#include <algorithm>

namespace engine {

InputBinding InputBinding::MaskByGroup(std::string_view group) {
    InputBinding mask;
    mask.groups = std::string(group);
    return mask;
}

std::vector<std::string> InputBinding::groupList() const {
    return inputtext::Split(groups, ';');
}

bool InputBinding::HasGroup(std::string_view group) const {
    const auto own = groupList();
    return std::any_of(own.begin(), own.end(),
                       [group](const std::string& g) { return inputtext::EqualsIgnoreCase(g, group); });
}

bool InputBinding::Matches(const InputBinding& mask) const {
    using inputtext::EqualsIgnoreCase;
    if (!mask.name.empty() && !EqualsIgnoreCase(mask.name, name)) {
        return false;
    }
    if (!mask.id.empty() && mask.id != id) {
        return false;
    }
    if (!mask.path.empty() && !EqualsIgnoreCase(mask.path, path)) {
        return false;
    }
    if (!mask.action.empty() && !EqualsIgnoreCase(mask.action, action)) {
        return false;
    }
    if (!mask.groups.empty()) {
        const auto wanted = mask.groupList();
        if (std::none_of(wanted.begin(), wanted.end(),
                         [this](const std::string& g) { return HasGroup(g); })) {
            return false;
        }
    }
    return true;
}

} // namespace engine
