#pragma once

#include "engine/input/InputValue.h"

#include <string_view>
#include <vector>

namespace engine {

// The processors of a binding or an action, applied in order to the value a control gives:
// "invert" (also "invertVector2", "invertVector3"), "scale(factor=f)",
// "scaleVector2(x=..,y=..)", "scaleVector3(x=..,y=..,z=..)" and "clamp(min=..,max=..)".
class InputProcessorList {
public:
    // Throws std::invalid_argument for a processor this engine does not know.
    static InputProcessorList Parse(std::string_view text);

    bool empty() const { return steps.empty(); }
    InputValue Apply(InputValue value) const;

private:
    struct Step {
        enum class Kind { Scale, Clamp } kind = Kind::Scale;
        Vector3 factor = Vector3::one();
        float min = 0.0f;
        float max = 0.0f;
    };

    std::vector<Step> steps;
};

} // namespace engine
