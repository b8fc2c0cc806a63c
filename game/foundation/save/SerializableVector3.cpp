/*
 * Turns a saved vector into bracketed text, each component in the shortest form that reads back as
 * the same float.
 */
#include "game/foundation/save/SerializableVector3.h"

#include <charconv>

namespace Zentavo::Common {

namespace {

void AppendShortest(std::string& into, float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // std::to_chars writes no terminating zero, so the end pointer bounds the append.
    into.append(text, written.ptr);
}

} // namespace

std::string SerializableVector3::ToString() const {
    std::string text = "[";
    AppendShortest(text, x);
    text += ", ";
    AppendShortest(text, y);
    text += ", ";
    AppendShortest(text, z);
    text += ']';
    return text;
}

} // namespace Zentavo::Common
