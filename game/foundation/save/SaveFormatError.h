#pragma once

#include <stdexcept>
#include <string>

namespace Zentavo::SaveSystem {

// A save that cannot be written as a whole (a missing item in a list of saved items, an asset whose
// type has no member table). Nothing is stored when it is thrown, so the previous stored text stays.
class SaveFormatError : public std::runtime_error {
public:
    explicit SaveFormatError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Zentavo::SaveSystem
