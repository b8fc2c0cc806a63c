#pragma once

namespace Zentavo::SaveSystem {

// An object that can tell whether it holds anything worth saving; saves leave out such objects while
// they report IsDefault, as members, as list items and as map values.
class IDefaultValueCheckForSave {
public:
    virtual ~IDefaultValueCheckForSave() = default;
    virtual bool IsDefault() const = 0;
};

} // namespace Zentavo::SaveSystem
