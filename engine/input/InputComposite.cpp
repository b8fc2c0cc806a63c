#include "engine/input/InputComposite.h"

#include "engine/input/InputText.h"

#include <array>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::array<std::string_view, 2> kAxisParts = {"negative", "positive"};
constexpr std::array<std::string_view, 4> kVectorParts = {"up", "down", "left", "right"};

enum AxisPart { Negative = 0, Positive = 1 };
enum VectorPart { Up = 0, Down = 1, Left = 2, Right = 3 };

int WholeNumber(const inputtext::NamedCall& call, std::string_view parameter, int fallback, int lowest,
                int highest) {
    const float value = call.Number(parameter, static_cast<float>(fallback));
    const int whole = static_cast<int>(value);
    if (static_cast<float>(whole) != value || whole < lowest || whole > highest) {
        throw std::invalid_argument("parameter \"" + std::string(parameter) + "\" of \"" + call.name +
                                    "\" must be a " + "whole number from " + std::to_string(lowest) + " to " +
                                    std::to_string(highest));
    }
    return whole;
}

} // namespace

InputComposite InputComposite::Parse(std::string_view path) {
    const inputtext::NamedCall call = inputtext::ParseCall(path);
    InputComposite composite;
    if (inputtext::EqualsIgnoreCase(call.name, "1DAxis") || inputtext::EqualsIgnoreCase(call.name, "Axis")) {
        composite.compositeKind = Kind::Axis;
        composite.minValue = call.Number("minValue", -1.0f);
        composite.maxValue = call.Number("maxValue", 1.0f);
        composite.whichSideWins = WholeNumber(call, "whichSideWins", 0, 0, 2);
    } else if (inputtext::EqualsIgnoreCase(call.name, "2DVector") ||
               inputtext::EqualsIgnoreCase(call.name, "Dpad")) {
        composite.compositeKind = Kind::Vector2;
        composite.mode = WholeNumber(call, "mode", kNormalizedDigital, kNormalizedDigital, kAnalog);
    } else {
        throw std::invalid_argument("unknown composite \"" + call.name +
                                    "\" (known: 1DAxis, Axis, 2DVector, Dpad)");
    }
    return composite;
}

int InputComposite::PartIndex(std::string_view partName) const {
    if (compositeKind == Kind::Axis) {
        for (std::size_t i = 0; i < kAxisParts.size(); ++i) {
            if (inputtext::EqualsIgnoreCase(kAxisParts[i], partName)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    for (std::size_t i = 0; i < kVectorParts.size(); ++i) {
        if (inputtext::EqualsIgnoreCase(kVectorParts[i], partName)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int InputComposite::partCount() const {
    return compositeKind == Kind::Axis ? static_cast<int>(kAxisParts.size())
                                       : static_cast<int>(kVectorParts.size());
}

std::string InputComposite::PartNames(Kind kind) {
    return kind == Kind::Axis ? "negative, positive" : "up, down, left, right";
}

InputValue InputComposite::Evaluate(const std::vector<float>& partActuations, float pressPoint) const {
    auto part = [&partActuations](int index) {
        return index < static_cast<int>(partActuations.size())
                   ? partActuations[static_cast<std::size_t>(index)]
                   : 0.0f;
    };
    if (compositeKind == Kind::Axis) {
        const float negative = part(Negative);
        const float positive = part(Positive);
        const float mid = (minValue + maxValue) * 0.5f;
        const float towardPositive = mid + (maxValue - mid) * positive;
        const float towardNegative = mid - (mid - minValue) * negative;
        if (positive > 0.0f && negative > 0.0f) {
            switch (whichSideWins) {
            case 1:
                return InputValue::FromFloat(towardPositive);
            case 2:
                return InputValue::FromFloat(towardNegative);
            default:
                return InputValue::FromFloat(mid);
            }
        }
        if (positive > 0.0f) {
            return InputValue::FromFloat(towardPositive);
        }
        if (negative > 0.0f) {
            return InputValue::FromFloat(towardNegative);
        }
        return InputValue::FromFloat(mid);
    }
    auto shaped = [this, pressPoint, &part](int index) {
        const float value = part(index);
        return mode == kAnalog ? value : (value >= pressPoint ? 1.0f : 0.0f);
    };
    Vector2 v(shaped(Right) - shaped(Left), shaped(Up) - shaped(Down));
    if (mode == kNormalizedDigital) {
        v = v.normalized();
    }
    return InputValue::FromVector2(v);
}

} // namespace engine
