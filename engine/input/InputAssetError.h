#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A bad input-action asset: the message names the asset, the field ("maps[0].bindings[3].path")
// and what is wrong with it.
class InputAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
