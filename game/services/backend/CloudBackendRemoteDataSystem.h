#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Zentavo::ThirdParty {

// Reads one key of the title data (read-only definitions kept on the backend, such as the season
// pass) under the label "new_serialization". Exactly one of the two callbacks runs, from the
// main-thread queue: the text, or an error naming why there is none (logged out, the backend
// failed, the key is missing, or the text was asked decoded and is not Base64).
class CloudBackendRemoteDataSystem {
public:
    static constexpr const char* TitleDataLabel = "new_serialization";
    using TextCallback = std::function<void(const std::string& text)>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    static void RequestJSONData(std::string_view key, TextCallback callback, bool decode,
                                ErrorCallback onError = {});
    // Standard Base64 decoded to its UTF-8 text; nullopt for text that is not Base64.
    static std::optional<std::string> DecodeBase64(std::string_view text);
};

} // namespace Zentavo::ThirdParty
