// The ads layer on the simulated provider: the reward only after a watch to the end, a video kept
// loaded, the ready flag published, consent applied at start and again after it changed.

#include "ServicesTestSupport.h"

#include "engine/backend/NullAdsProvider.h"
#include "engine/backend/SimulatedAdsProvider.h"
#include "engine/core/GameObject.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/thirdparty/AdsManager.h"

namespace {

using namespace Zentavo;
using engine::SimulatedAdsProvider;
using Outcome = SimulatedAdsProvider::Outcome;

class AdsManagerTest : public servicestest::ServicesTest {
protected:
    // Consent and the ready flag live in a holder reached through Instance(), outside this
    // fixture. They are set to known values here because the tests below assert how AdsManager
    // changes them from exactly this state.
    void SetUp() override {
        ServicesTest::SetUp();
        variables = &Common::GlobalVariablesHolder_SO::Instance();
        variables->ConsentState = Common::ConsentState::Unknown;
        variables->ConsentEUState = Common::ConsentEUState::Unknown;
        variables->IsRewardedVideoReady = false;
    }

    // The provider has to be installed before the manager is created and initialised, since the
    // manager gets its first video and passes its first consent values during this start. The
    // reference is taken before the move empties the pointer, and may be used only while this
    // provider stays the current one.
    SimulatedAdsProvider& Start(Outcome outcome) {
        auto provider = std::make_unique<SimulatedAdsProvider>(outcome);
        SimulatedAdsProvider& simulated = *provider;
        engine::AdsProvider::SetCurrent(std::move(provider));
        ads = engine::GameObject::Create("Ads")->AddComponent<ThirdParty::AdsManager>();
        ads->InitAwake();
        ads->OnEnableInit();
        Pump();
        return simulated;
    }

    // Lets queued answers arrive on the test's own thread. More than one round is run because a
    // callback handled in one round may queue further work, such as the load that follows a
    // finished video.
    static void Pump(int times = 3) {
        for (int i = 0; i < times; ++i) {
            engine::MainThreadQueue::Pump();
        }
    }

    Common::GlobalVariablesHolder_SO* variables = nullptr;
    ThirdParty::AdsManager* ads = nullptr;
};

TEST_F(AdsManagerTest, TheRewardIsPaidOnlyAfterAWatchToTheEnd) {
    struct Case {
        Outcome outcome;
        int rewards;
    };
    // Each pass builds its own provider and manager within a single test, so the end of the loop
    // body has to undo what Start set up. Only Watched pays, 1 reward; Skipped and Failed pay 0.
    for (const Case& c : {Case{Outcome::Watched, 1}, Case{Outcome::Skipped, 0}, Case{Outcome::Failed, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        SimulatedAdsProvider& provider = Start(c.outcome);
        ASSERT_TRUE(variables->IsRewardedVideoReady);
        int rewards = 0;
        int stateChanges = 0;
        // The handler captures a counter local to this pass by reference, so it has to be
        // unsubscribed before the pass ends or a later event would write to a dead variable.
        Common::EventManager::OnRewardedVideoStateChanged.Subscribe(this, [&] { ++stateChanges; });
        // The price of a rewarded video asks through the store hub.
        EXPECT_TRUE(StoreSystem::EventManager::ShowRewardedVideo([&] { ++rewards; }));
        EXPECT_EQ(rewards, 0) << "nothing is paid inside the request";
        Pump();
        EXPECT_EQ(rewards, c.rewards);
        // Holds for the unpaid outcomes too: a reward that was not earned is dropped, not kept for
        // the next video.
        EXPECT_FALSE(ads->HasPendingReward());
        EXPECT_EQ(provider.RewardedShows(), 1);
        // One load comes from Start and one follows the end of the show, which makes 2 whether the
        // video was watched, skipped or failed.
        EXPECT_EQ(provider.RewardedLoads(), 2) << "a new video is asked for after every end";
        EXPECT_TRUE(variables->IsRewardedVideoReady);
        EXPECT_GT(stateChanges, 0);
        Common::EventManager::OnRewardedVideoStateChanged.Unsubscribe(this);
        // The manager is disabled while its provider is still installed, and only then is the
        // provider taken away, so the next pass begins with neither of them active.
        ads->OnDisableInit();
        engine::AdsProvider::SetCurrent(nullptr);
    }
}

TEST_F(AdsManagerTest, ARequestWithoutAReadyVideoLoadsOneAndTheLastRequestIsTheOnePaid) {
    SimulatedAdsProvider& provider = Start(Outcome::Watched);
    std::vector<int> paid;
    // This request uses up the video that Start made ready. The next one therefore finds none, and
    // its callback takes the place of this one while the first video is still playing.
    StoreSystem::EventManager::ShowRewardedVideo([&] { paid.push_back(1); });
    // The first video is playing; a second request comes before it was closed.
    StoreSystem::EventManager::ShowRewardedVideo([&] { paid.push_back(2); });
    Pump();
    // With the exact list compared, callback 1 must not run at all: one watched video pays one
    // reward, to the request made last.
    EXPECT_EQ(paid, (std::vector<int>{2}));
    EXPECT_EQ(provider.RewardedShows(), 1) << "a video that became ready is not shown by itself";
    EXPECT_TRUE(variables->IsRewardedVideoReady);
}

TEST_F(AdsManagerTest, ConsentReachesTheProviderAtStartAndAfterEveryChange) {
    SimulatedAdsProvider& provider = Start(Outcome::Watched);
    // Unknown region: taken as subject to GDPR until the provider answers, which is saved.
    EXPECT_EQ(provider.Configuration().userConsent, "0");
    // The state was Unknown in SetUp, so EU here was written during Start.
    EXPECT_EQ(variables->ConsentEUState, Common::ConsentEUState::EU);
    EXPECT_EQ(provider.Configuration().subjectToGdpr, "1");

    variables->ConsentState = Common::ConsentState::Approved;
    // The request is made for its side effect, handing the current consent to the provider, so the
    // callback is empty. Nothing is pumped before the check, which proves the new value is passed
    // inside the call.
    StoreSystem::EventManager::ShowRewardedVideo({});
    EXPECT_EQ(provider.Configuration().userConsent, "1");
    // Finishes the video just started, so that the next request meets a ready one again.
    Pump();
    variables->ConsentState = Common::ConsentState::NotApproved;
    StoreSystem::EventManager::ShowRewardedVideo({});
    EXPECT_EQ(provider.Configuration().userConsent, "0") << "a withdrawal applies at once";
}

TEST_F(AdsManagerTest, WithTheNullProviderNoVideoIsEverReady) {
    // Start is not used because it would install a simulated provider; the rest of the sequence is
    // the same.
    engine::AdsProvider::SetCurrent(std::make_unique<engine::NullAdsProvider>());
    ads = engine::GameObject::Create("Ads")->AddComponent<ThirdParty::AdsManager>();
    ads->InitAwake();
    ads->OnEnableInit();
    Pump();
    int rewards = 0;
    // The callback must stay unused even after a second pump: a request that cannot be served is
    // neither paid nor left to be paid by the queue.
    StoreSystem::EventManager::ShowRewardedVideo([&] { ++rewards; });
    Pump();
    EXPECT_FALSE(variables->IsRewardedVideoReady);
    EXPECT_EQ(rewards, 0);
}

} // namespace
