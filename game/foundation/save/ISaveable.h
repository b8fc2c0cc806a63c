#pragma once

#include <optional>
#include <string>

namespace Zentavo::SaveSystem {

// An item of a saved list that keeps its identity across saves: reading a saved list matches its
// elements to the items already in memory by this id. An id may be absent, which is not the same as
// an empty id.
class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual const std::optional<std::string>& ID() const = 0;
};

} // namespace Zentavo::SaveSystem
