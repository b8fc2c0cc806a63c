/*
 * Sets up a drift race and hands its cars to the race manager in turn, to show that the player's
 * scorer is the one chosen. The manager must pass over an opponent even when that car carries a
 * scorer too, and must bind the chosen scorer to the variables given with the player's car.
 */
#include "vehicle/VehicleRaceFixture.h"

#include "game/race/DriftRaceManager.h"
#include "game/race/drift/ApplyForceOnDrift.h"
#include "game/race/drift/DriftScoreCalculator.h"

using namespace Zentavo;
using Common::RaceType;

TEST_F(VehicleRaceTest, DriftRaceScoresThePlayersCarWhateverOrderTheCarsComeIn) {
    auto& race = Race("TestGround", RaceType::DRIFT);
    auto* player =
        race.SpawnPlayer(Vehicle::RaceCarTemplates::Load(RaceType::DRIFT, true), track.spawnPoints[0]);
    auto* opponent =
        race.SpawnAI(Vehicle::RaceCarTemplates::Load(RaceType::DRIFT, false), track.spawnPoints[1], 0, 1);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(opponent, nullptr);
    auto* scorer = player->GetComponent<InGameSystem::DriftScoreCalculator>();
    ASSERT_NE(scorer, nullptr) << "the drift player's car template carries the scorer";
    EXPECT_NE(player->GetComponent<InGameSystem::ApplyForceOnDrift>(), nullptr);
    // An opponent's car that carries a scorer of its own as well.
    auto* rivalScorer = opponent->gameObject()->AddComponent<InGameSystem::DriftScoreCalculator>();

    auto* manager =
        engine::GameObject::Create("-RACE MANAGERS -")->AddComponent<InGameSystem::DriftRaceManager>();
    // The opponent is offered before the player and again after, so it can neither take an empty
    // place nor replace the player's scorer. Its own scorer stays unbound throughout.
    manager->SetDriftScoreCalculations(*opponent, &race.AIHolder(0));
    EXPECT_EQ(manager->driftScoreCalculator.get(), nullptr);
    manager->SetDriftScoreCalculations(*player, &race.PlayerHolder());
    manager->SetDriftScoreCalculations(*opponent, &race.AIHolder(0));
    EXPECT_EQ(manager->driftScoreCalculator.get(), scorer);
    EXPECT_EQ(scorer->DriftScoreMultiplierVariable, race.PlayerHolder().driftScoreMultiplier);
    EXPECT_EQ(rivalScorer->DriftScoreMultiplierVariable, nullptr);
}
