/*
 * Stores the player's consent decision in the saved global variables and sends approvals to a
 * configured web service. Init loads the service settings and page links; an approval is saved
 * first, then PostData builds the record and WaitForPost notes whether it arrived. That note,
 * IsWrittenOnConsentService, is what the global manager checks at start-up to decide on another
 * post.
 */
#include "game/shell/ConsentManager.h"

#include "engine/log/Debug.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>

namespace Zentavo::Managers {

namespace {

// getenv gives null for an unset variable, which must not reach the std::string constructor.
// Callers therefore see unset and empty as the same thing.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string{};
}

// Letters, digits, dots, dashes and one optional port: nothing that could change the path.
bool IsPlainHost(const std::string& host) {
    if (host.empty()) {
        return false;
    }
    for (const char c : host) {
        // The cast matters: isalnum is undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != ':') {
            return false;
        }
    }
    return true;
}

// Returns either a complete pair or two empty strings, so IsComplete is the one test callers need.
// The scheme is added here, which is why the configured host must come without one: the slashes
// would fail IsPlainHost.
ConsentManager::ServiceSettings Settings(const std::string& host, const std::string& key) {
    if (host.empty() || key.empty()) {
        return {};
    }
    if (!IsPlainHost(host)) {
        engine::Debug::LogError(
            "The consent service host is not a plain host name; consent records stay local");
        return {};
    }
    return {"https://" + host, key};
}

} // namespace

std::string ConsentManager::Consent::ToJson() const {
    // ordered_json keeps members in insertion order, while plain nlohmann::json would sort them by
    // name.
    nlohmann::ordered_json record;
    record["subject"] = {{"id", subjectId}, {"verified", verified}};
    record["legalNotice"] =
        nlohmann::ordered_json::array({{{"id", "privacy_policy"}}, {{"id", "consent"}}, {{"id", "term"}}});
    record["preferences"] = {{"isApproved", isApproved}};
    return record.dump();
}

ConsentManager::ServiceSettings ConsentManager::ReadServiceSettings() {
    const std::string host = Environment("ZENTAVO_CONSENT_HOST");
    const std::string key = Environment("ZENTAVO_CONSENT_KEY");
    // The environment counts only as a pair. With just one variable set, both values come from the
    // file; with both set but a refused host, the file is not tried.
    if (!host.empty() && !key.empty()) {
        return Settings(host, key);
    }
    std::ifstream file(engine::Application::persistentDataPath() + "/consent-service.json");
    if (!file) {
        return {};
    }
    // The false argument turns off parse exceptions: malformed text gives a discarded value, which
    // fails is_object below and ends in the same warning as a missing member.
    const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
    // is_object has to be tested first, because value() throws on anything but an object. The null
    // default makes an absent member fail is_string.
    if (!document.is_object() || !document.value("host", nlohmann::json()).is_string() ||
        !document.value("apiKey", nlohmann::json()).is_string()) {
        engine::Debug::LogWarning("consent-service.json needs the texts \"host\" and \"apiKey\"; consent "
                                  "records stay local");
        return {};
    }
    return Settings(document["host"].get<std::string>(), document["apiKey"].get<std::string>());
}

std::string ConsentManager::DeviceUniqueIdentifier() {
    std::string id = engine::PlayerPrefs::GetString(DeviceIdKey);
    if (!id.empty()) {
        return id;
    }
    // Drawn from the system's entropy, not the game's seeded generator: it names this device.
    static constexpr char Hex[] = "0123456789abcdef";
    std::random_device entropy;
    for (int i = 0; i < 32; ++i) {
        // Each draw picks one hex digit, for example 27 % 16 = 11 gives 'b'. The 32 digits make a
        // 128-bit identifier.
        id.push_back(Hex[entropy() % 16]);
    }
    engine::PlayerPrefs::SetString(DeviceIdKey, id);
    return id;
}

void ConsentManager::Init() {
    _globalVariablesHolder = &Common::GlobalVariablesHolder_SO::Instance();
    settings = ReadServiceSettings();
    links = ReadLegalLinks();
}

ConsentManager::LegalLinks ConsentManager::ReadLegalLinks() {
    // Stays null when the file is absent, so is_object is false in the lambda and only the
    // environment can supply links.
    nlohmann::json document;
    if (std::ifstream file(engine::Application::persistentDataPath() + "/consent-service.json"); file) {
        document = nlohmann::json::parse(file, nullptr, false);
    }
    const auto link = [&document](const char* variable, const char* member) {
        std::string url = Environment(variable);
        if (url.empty() && document.is_object() && document.value(member, nlohmann::json()).is_string()) {
            url = document[member].get<std::string>();
        }
        // The browser is asked only for secure pages.
        return url.rfind("https://", 0) == 0 ? url : std::string{};
    };
    return {link("ZENTAVO_TERMS_URL", "termsOfServiceUrl"), link("ZENTAVO_PRIVACY_URL", "privacyPolicyUrl"),
            link("ZENTAVO_SUPPORT_URL", "supportUrl")};
}

void ConsentManager::SetConsentApproved() {
    // Goes before the post: it runs Init if that has not happened yet, so PostData finds its
    // settings, and it saves the approval before any network traffic starts.
    SetUserConsentState(Common::ConsentState::Approved);
    PostData(true);
}

void ConsentManager::SetUserConsentState(Common::ConsentState state) {
    if (_globalVariablesHolder == nullptr) {
        Init();
    }
    _globalVariablesHolder->ConsentState = state;
    SaveSystem::SaveManager::Instance().SaveGlobalVariables();
}

ConsentManager::Consent ConsentManager::CreatePostData(bool isApproved) const {
    return Consent{DeviceUniqueIdentifier(), false, isApproved};
}

void ConsentManager::PostData(bool isApproved) {
    // Built before the settings check, so the device identifier is created and stored even when
    // nothing is sent.
    _consentData = CreatePostData(isApproved);
    if (!settings.IsComplete()) {
        engine::Debug::LogWarning("No consent service is configured; the consent record stays local");
        return;
    }
    engine::HttpRequest request;
    request.url = settings.address + ConsentPath;
    request.headers = {{"Content-Type", "application/json"}, {"ApiKey", settings.apiKey}};
    request.body = _consentData.ToJson();
    // Set before the coroutine starts, so that WaitForPost's reset to false is the later write
    // even if the request ends at once.
    posting = true;
    StartCoroutine(WaitForPost(engine::HttpClient::Send(request)));
}

// The shared pointer is taken by value, so the coroutine's frame keeps the operation alive while
// it is suspended and PostData's locals are gone.
engine::Routine ConsentManager::WaitForPost(std::shared_ptr<engine::HttpRequestOperation> operation) {
    co_await std::static_pointer_cast<engine::AsyncOperation>(operation);
    posting = false;
    _globalVariablesHolder->IsWrittenOnConsentService = !operation->failed();
    if (operation->failed()) {
        engine::Debug::LogWarning("The consent record did not reach the consent service: " +
                                  operation->error());
    }
}

void ConsentManager::WithdrawConsent() {
    if (_globalVariablesHolder == nullptr) {
        Init();
    }
    _globalVariablesHolder->ConsentState = Common::ConsentState::NotApproved;
    // The ads layer asks again where the player is.
    _globalVariablesHolder->ConsentEUState = Common::ConsentEUState::Unknown;
    // Without this reset, a new approval after an earlier delivered one would already count as
    // written, and the start-up retry would skip it if its post were cut short.
    _globalVariablesHolder->IsWrittenOnConsentService = false;
    SaveSystem::SaveManager::Instance().SaveGlobalVariables();
}

} // namespace Zentavo::Managers
