#include "game/foundation/save/SerializableVector3.h"

#include <charconv>

namespace Zentavo::Common {

namespace {

std::string ShortestText(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

} // namespace

std::string SerializableVector3::ToString() const {
    return "[" + ShortestText(x) + ", " + ShortestText(y) + ", " + ShortestText(z) + "]";
}

} // namespace Zentavo::Common
