// The analytics manager as start-up leaves it: on the persistent object, listening, and holding
// events back while the player has not answered the consent question.

#include "ShellTestSupport.h"

#include "engine/core/GameObject.h"
#include "game/services/AnalyticsEventSink.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/GlobalManager.h"

namespace {

using Zentavo::Analytics::AnalyticsManager;

class AnalyticsStartupTest : public shelltest::ShellTest {};

TEST_F(AnalyticsStartupTest, StartUpMakesTheManagerOnThePersistentObjectAndItHoldsEventsUntilConsent) {
    Zentavo::Managers::GameStartup::Boot();
    const auto* global = engine::Object::FindObjectOfType<Zentavo::Managers::GlobalManager>();
    ASSERT_NE(global, nullptr);
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    ASSERT_NE(analytics, nullptr);
    EXPECT_EQ(analytics->gameObject(), global->gameObject());

    Zentavo::Common::EventManager::PlayerLevelUp(2);
    ASSERT_NE(analytics->Sink(), nullptr);
    ASSERT_FALSE(analytics->Sink()->Pending().empty());
    EXPECT_EQ(analytics->Sink()->Pending().back().name, "progression:player_level");
    EXPECT_EQ(analytics->Sink()->Pending().back().value, 2.0f);
}

} // namespace
