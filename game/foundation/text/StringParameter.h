#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zentavo::Common {

// A named value for a translated text: the text's {name} placeholder is replaced by value.
class StringParameter {
public:
    StringParameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}

    // Fills every placeholder named by a parameter; a name given twice is a mistake of the caller and
    // throws std::invalid_argument.
    static std::string ReplaceByStringParameters(std::string_view localize,
                                                 const std::vector<StringParameter>& stringParameters);

    std::string name;
    std::string value;
};

} // namespace Zentavo::Common
