#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One binding of an action map as the asset lists it: a control path for an action, or a
// composite ("1DAxis", "2DVector") followed by its parts. groups holds the binding groups of
// the control schemes it belongs to, separated by ';'.
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    // A mask that lets through the bindings of one binding group (a control scheme's).
    static InputBinding MaskByGroup(std::string_view group);

    std::vector<std::string> groupList() const;
    bool HasGroup(std::string_view group) const;
    // Whether this binding passes a mask: every field set in the mask must agree (names, paths and
    // actions without regard to case; for groups, one of the mask's groups must be ours).
    bool Matches(const InputBinding& mask) const;
};

} // namespace engine
