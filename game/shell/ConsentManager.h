#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "game/foundation/common/AppEnums.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <memory>
#include <string>

namespace engine {
class HttpRequestOperation;
}

namespace Zentavo::Common {
class GlobalVariablesHolder_SO;
}

namespace Zentavo::Managers {

// The player's consent to the terms of use and the privacy policy: kept in the saved global
// variables and, on approval, posted once as a JSON record to the consent service. A sub-manager
// of the global manager.
//
// The service's address (an https host) and its API key are configuration, never content: the
// environment (ZENTAVO_CONSENT_HOST, ZENTAVO_CONSENT_KEY) or the file consent-service.json in the
// data folder ({"host": ..., "apiKey": ...}). Without them nothing is posted. The key goes only
// into the request's header; no log line carries it.
//
// The web pages of the terms of use, the privacy policy and the support form are configuration too:
// ZENTAVO_TERMS_URL, ZENTAVO_PRIVACY_URL, ZENTAVO_SUPPORT_URL, else "termsOfServiceUrl",
// "privacyPolicyUrl" and "supportUrl" in the same file. Only https addresses are kept.
//
// A record that did not reach the service (the post failed, or the game closed first) is posted
// again at the next start, so an approval is never lost on the way.
class ConsentManager : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    static constexpr const char* ConsentPath = "/consent/";
    static constexpr const char* DeviceIdKey = "deviceUniqueIdentifier";

    // The record, members in this order: subject, legalNotice, preferences.
    struct Consent {
        std::string subjectId;
        bool verified = false;
        bool isApproved = false;
        std::string ToJson() const;
    };

    // Where the record goes: the service's base address ("https://" and the configured host) and
    // its key; either empty: nowhere.
    struct ServiceSettings {
        std::string address;
        std::string apiKey;
        bool IsComplete() const { return !address.empty() && !apiKey.empty(); }
    };

    // The legal and support pages; an empty address opens nothing.
    struct LegalLinks {
        std::string termsOfServiceUrl;
        std::string privacyPolicyUrl;
        std::string supportUrl;
    };

    void Init();
    void InitAwake() override { Init(); }

    const std::string& TermsOfServiceURL() const { return links.termsOfServiceUrl; }
    const std::string& PrivacyPolicyURL() const { return links.privacyPolicyUrl; }
    const std::string& SupportURL() const { return links.supportUrl; }
    static LegalLinks ReadLegalLinks();
    void SetLegalLinks(LegalLinks value) { links = std::move(value); }
    void OnEnableInit() override {}
    void OnDisableInit() override {}

    void SetConsentApproved();
    void SetUserConsentState(Common::ConsentState state);
    void PostData(bool isApproved);
    Consent CreatePostData(bool isApproved) const;
    void WithdrawConsent();

    // The settings from the environment, else from the data folder's file. A host that is not a
    // plain host name (with an optional port) is refused.
    static ServiceSettings ReadServiceSettings();
    // A random identifier made on first use and kept in storage.
    static std::string DeviceUniqueIdentifier();

    // Tests point the manager at their own service.
    void SetServiceSettings(ServiceSettings value) { settings = std::move(value); }
    bool IsPosting() const { return posting; }

private:
    engine::Routine WaitForPost(std::shared_ptr<engine::HttpRequestOperation> operation);

    Common::GlobalVariablesHolder_SO* _globalVariablesHolder = nullptr;
    Consent _consentData;
    ServiceSettings settings;
    LegalLinks links;
    bool posting = false;
};

} // namespace Zentavo::Managers
