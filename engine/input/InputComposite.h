#pragma once

#include "engine/input/InputValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A binding that makes one value out of several controls. "1DAxis" (also "Axis") takes a
// negative and a positive part and gives a float between minValue and maxValue (-1 and 1 unless
// set); with both sides pushed, whichSideWins decides (0 neither: the midpoint, 1 positive,
// 2 negative). "2DVector" (also "Dpad") takes up, down, left and right and gives a Vector2;
// its "mode" numbers are those of the common action-file format: 0 (the default) treats the parts
// as buttons and normalises the result, 1 treats them as buttons without normalising, 2 (analog)
// passes the parts' values through.
class InputComposite {
public:
    enum class Kind { Axis, Vector2 };

    // The composite named by a binding path such as "2DVector(mode=1)"; throws
    // std::invalid_argument for an unknown composite or parameter value.
    static InputComposite Parse(std::string_view path);

    Kind kind() const { return compositeKind; }
    // The part's index, or -1 when the composite has no such part.
    int PartIndex(std::string_view partName) const;
    int partCount() const;
    static std::string PartNames(Kind kind);

    // partActuations[i] is the strongest actuation among the controls bound to part i.
    InputValue Evaluate(const std::vector<float>& partActuations, float pressPoint) const;

private:
    static constexpr int kNormalizedDigital = 0;
    static constexpr int kDigital = 1;
    static constexpr int kAnalog = 2;

    Kind compositeKind = Kind::Axis;
    float minValue = -1.0f;
    float maxValue = 1.0f;
    int whichSideWins = 0;
    int mode = kNormalizedDigital;
};

} // namespace engine
