#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Small text helpers shared by the input module: names of layouts, controls, actions and binding
// groups compare without regard to case, the way designers type them in the action asset.

namespace engine::inputtext {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Matches text against a pattern in which '*' stands for any run of characters ("touch*").
bool GlobMatches(std::string_view pattern, std::string_view text);

// Splits at every separator and drops empty pieces: ";Gamepad" gives {"Gamepad"}.
std::vector<std::string> Split(std::string_view text, char separator);

std::string Trim(std::string_view text);

} // namespace engine::inputtext

namespace engine::inputtext {

// "name(a=1,b=2)": a name and its parameters, as composites and processors are written.
struct NamedCall {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;

    // The parameter as a float; fallback when absent; std::invalid_argument when not a number.
    float Number(std::string_view parameter, float fallback) const;
};

// Throws std::invalid_argument for unbalanced parentheses or a parameter without '='.
NamedCall ParseCall(std::string_view text);
// Calls separated by ',' or ';' outside parentheses; empty text gives none.
std::vector<NamedCall> ParseCallList(std::string_view text);

} // namespace engine::inputtext
