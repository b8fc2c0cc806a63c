#pragma once

namespace Zentavo::SaveSystem {

// An object whose saved state can be put back to a new player's values.
class ISetToDefaultValues {
public:
    virtual ~ISetToDefaultValues() = default;
    virtual void SetToDefaultValues() = 0;
};

} // namespace Zentavo::SaveSystem
