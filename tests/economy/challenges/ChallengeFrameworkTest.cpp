/*
 * Follows a challenge from its first progress to its saved form. Its value grows with each append,
 * it becomes ready on reaching the target, and it is completed only by an explicit claim. The
 * manager hands each challenge to the controller of its kind, which listens to the matching game
 * event only while it has challenges in progress. The remaining tests write a season's challenges
 * to save text, read them back and work out the share that was claimed.
 */
#include "ChallengeTestWorld.h"

#include "game/economy/challenges/SeasonPassAllChallenges.h"
#include "game/economy/challenges/kinds/DragPerfectShiftChallenge.h"
#include "game/economy/challenges/kinds/DriftXMetersChallenge.h"
#include "game/economy/challenges/kinds/ReachXPlaceRaceChallenge.h"
#include "game/economy/challenges/kinds/WinCahshChallenge.h"
#include "game/foundation/save/CompactJson.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace ChallengeTest {
namespace {

using Zentavo::Managers::DragPerfectShiftChallenge;
using Zentavo::Managers::DriftXMetersChallenge;
using Zentavo::Managers::ReachXPlaceRaceChallenge;
using Zentavo::Managers::WinCahshChallenge;
using Zentavo::StoreSystem::SeasonPassAllChallenges;
using Zentavo::StoreSystem::SeasonPassChallengeGroup;

// Shift qualities as the race event passes them. In these tests only a perfect shift adds to the
// challenge.
constexpr int Perfect = 0;
constexpr int Good = 1;

struct AppendCase {
    const char* name;
    float target;
    std::vector<float> appends;
    bool claimFirst;
    float value;
    ChallengeState state;
};

// Reaching the target is enough: with a target of 3, appending 1 and 2 makes the challenge ready.
// Later appends still add to the value, but they never move a ready or claimed challenge to
// another state.
TEST(ChallengeRecord, AppendValueMovesOnlyFromInProgressToReady) {
    const std::vector<AppendCase> cases{
        {"below the target", 3.0f, {1.0f, 1.0f}, false, 2.0f, ChallengeState::InProgress},
        {"exactly the target", 3.0f, {1.0f, 2.0f}, false, 3.0f, ChallengeState::ReadyToComplete},
        {"a jump past the target is kept whole",
         1000.0f,
         {5000.0f},
         false,
         5000.0f,
         ChallengeState::ReadyToComplete},
        {"a ready challenge still grows", 2.0f, {2.0f, 7.0f}, false, 9.0f, ChallengeState::ReadyToComplete},
        {"a claimed challenge stays claimed", 2.0f, {5.0f}, true, 5.0f, ChallengeState::Completed},
    };
    for (const AppendCase& c : cases) {
        auto challenge = MakeChallenge<WinCahshChallenge>(c.target);
        if (c.claimFirst) {
            // Claiming does not look at the target, so this challenge is completed while its value
            // is still 0.
            challenge->Complete();
        }
        for (const float v : c.appends) {
            challenge->AppendValue(v);
        }
        EXPECT_FLOAT_EQ(challenge->CurrentValue(), c.value) << c.name;
        EXPECT_EQ(challenge->ChallengeState(), c.state) << c.name;
    }
}

TEST_F(World, OnlyInProgressChallengesOfTheExactKindAreRegistered) {
    auto ready = MakeChallenge<DragPerfectShiftChallenge>(1.0f);
    // One step meets the target of 1, so this challenge is ready before it is ever registered.
    ready->AppendValue(1.0f);
    auto claimed = MakeChallenge<DragPerfectShiftChallenge>(5.0f);
    claimed->Complete();
    auto otherKind = MakeChallenge<DriftXMetersChallenge>(300.0f);

    manager->RegisterChallenge(*ready);
    manager->RegisterChallenge(*claimed);
    auto& shifts = Controller(ChallengeMetaDataType::DragPerfectShift);
    // Goes straight to the controller, since the manager would pick the one that fits the kind.
    // This shows that the controller itself turns away a drift challenge.
    shifts.RegisterChallenge(*otherKind);

    EXPECT_TRUE(shifts.Challenges().empty());
    EXPECT_FALSE(shifts.IsActive());
    EXPECT_FALSE(RaceEvents::OnDragShiftQuality.HasListeners());
}

TEST_F(World, ADuplicateCountsTwiceAndOneUnregisterRemovesOneCopy) {
    auto challenge = MakeChallenge<DragPerfectShiftChallenge>(10.0f);
    manager->RegisterChallenge(*challenge);
    manager->RegisterChallenge(*challenge);
    // The controller subscribes once however many entries it holds. The doubling comes from its
    // list, where the same challenge stands twice and gets 1 for each entry.
    EXPECT_EQ(RaceEvents::OnDragShiftQuality.ListenerCount(), 1u);

    RaceEvents::DragShiftQuality(Perfect);
    EXPECT_FLOAT_EQ(challenge->CurrentValue(), 2.0f);

    // One copy is left, so the next shift adds 1 and takes the value from 2 to 3. Removing that
    // copy ends the subscription, and the shift after it adds nothing.
    manager->UnRegisterChallenge(*challenge);
    RaceEvents::DragShiftQuality(Perfect);
    EXPECT_FLOAT_EQ(challenge->CurrentValue(), 3.0f);

    manager->UnRegisterChallenge(*challenge);
    RaceEvents::DragShiftQuality(Perfect);
    EXPECT_FLOAT_EQ(challenge->CurrentValue(), 3.0f);
    EXPECT_FALSE(RaceEvents::OnDragShiftQuality.HasListeners());
}

TEST_F(World, TheControllerStopsListeningInTheEventThatMakesItsLastChallengeReady) {
    auto first = MakeChallenge<DragPerfectShiftChallenge>(1.0f);
    auto second = MakeChallenge<DragPerfectShiftChallenge>(2.0f);
    manager->RegisterChallenge(*first);
    manager->RegisterChallenge(*second);

    // The good shift adds nothing. The perfect one brings the first challenge to 1 of 1 and the
    // second to 1 of 2, so only the second stays in the list.
    RaceEvents::DragShiftQuality(Good);
    RaceEvents::DragShiftQuality(Perfect);
    EXPECT_EQ(first->ChallengeState(), ChallengeState::ReadyToComplete);
    EXPECT_EQ(Controller(ChallengeMetaDataType::DragPerfectShift).Challenges().size(), 1u);
    EXPECT_TRUE(RaceEvents::OnDragShiftQuality.HasListeners());

    // The second challenge reaches 2 of 2 and the list runs empty while the event is still being
    // sent, so the controller has to be able to unsubscribe from inside its own callback.
    RaceEvents::DragShiftQuality(Perfect);
    EXPECT_EQ(second->ChallengeState(), ChallengeState::ReadyToComplete);
    EXPECT_FALSE(Controller(ChallengeMetaDataType::DragPerfectShift).IsActive());
    EXPECT_FALSE(RaceEvents::OnDragShiftQuality.HasListeners());

    // A ready challenge left its controller: more shifts add nothing, and registering it again is refused.
    manager->RegisterChallenge(*first);
    RaceEvents::DragShiftQuality(Perfect);
    EXPECT_FLOAT_EQ(first->CurrentValue(), 1.0f);
}

TEST_F(World, AManagerGoingAwayLeavesNoListenerBehind) {
    auto challenge = MakeChallenge<WinCahshChallenge>(1000.0f);
    manager->RegisterChallenge(*challenge);
    // Without this check the test would also pass if the controller had never subscribed at all.
    ASSERT_TRUE(Zentavo::Common::EventManager::OnCurrencyChange.HasListeners());
    // The reset destroys the manager, and its listeners must go with it, or a later currency
    // change would call into a dead object.
    engine::Engine::Reset();
    manager = nullptr;
    EXPECT_FALSE(Zentavo::Common::EventManager::OnCurrencyChange.HasListeners());
}

TEST_F(World, ASeasonChallengeSetReadsBackAsItWasWritten) {
    std::vector<std::unique_ptr<Challenge>> week;
    week.push_back(MakeChallenge<DriftXMetersChallenge>(350.0f, [](DriftXMetersChallenge& d) {
        d.FilterByCarClass = true;
        d.CarClass = Zentavo::Common::CarClass::B;
        d.FilterByRaceType = true;
        d.RaceType = Zentavo::Common::RaceType::STREET;
    }));
    week.back()->AppendValue(12.5f);
    week.push_back(MakeChallenge<ReachXPlaceRaceChallenge>(1.0f, [](ReachXPlaceRaceChallenge& d) {
        d.Place = 2;
        d.TimeSeconds = 9;
    }));
    week.back()->AppendValue(1.0f);
    // Claimed after its progress is added, so the saved set holds both a challenge in progress and
    // a completed one.
    week.back()->Complete();
    std::vector<std::unique_ptr<Challenge>> day;
    day.push_back(MakeChallenge<WinCahshChallenge>(2000.0f));
    std::vector<SeasonPassChallengeGroup> weeks;
    weeks.emplace_back(std::move(week));
    SeasonPassAllChallenges written(std::move(weeks), SeasonPassChallengeGroup(std::move(day)));

    const std::string text = Zentavo::SaveSystem::WriteSaveText(written);
    const auto json = nlohmann::json::parse(text);
    const auto& drift = json.at("wc").at(0).at("c").at(0);
    // The "l" is the number of the kind, from which reading picks the concrete type. Enums are
    // stored as numbers too, so class B appears as 3 on the next line.
    EXPECT_EQ(drift.at("md").at("l"), 1);
    EXPECT_EQ(drift.at("md").at("cc"), 3);
    EXPECT_FALSE(drift.contains("s")) << "InProgress is the default and is left out: " << text;
    EXPECT_FALSE(json.at("d").at("c").at(0).at("md").contains("cc")) << text;
    EXPECT_FALSE(json.contains("dt")) << text;

    SeasonPassAllChallenges read;
    ASSERT_TRUE(Zentavo::SaveSystem::ReadSaveText(read, text).IsClean());
    ASSERT_EQ(read.WeeklyChallenges.size(), 1u);
    ASSERT_EQ(read.WeeklyChallenges[0].Challenges.size(), 2u);
    // The stored pointer has the base type, so the cast proves that reading rebuilt the right kind
    // and not just some description.
    const auto* readDrift = dynamic_cast<const DriftXMetersChallenge*>(
        read.WeeklyChallenges[0].Challenges[0]->ChallengeMetaData());
    ASSERT_NE(readDrift, nullptr);
    EXPECT_FLOAT_EQ(readDrift->TargetValue, 350.0f);
    EXPECT_TRUE(readDrift->FilterByCarClass);
    EXPECT_EQ(readDrift->CarClass, Zentavo::Common::CarClass::B);
    EXPECT_EQ(readDrift->RaceType, Zentavo::Common::RaceType::STREET);
    EXPECT_FLOAT_EQ(read.WeeklyChallenges[0].Challenges[0]->CurrentValue(), 12.5f);
    const auto& place = *read.WeeklyChallenges[0].Challenges[1];
    EXPECT_EQ(place.ChallengeState(), ChallengeState::Completed);
    // A cast to a reference throws on the wrong kind instead of giving null, so no separate null
    // check is needed here.
    EXPECT_EQ(dynamic_cast<const ReachXPlaceRaceChallenge&>(*place.ChallengeMetaData()).Place, 2);
    ASSERT_EQ(read.DailyChallenges.Challenges.size(), 1u);
    EXPECT_NE(dynamic_cast<const WinCahshChallenge*>(read.DailyChallenges.Challenges[0]->ChallengeMetaData()),
              nullptr);
    // Writing the copy again must give the same text, which also covers saved fields that no check
    // above names.
    EXPECT_EQ(Zentavo::SaveSystem::WriteSaveText(read), text);
}

TEST_F(World, ADescriptionOfAnUnknownKindIsAReadError) {
    SeasonPassChallengeGroup group;
    const auto outcome =
        Zentavo::SaveSystem::ReadSaveText(group, R"({"c":[{"cv":1.0,"md":{"l":20,"tv":3.0}}]})");
    EXPECT_TRUE(outcome.HasErrors());
}

TEST(SeasonPassChallengeGroupRatio, CountsOnlyClaimedChallenges) {
    struct Case {
        int claimed;
        int ready;
        int total;
        float ratio;
    };
    // In the first case two challenges are claimed, one is ready and two are untouched, which
    // gives 2 / 5 = 0.4: the ready one does not count. An empty group gives 0 and must not divide
    // by its size.
    for (const Case c :
         {Case{2, 1, 5, 0.4f}, Case{3, 0, 5, 0.6f}, Case{5, 0, 5, 1.0f}, Case{0, 0, 0, 0.0f}}) {
        SeasonPassChallengeGroup group;
        for (int i = 0; i < c.total; ++i) {
            group.Challenges.push_back(MakeChallenge<WinCahshChallenge>(1.0f));
            // The first claimed + ready challenges reach their target of 1, and the first claimed
            // ones among them are then completed. With 2 and 1 of 5, positions 0 and 1 end up
            // claimed, 2 ready, and 3 and 4 in progress.
            if (i < c.claimed + c.ready) {
                group.Challenges.back()->AppendValue(1.0f);
            }
            if (i < c.claimed) {
                group.Challenges.back()->Complete();
            }
        }
        EXPECT_FLOAT_EQ(group.GetCompleteRatio(), c.ratio) << c.claimed << " of " << c.total;
    }
}

} // namespace
} // namespace ChallengeTest
