/*
 * Text matching and parsing for the input module, all of it ASCII-style work on string views that
 * returns owned strings. Lists of calls are cut at top-level separators, each piece is parsed into
 * a name and raw text parameters, and a parameter becomes a number only when it is asked for.
 */
#include "engine/input/InputText.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace engine::inputtext {

namespace {

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

} // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The form with four iterators also compares lengths, so a prefix does not count as equal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

bool GlobMatches(std::string_view pattern, std::string_view text) {
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t resumeAt = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = t;
        } else if (p < pattern.size() && Lower(pattern[p]) == Lower(text[t])) {
            ++p;
            ++t;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            t = ++resumeAt;
        } else {
            return false;
        }
    }
    // Stars left over match the empty run, so "touch*" also accepts "touch".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further separator find gives npos, which min turns into the text's end; start
        // then becomes size + 1 and ends the loop.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        std::string piece = Trim(text.substr(start, end - start));
        if (!piece.empty()) {
            pieces.push_back(std::move(piece));
        }
        start = end + 1;
    }
    return pieces;
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace engine::inputtext

namespace engine::inputtext {

float NamedCall::Number(std::string_view parameter, float fallback) const {
    for (const auto& [key, value] : parameters) {
        // The first parameter of that name wins if it is repeated.
        if (EqualsIgnoreCase(key, parameter)) {
            try {
                std::size_t used = 0;
                const float number = std::stof(value, &used);
                // std::stof stops at the first character it cannot use: "1.5x" uses 3 of 4 and is
                // refused. Its own exceptions are swallowed below so that both cases end in the
                // same message, which names the parameter.
                if (used == value.size()) {
                    return number;
                }
            } catch (const std::exception&) {
            }
            throw std::invalid_argument("parameter \"" + key + "\" of \"" + name + "\" is not a number: \"" +
                                        value + "\"");
        }
    }
    return fallback;
}

NamedCall ParseCall(std::string_view text) {
    NamedCall call;
    const auto open = text.find('(');
    if (open == std::string_view::npos) {
        if (text.find(')') != std::string_view::npos) {
            throw std::invalid_argument("unbalanced parentheses in \"" + std::string(text) + "\"");
        }
        call.name = Trim(text);
        return call;
    }
    const auto close = text.rfind(')');
    // The npos test must come first, because close + 1 would wrap around to 0.
    if (close == std::string_view::npos || close < open || !Trim(text.substr(close + 1)).empty()) {
        throw std::invalid_argument("unbalanced parentheses in \"" + std::string(text) + "\"");
    }
    call.name = Trim(text.substr(0, open));
    // For "scale(factor=2)" open is 5 and close is 14, so the 8 characters "factor=2" are split.
    for (const std::string& parameter : Split(text.substr(open + 1, close - open - 1), ',')) {
        const auto equals = parameter.find('=');
        if (equals == std::string::npos) {
            throw std::invalid_argument("parameter \"" + parameter + "\" of \"" + call.name +
                                        "\" has no value");
        }
        call.parameters.emplace_back(Trim(parameter.substr(0, equals)), Trim(parameter.substr(equals + 1)));
    }
    return call;
}

std::vector<NamedCall> ParseCallList(std::string_view text) {
    std::vector<NamedCall> calls;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // A pretend comma after the end flushes the last piece without a copy of that code behind
        // the loop.
        const char c = i < text.size() ? text[i] : ',';
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // Depth keeps the commas between parameters from splitting a call:
            // "invert,clamp(min=0,max=1)" gives two calls, not three.
            --depth;
        } else if ((c == ',' || c == ';') && depth == 0) {
            const std::string piece = Trim(text.substr(start, i - start));
            if (!piece.empty()) {
                calls.push_back(ParseCall(piece));
            }
            start = i + 1;
        }
    }
    if (depth != 0) {
        throw std::invalid_argument("unbalanced parentheses in \"" + std::string(text) + "\"");
    }
    return calls;
}

} // namespace engine::inputtext
