// The outside-services bootstrap on its stand-ins: the set-up order, the remote configuration
// waiting for the app-services core, no sign-in event without a sign-in, the review request after
// 10 s, and the settings file that chooses the backend.

#include "ServicesTestSupport.h"

#include "engine/core/GameObject.h"
#include "game/services/OutsideServicesSettings.h"
#include "game/services/thirdparty/AdsManager.h"
#include "game/services/thirdparty/AppServicesManager.h"
#include "game/services/thirdparty/GameServicesManager.h"
#include "game/services/thirdparty/NativeReviewManager.h"
#include "game/services/thirdparty/PerformanceTunerManager.h"
#include "game/services/thirdparty/RemoteConfigManager.h"
#include "game/services/thirdparty/SocialActivationManager.h"
#include "game/services/thirdparty/ThirdPartyGeneralManager.h"

namespace {

using namespace Zentavo::ThirdParty;

class OutsideServicesBootstrapTest : public servicestest::ServicesTest {};

TEST_F(OutsideServicesBootstrapTest, EveryServiceStartsOnceAndNothingUnsafeIsAskedFor) {
    engine::GameObject* object = engine::GameObject::Create("-OUTSIDE SERVICES -");
    // The object stays inactive while components are added and linked. On an active one the
    // general manager could start before its references are filled.
    object->SetActive(false);
    auto* general = object->AddComponent<ThirdPartyGeneralManager>();
    general->socialActivationManager =
        engine::WeakRef<SocialActivationManager>(object->AddComponent<SocialActivationManager>());
    auto* appServices = object->AddComponent<AppServicesManager>();
    general->appServicesManager = engine::WeakRef<AppServicesManager>(appServices);
    general->remoteConfigManager =
        engine::WeakRef<RemoteConfigManager>(object->AddComponent<RemoteConfigManager>());
    general->gameServicesManager =
        engine::WeakRef<GameServicesManager>(object->AddComponent<GameServicesManager>());
    general->anroidPerformanceTunerManager =
        engine::WeakRef<PerformanceTunerManager>(object->AddComponent<PerformanceTunerManager>());
    auto* review = object->AddComponent<NativeReviewManager>();
    general->nativeReviewManager = engine::WeakRef<NativeReviewManager>(review);
    int signIns = 0;
    // Subscribed before the object is switched on, so that even a sign-in event raised during
    // activation would be counted.
    EventManager::OnGameServicesLoginSuccess.Subscribe(this, [&](const std::string&) { ++signIns; });
    object->SetActive(true);
    // One entry for each of the six services linked above; a reference left empty or listed twice
    // would change the number.
    EXPECT_EQ(general->EnableOrder().size(), 6u);

    StepUntil([] { return false; }, 5);
    engine::OutsidePlatformServices& platform = engine::OutsidePlatformServices::Current();
    EXPECT_TRUE(appServices->IsAppServicesInitialized);
    // The whole map is compared, so a further key would fail as well as a missing one.
    EXPECT_EQ(platform.appServices->RemoteValues(),
              (std::map<std::string, std::string>{
                  {RemoteConfigManager::DummyKey, RemoteConfigManager::DummyValue}}));
    EXPECT_FALSE(EventManager::OnAppServicesInitialized.HasListeners())
        << "the remote configuration listens once";
    EXPECT_EQ(platform.social->Activations(), 1);
    // The sign-in is tried once and does not succeed, so the attempt is counted while the success
    // event stays at zero.
    EXPECT_EQ(platform.gameServices->SignInAttempts(), 1);
    EXPECT_EQ(signIns, 0);
#ifdef NDEBUG
    EXPECT_FALSE(platform.gameServices->DebugLogOn());
    EXPECT_EQ(platform.appServices->LogLevel(), AppServicesManager::WarningLogLevel);
#endif

    EXPECT_EQ(platform.review->Requests(), 0);
    // The limit is 660 frames, 11 s at 60 frames a second, which leaves one second beyond the 10 s
    // delay. The check before it shows that nothing was asked for in the first five frames.
    StepUntil([&] { return platform.review->Requests() > 0; }, 11 * 60);
    EXPECT_EQ(platform.review->Requests(), 1);
    EXPECT_FALSE(review->IsRequestSuccess);
    // Asking through the event skips the delay: the second request is there within two frames.
    EventManager::ShowReviewDialog();
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(platform.review->Requests(), 2);
    EventManager::OnGameServicesLoginSuccess.Unsubscribe(this);
}

TEST(OutsideServicesSettingsTest, TheSettingsFileChoosesTheBackendAndABadFileKeepsTheDefaults) {
    struct Case {
        const char* text;
        bool nakama;
        bool problem;
    };
    // The fourth text names a known backend but gives the port as a string. The expected result is
    // still the default backend, so one bad field turns down the choice as a whole.
    const std::vector<Case> cases = {
        {R"({"backend":{"kind":"nakama","host":"game.example.org","port":7350,"serverKey":"k"},
            "ads":{"simulate":"skipped"}})",
         true, false},
        {R"({"backend":{"kind":"embedded"}})", false, false},
        {R"({"backend":{"kind":"elsewhere"}})", false, true},
        {R"({"backend":{"kind":"nakama","port":"7350"}})", false, true},
        {R"(not json)", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Declared inside the loop, so each case starts with an empty text and no problem can
        // carry over from the case before.
        std::string problem;
        const OutsideServicesSettings settings = OutsideServicesSettings::FromJsonText(c.text, &problem);
        EXPECT_EQ(settings.useNakama, c.nakama);
        EXPECT_EQ(!problem.empty(), c.problem) << problem;
        EXPECT_EQ(problem.find("\"k\""), std::string::npos) << "the server key is never repeated";
    }
    // The problem text is optional: null is passed when the caller does not want it.
    const auto nakama = OutsideServicesSettings::FromJsonText(cases[0].text, nullptr);
    EXPECT_EQ(nakama.nakama.host, "game.example.org");
    // The text does not mention TLS, so this is the default: on unless the file turns it off.
    EXPECT_TRUE(nakama.nakama.useTls);
    EXPECT_EQ(nakama.simulatedAd, SimulatedAdOutcome::Skipped);
}

} // namespace
