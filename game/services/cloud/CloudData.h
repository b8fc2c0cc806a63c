#pragma once

#include <string>

namespace Zentavo::ThirdParty {

// The cloud copy the comparison popup shows: the full-save text and its record's short date.
struct CloudData {
    std::string cloudData;
    std::string updateDate;
};

} // namespace Zentavo::ThirdParty
