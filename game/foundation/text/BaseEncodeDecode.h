#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Zentavo::Helper {

// The Base64 text form that downloaded title data and remote data arrive in.
class BaseEncodeDecode {
public:
    // Thrown for text that is not Base64.
    class FormatError : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };

    // Standard Base64 (with "=" padding) of the text's bytes.
    static std::string Base64Encode(std::string_view plainText);
    // The bytes the text encodes. White space is skipped; anything else that is not Base64 (a wrong
    // length, a stray character, padding in the middle) throws FormatError.
    static std::string Base64Decode(std::string_view base64EncodedData);
};

} // namespace Zentavo::Helper
