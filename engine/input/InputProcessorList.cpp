/*
 * Turns processor text such as "scale(factor=2), invert" into steps of two kinds, a factor per
 * component or a clamp range, then runs values through them. Names are settled while parsing, so
 * applying the list needs no text work.
 */
#include "engine/input/InputProcessorList.h"

#include "engine/input/InputText.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

InputProcessorList InputProcessorList::Parse(std::string_view text) {
    using inputtext::EqualsIgnoreCase;
    InputProcessorList list;
    for (const inputtext::NamedCall& call : inputtext::ParseCallList(text)) {
        Step step;
        if (EqualsIgnoreCase(call.name, "invert") || EqualsIgnoreCase(call.name, "invertVector2") ||
            EqualsIgnoreCase(call.name, "invertVector3")) {
            step.factor = Vector3(-1.0f, -1.0f, -1.0f);
        } else if (EqualsIgnoreCase(call.name, "scale")) {
            const float factor = call.Number("factor", 1.0f);
            step.factor = Vector3(factor, factor, factor);
        } else if (EqualsIgnoreCase(call.name, "scaleVector2") ||
                   EqualsIgnoreCase(call.name, "scaleVector3")) {
            step.factor = Vector3(call.Number("x", 1.0f), call.Number("y", 1.0f), call.Number("z", 1.0f));
        } else if (EqualsIgnoreCase(call.name, "clamp")) {
            step.kind = Step::Kind::Clamp;
            step.min = call.Number("min", 0.0f);
            step.max = call.Number("max", 0.0f);
            // std::clamp is undefined when the low bound exceeds the high one, so Apply relies on
            // this check. An absent bound counts as 0: clamp(max=1) means 0 to 1, while
            // clamp(min=1) throws.
            if (step.min > step.max) {
                throw std::invalid_argument("clamp has min above max");
            }
        } else {
            throw std::invalid_argument("unknown processor \"" + call.name + "\"");
        }
        list.steps.push_back(step);
    }
    return list;
}

InputValue InputProcessorList::Apply(InputValue value) const {
    // Order matters: 0.7 through scale(factor=2), clamp(max=1) gives 1.4 and then 1, but 1.4 the
    // other way round.
    for (const Step& step : steps) {
        if (step.kind == Step::Kind::Scale) {
            value.data = Vector3(value.data.x * step.factor.x, value.data.y * step.factor.y,
                                 value.data.z * step.factor.z);
        } else {
            value.data.x = std::clamp(value.data.x, step.min, step.max);
            // A float keeps its y and z, since IsDefault and SameAs look at all three components.
            if (value.type != InputValueType::Float) {
                value.data.y = std::clamp(value.data.y, step.min, step.max);
                value.data.z = std::clamp(value.data.z, step.min, step.max);
            }
        }
    }
    return value;
}

} // namespace engine
