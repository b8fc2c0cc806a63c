// Title data through the backend: the text as stored or decoded from Base64, and an error (never
// silence, never a crash) when the player is logged out, the key is missing or the text is not
// Base64.

#include "ServicesTestSupport.h"

#include "engine/backend/EmbeddedBackend.h"
#include "game/services/backend/CloudBackendRemoteDataSystem.h"

#include <fstream>

namespace {

using Zentavo::ThirdParty::CloudBackendRemoteDataSystem;

class CloudBackendRemoteDataTest : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        std::filesystem::create_directories(folder / "titledata");
        std::ofstream(folder / "titledata" / "SeasonPass.txt") << "eyJsIjpbXX0=";
        std::ofstream(folder / "titledata" / "Broken.txt") << "not base64 at all!";
        auto backend = std::make_unique<engine::EmbeddedBackend>(
            ":memory:", folder / "titledata", CloudBackendRemoteDataSystem::TitleDataLabel);
        embedded = backend.get();
        engine::BackendClient::SetCurrent(std::move(backend));
    }

    // Asks for the key and pumps until one of the two callbacks ran.
    std::pair<std::optional<std::string>, std::optional<std::string>> Ask(const std::string& key,
                                                                          bool decode) {
        std::optional<std::string> text;
        std::optional<std::string> error;
        CloudBackendRemoteDataSystem::RequestJSONData(
            key, [&](const std::string& t) { text = t; }, decode, [&](const std::string& e) { error = e; });
        EXPECT_FALSE(text || error) << "answered inside the call";
        for (int i = 0; i < 3; ++i) {
            engine::MainThreadQueue::Pump();
        }
        EXPECT_NE(text.has_value(), error.has_value());
        return {text, error};
    }

    engine::EmbeddedBackend* embedded = nullptr;
};

TEST_F(CloudBackendRemoteDataTest, TitleDataArrivesAsStoredOrDecodedAndEveryFailureIsReported) {
    EXPECT_NE(Ask("SeasonPass", false).second, std::nullopt) << "logged out";
    embedded->LoginWithDeviceId({"t", "device", true}, {});
    engine::MainThreadQueue::Pump();

    struct Case {
        const char* key;
        bool decode;
        std::optional<std::string> text;
    };
    for (const Case& c : {Case{"SeasonPass", false, "eyJsIjpbXX0="}, Case{"SeasonPass", true, R"({"l":[]})"},
                          Case{"Broken", true, std::nullopt}, Case{"Missing", false, std::nullopt}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Ask(c.key, c.decode).first, c.text);
    }
}

} // namespace
