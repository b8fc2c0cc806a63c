/*
 * Plays experience gains through the common event hub into a real PlayerLevelManager and reads the
 * results from the global player level data. Each PlayerLevel test boots a fresh manager on top of
 * the season test world, and the level-up events are gathered in a list to compare. One test
 * restarts the game to see what is saved, and the last checks the level constants alone against
 * small hand-written curves.
 */
#include "SeasonTestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/economy/PlayerLevelConstants_SO.h"
#include "game/economy/season/PlayerLevelManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/PlayerLevelData.h"

#include <vector>

namespace {

using Zentavo::Common::EventManager;
using Zentavo::Common::PlayerLevelData;
using Zentavo::Common::PlayerLevelManager;

class PlayerLevel : public SeasonTest::World {
protected:
    // The world must be up first: its set-up clears the hubs, which would remove the subscriptions
    // Boot makes, and loads the variables the manager works on.
    void SetUp() override {
        World::SetUp();
        Boot();
    }

    // The global manager's part: set up, then enabled.
    void Boot() {
        manager = engine::GameObject::Create("Global")->AddComponent<PlayerLevelManager>();
        manager->InitAwake();
        manager->OnEnableInit();
        EventManager::OnPlayerLevelUp.Subscribe(this, [this](int level) { levelUps.push_back(level); });
    }

    void RestartGame() {
        Restart();
        // Only level-ups of the new run may count. The manager of the old run is replaced by Boot,
        // as is this fixture's subscription, which Restart cleared with the hubs.
        levelUps.clear();
        Boot();
    }

    static PlayerLevelData& Data() {
        return Zentavo::Common::GlobalVariablesHolder_SO::Instance().GetPlayerLevelData();
    }
    static int Level() { return Data().CurrentLevel()->Value; }
    static float Xp() { return Data().XpGainedInThisLevel()->Value; }
    static float Required() { return Data().XpRequiredForNextLevel()->Value; }

    PlayerLevelManager* manager = nullptr;
    std::vector<int> levelUps;
};

TEST_F(PlayerLevel, NewGameStartsAtLevelOneWithTheCurvesRequirement) {
    EXPECT_EQ(Level(), 1);
    EXPECT_FLOAT_EQ(Xp(), 0.0f);
    EXPECT_FLOAT_EQ(Required(), 200.0f);
    EXPECT_FLOAT_EQ(Data().LevelPercantage(), 0.0f);
}

struct Gains {
    const char* name;
    std::vector<float> gains;
    int level;
    float xp;
    std::vector<int> levelUps;
};

class PlayerLevelGains : public PlayerLevel, public ::testing::WithParamInterface<Gains> {};

TEST_P(PlayerLevelGains, ClimbAtMostOneLevelPerGainAndKeepTheCarryOver) {
    for (const float xp : GetParam().gains) {
        EventManager::PlayerEarnedXp(xp);
    }
    EXPECT_EQ(Level(), GetParam().level);
    EXPECT_FLOAT_EQ(Xp(), GetParam().xp);
    EXPECT_FLOAT_EQ(Required(), 100.0f + 100.0f * static_cast<float>(GetParam().level));
    EXPECT_EQ(levelUps, GetParam().levelUps);
    EXPECT_FLOAT_EQ(Data().LastXpGained, GetParam().gains.back());
}

// From level 1, which asks for 200, a gain of 700 leaves 500 at level 2. That is above the 300
// asked there, yet it waits; a further 1 makes 501, pays the 300 and leaves 201 at level 3.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerLevelGains,
    ::testing::Values(Gains{"BelowTheRequirement", {150.0f}, 1, 150.0f, {}},
                      Gains{"ExactlyTheRequirement", {120.0f, 80.0f}, 2, 0.0f, {2}},
                      // 700 pays for level 2 and more, but one gain climbs one level; the next gain,
                      // however small, climbs again.
                      Gains{"CarryOverWaitsForTheNextGain", {700.0f}, 2, 500.0f, {2}},
                      Gains{"TinyGainAfterALargeCarryOver", {700.0f, 1.0f}, 3, 201.0f, {2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// 250 pays the 200 of level 1 and leaves 50, and 40 more makes 90. After the restart 90 of 300
// gives the 0.3; the last gain belongs to the run and starts again at zero.
TEST_F(PlayerLevel, ProgressSurvivesARestartAndTheRequirementIsWorkedOutAgain) {
    EventManager::PlayerEarnedXp(250.0f);
    EventManager::PlayerEarnedXp(40.0f);
    ASSERT_EQ(Level(), 2);

    RestartGame();

    EXPECT_EQ(Level(), 2);
    EXPECT_FLOAT_EQ(Xp(), 90.0f);
    EXPECT_FLOAT_EQ(Required(), 300.0f);
    EXPECT_FLOAT_EQ(Data().LevelPercantage(), 0.3f);
    EXPECT_FLOAT_EQ(Data().LastXpGained, 0.0f);
}

TEST_F(PlayerLevel, ListensOnlyWhileEnabled) {
    manager->OnDisableInit();
    // Gains made while disabled are lost, not queued: the later enable starts from 0 and ends at
    // 50.
    EventManager::PlayerEarnedXp(500.0f);
    EXPECT_FLOAT_EQ(Xp(), 0.0f);

    manager->OnEnableInit();
    manager->OnEnableInit();
    EventManager::PlayerEarnedXp(50.0f);
    EXPECT_FLOAT_EQ(Xp(), 50.0f) << "a second enable must not count a gain twice";
}

TEST(PlayerLevelConstants, FindsTheFirstLevelWithoutAPositiveRequirement) {
    struct Case {
        const char* curve;
        // Level 0 is a valid answer, so no bad level is an empty optional rather than a number.
        std::optional<int> firstBadLevel;
    };
    const Case cases[] = {
        // Before its first key the curve holds the first value, so level 0 asks for 100.
        {R"({"keys":[{"time":1,"value":100},{"time":10,"value":1000}]})", std::nullopt},
        {R"({"keys":[]})", 0},
        {R"({"keys":[{"time":0,"value":0},{"time":5,"value":500}]})", 0},
        // Positive at both keys, but the tangents pull it below zero in between.
        {R"({"keys":[{"time":0,"value":10,"inTangent":0,"outTangent":-100},{"time":4,"value":10}]})", 1},
    };
    for (const Case& c : cases) {
        Zentavo::Common::PlayerLevelConstants_SO constants;
        engine::reflect::ReadContext context;
        engine::reflect::ReadJson(
            constants, engine::reflect::Json{{"curve", engine::reflect::Json::parse(c.curve)}}, context);
        ASSERT_FALSE(context.HasErrors()) << c.curve;
        EXPECT_EQ(constants.FirstLevelWithoutRequirement(), c.firstBadLevel) << c.curve;
    }
}

} // namespace
