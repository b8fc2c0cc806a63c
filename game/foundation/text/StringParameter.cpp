/*
 * Fills named parameters into a text that the caller has already looked up, by collecting them in
 * a map for the engine's localization.
 */
#include "game/foundation/text/StringParameter.h"

#include "engine/localization/Localization.h"

#include <map>
#include <stdexcept>

namespace Zentavo::Common {

std::string StringParameter::ReplaceByStringParameters(std::string_view localize,
                                                       const std::vector<StringParameter>& stringParameters) {
    std::map<std::string, std::string, std::less<>> parameters;
    for (const auto& parameter : stringParameters) {
        // emplace leaves an existing name untouched and reports false, so a duplicate throws
        // before anything is replaced.
        if (!parameters.emplace(parameter.name, parameter.value).second) {
            throw std::invalid_argument("text parameter '" + parameter.name + "' given twice");
        }
    }
    return engine::Localization::ApplyParameters(localize, parameters, true);
}

} // namespace Zentavo::Common
