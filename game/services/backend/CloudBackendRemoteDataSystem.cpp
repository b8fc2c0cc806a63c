/*
 * Fetches one title-data key through the current backend client and passes its text on, decoded
 * from Base64 when asked. The failure paths share one handler, which logs the key with the reason
 * and then calls the error callback if one was given. The class keeps no state, so each request
 * carries its key and callbacks inside the lambdas it creates.
 */
#include "game/services/backend/CloudBackendRemoteDataSystem.h"

#include "engine/backend/BackendClient.h"
#include "engine/backend/MainThreadQueue.h"
#include "engine/log/Debug.h"
#include "game/foundation/text/BaseEncodeDecode.h"

namespace Zentavo::ThirdParty {

// Turns the decoder's FormatError into nullopt, so that bad text becomes an ordinary failure for
// the caller; other exceptions pass through.
std::optional<std::string> CloudBackendRemoteDataSystem::DecodeBase64(std::string_view text) {
    try {
        return Helper::BaseEncodeDecode::Base64Decode(text);
    } catch (const Helper::BaseEncodeDecode::FormatError&) {
        return std::nullopt;
    }
}

void CloudBackendRemoteDataSystem::RequestJSONData(std::string_view keyText, TextCallback callback,
                                                   bool decode, ErrorCallback onError) {
    // The lambdas below outlive this call, so they capture an owned copy of the key instead of the
    // caller's view.
    const std::string key(keyText);
    auto fail = [key, onError](const std::string& reason) {
        engine::Debug::LogError("Title data \"" + key + "\": " + reason);
        if (onError) {
            onError(reason);
        }
    };
    engine::BackendClient* client = engine::BackendClient::Current();
    if (client == nullptr || !client->IsLoggedIn()) {
        // Posted, not called directly, so the error callback does not run before RequestJSONData
        // has returned.
        engine::MainThreadQueue::Post([fail] { fail("the backend client is not logged in"); });
        return;
    }
    client->GetTitleData(
        {key}, TitleDataLabel,
        [key, callback, decode, fail](const engine::BackendResult<engine::BackendClient::TitleData>& result) {
            if (!result.ok()) {
                return fail(result.error.message);
            }
            const auto found = result.value->find(key);
            if (found == result.value->end()) {
                return fail("the backend holds no such key");
            }
            if (!decode) {
                return callback ? callback(found->second) : void();
            }
            const std::optional<std::string> text = DecodeBase64(found->second);
            if (!text) {
                return fail("the text is not Base64");
            }
            if (callback) {
                callback(*text);
            }
        });
}

} // namespace Zentavo::ThirdParty
