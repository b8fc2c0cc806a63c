/*
 * Exercises the moving parts of a track: arrow boards, the photo finish area, finish decorations,
 * scenery hidden at low quality, and road blocks. Most tests create a small rig by hand, call the
 * trigger handlers directly with a collider tagged as the player or an opponent, and check which
 * objects changed. The last test builds real street tracks and lets the physics world deliver the
 * trigger instead. Several gadgets talk through static event managers and one reads global
 * settings, so tests have to clean up what outlives their objects.
 */
#include "race/RaceTestWorld.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/SettingsVariablesHolder_SO.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/checkpoints/RoadBlockCheckPoints.h"
#include "game/race/checkpoints/RoadBlockCheckPointsResetter.h"
#include "game/race/checkpoints/RoadGuideSetter.h"
#include "game/race/checkpoints/StreetRoadBlockCheckPoints.h"
#include "game/race/checkpoints/StreetRoadBlockCheckPointsResetter.h"
#include "game/race/track/RaceTrackDescription.h"
#include "game/race/track/TrackSceneBuilder.h"
#include "game/race/track/FinishPointCustomDrawer.h"
#include "game/race/track/HiddenInLowManager.h"
#include "game/race/track/MaterialSwitcherListener.h"
#include "game/race/track/PhotoFinishAIController.h"
#include "game/race/track/PhotoFinishController.h"
#include "game/race/track/ShowFinishLineObjects.h"
#include "game/race/track/TrackSpecificEventManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Zentavo;
using TrackSpecific::Direction;
using TrackSpecific::MaterialSwitcherListener;
using TrackSpecific::SwitchType;

namespace {

class TrackGadgetsTest : public RaceTestWorld {
protected:
    // The track events keep their listeners in static state, which would carry a listener from one
    // test into the next. They are cleared after the base set-up and again before the base
    // tear-down.
    void SetUp() override {
        RaceTestWorld::SetUp();
        TrackSpecific::EventManager::ClearAllListeners();
    }
    void TearDown() override {
        TrackSpecific::EventManager::ClearAllListeners();
        RaceTestWorld::TearDown();
    }

    static std::shared_ptr<engine::Material> Make() {
        return std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    }

    // A listener of road arrows with two groups of one board each, pointing as given.
    MaterialSwitcherListener* Boards(Direction group0, Direction group1) {
        // Each board has two materials: slot 0 is the arrow that gets switched, slot 1 a frame
        // that must stay. lastSetDirection is set to match the arrow, because the listener uses it
        // to decide whether a group needs turning.
        auto* listener = engine::GameObject::Create("Boards")->AddComponent<MaterialSwitcherListener>();
        listener->switchType = SwitchType::ROAD_ARROW;
        listener->leftMaterial = left;
        listener->rightMaterial = right;
        for (const Direction direction : {group0, group1}) {
            auto* board = engine::GameObject::Create("Board")->AddComponent<engine::MeshRenderer>();
            board->SetSharedMaterials({direction == Direction::RIGHT ? right : left, frame});
            MaterialSwitcherListener::SwitchData group;
            group.objectList.emplace_back(board);
            group.lastSetDirection = direction;
            listener->switchDataList.push_back(group);
            // Boards are added in group order, so renderers[i] is the board of group i.
            renderers.push_back(board);
        }
        return listener;
    }

    // The tag tells the gadgets whose car it is: "Player" or "AICar". The same text serves as the
    // object's name.
    engine::Collider* CarCollider(const char* tag) {
        engine::GameObject* car = engine::GameObject::Create(tag);
        car->tag = tag;
        return car->AddComponent<engine::BoxCollider>();
    }

    // Three separate objects with the same shader. The checks compare pointers, so equal-looking
    // materials still count as different.
    std::shared_ptr<engine::Material> left = Make();
    std::shared_ptr<engine::Material> right = Make();
    std::shared_ptr<engine::Material> frame = Make();
    std::vector<engine::MeshRenderer*> renderers;
};

// A gate turns every group it names that does not already point its way, each on its own: a
// group already right does not stop the next one from turning.
TEST_F(TrackGadgetsTest, GateTurnsEachNamedGroupThatPointsElsewhere) {
    MaterialSwitcherListener* listener = Boards(Direction::RIGHT, Direction::LEFT);
    // The arguments are the switch type, the groups, the material slot and the direction. Group 0
    // already points right and group 1 points left, so just the second has anything to change.
    TrackSpecific::EventManager::ChangeMaterial(SwitchType::ROAD_ARROW, {0, 1}, 0, Direction::RIGHT);
    EXPECT_EQ(renderers[0]->sharedMaterials()[0], right);
    EXPECT_EQ(renderers[1]->sharedMaterials()[0], right);
    // The switch replaces one slot; the rest of the board's material list has to survive it.
    EXPECT_EQ(renderers[1]->sharedMaterials()[1], frame);
    EXPECT_EQ(listener->SwitchDataList()[1].LastSetDirection(), Direction::RIGHT);
}

// Every request here must leave both boards and the stored direction as they were. The boards have
// groups 0 and 1 and slots 0 and 1, so group 5 and slot 4 are out of range.
TEST_F(TrackGadgetsTest, GateLeavesOtherKindsGroupsAndBadRequestsAlone) {
    MaterialSwitcherListener* listener = Boards(Direction::LEFT, Direction::LEFT);
    struct Case {
        const char* what;
        SwitchType type;
        std::vector<int> groups;
        int slot;
        Direction direction;
    };
    for (const Case& request : std::vector<Case>{
             {"another switch type", SwitchType::TUNNEL_DIGITAL, {0, 1}, 0, Direction::RIGHT},
             {"a group the boards lack", SwitchType::ROAD_ARROW, {5}, 0, Direction::RIGHT},
             {"a material slot the boards lack", SwitchType::ROAD_ARROW, {0}, 4, Direction::RIGHT},
             {"no direction", SwitchType::ROAD_ARROW, {0}, 0, Direction::NOT_SET},
         }) {
        SCOPED_TRACE(request.what);
        TrackSpecific::EventManager::ChangeMaterial(request.type, request.groups, request.slot,
                                                    request.direction);
        EXPECT_EQ(renderers[0]->sharedMaterials()[0], left);
        EXPECT_EQ(renderers[1]->sharedMaterials()[0], left);
        EXPECT_EQ(listener->SwitchDataList()[0].LastSetDirection(), Direction::LEFT);
    }
    // Only the switch type the listener does not follow goes without a complaint.
    EXPECT_EQ(log.TextsAt(engine::LogLevel::Error).size(), 3u);
}

TEST_F(TrackGadgetsTest, PhotoFinishStartsOnceUntilThePlayerLeaves) {
    int entered = 0;
    int left = 0;
    // The subscriptions are declared after the counters they capture by reference, so they end
    // first when the test returns.
    auto enterSubscription =
        Zentavo::InGameSystem::Events::EventManager::OnPhotoFinishAreaEnter.SubscribeScoped(
            [&] { ++entered; });
    auto exitSubscription =
        Zentavo::InGameSystem::Events::EventManager::OnPhotoFinishAreaExit.SubscribeScoped([&] { ++left; });
    engine::GameObject* area = engine::GameObject::Create("Photo Finish");
    auto* opponentWatch = area->AddComponent<InGameSystem::PhotoFinishAIController>();
    auto* photo = area->AddComponent<InGameSystem::PhotoFinishController>();
    // The photo controller asks this watcher whether the opponent is inside, so both conditions
    // can be driven separately by hand.
    photo->photoFinishAIController = opponentWatch;
    engine::Collider* player = CarCollider("Player");
    engine::Collider* opponent = CarCollider("AICar");
    // Tells the watcher which car to look for.
    opponentWatch->opponentAICarTransform = opponent->transform();

    photo->OnTriggerEnter(*player);
    EXPECT_EQ(entered, 0) << "the opponent is elsewhere";
    opponentWatch->OnTriggerEnter(*opponent);
    // Now both cars are in. The second call stands for a repeated enter, such as another collider
    // of the same car, and must not raise the event again.
    photo->OnTriggerEnter(*player);
    photo->OnTriggerEnter(*player);
    EXPECT_EQ(entered, 1);
    // The first exit raises the event and makes the area ready for a new start; a second exit with
    // nothing running is ignored.
    photo->OnTriggerExit(*player);
    photo->OnTriggerExit(*player);
    EXPECT_EQ(left, 1);

    // With the opponent gone, the next start can come from isAlwaysEnable alone.
    opponentWatch->OnTriggerExit(*opponent);
    photo->isAlwaysEnable = true;
    photo->OnTriggerEnter(*player);
    EXPECT_EQ(entered, 2) << "always on, whoever is inside";
}

TEST_F(TrackGadgetsTest, TheFinishDecorationsComeOutOnceThePlayerNearsTheFinish) {
    engine::GameObject* point = engine::GameObject::Create("Finish Point");
    // The object stays off until the drawer's list is filled. Switching it on then runs the
    // drawer's start-up, which hides the listed gantry.
    point->SetActive(false);
    auto* drawer = point->AddComponent<InGameSystem::FinishPointCustomDrawer>();
    engine::GameObject* gantry = engine::GameObject::Create("Gantry", point->transform());
    drawer->gameObjectsToShowWhenTriggered.emplace_back(gantry);
    point->SetActive(true);
    EXPECT_FALSE(gantry->activeSelf());

    auto* approach =
        engine::GameObject::Create("Approach")->AddComponent<InGameSystem::ShowFinishLineObjects>();
    approach->OnTriggerEnter(*CarCollider("AICar"));
    EXPECT_FALSE(gantry->activeSelf()) << "only the player's car brings them out";
    approach->OnTriggerEnter(*CarCollider("Player"));
    EXPECT_TRUE(gantry->activeSelf());
    // The drawer gives up its subscription once the decorations are out, so a later approach finds
    // nobody to tell.
    EXPECT_FALSE(InGameSystem::Events::EventManager::OnShowFinishLineObjects.HasListeners())
        << "once per race";
}

TEST_F(TrackGadgetsTest, LowQualityHidesTheSceneryAndAChangeDuringTheRaceShowsIt) {
    auto* registry =
        engine::GameObject::Create("Registry")->AddComponent<InGameSystem::ReferenceManager_RacingSystem>();
    engine::GameObject* scenery = engine::GameObject::Create("Grandstand");
    // The scenery is registered before InitAwake, where the hider first applies the quality
    // setting.
    registry->hideOnLowComponents.emplace_back(scenery);
    Common::SettingsVariablesHolder_SO* settings =
        Common::GlobalVariablesHolder_SO::Instance().GetSettingsVariablesHolder();
    ASSERT_NE(settings, nullptr);
    // The settings are a global object shared by all tests, so the old quality is kept and put
    // back at the end. The checks after this point do not end the test early, which means the
    // restore is reached even when one fails.
    const Common::QualitySettings previous = settings->GetQualitySettings();
    settings->SetQualitySettings(Common::QualitySettings::LOW);

    auto* hider = engine::GameObject::Create("Hider")->AddComponent<InGameSystem::HiddenInLowManager>();
    hider->OnEnableInit();
    // The hider is enabled and the quality is already LOW, but InitAwake has not run yet, so this
    // event must have no effect.
    Common::EventManager::SettingsChanged(0);
    EXPECT_TRUE(scenery->activeSelf()) << "a change before the track is in is ignored";
    hider->InitAwake();
    EXPECT_FALSE(scenery->activeSelf());
    // Changing the value alone is not what the test relies on; the event that follows makes the
    // hider look again.
    settings->SetQualitySettings(Common::QualitySettings::MEDIUM);
    Common::EventManager::SettingsChanged(1);
    EXPECT_TRUE(scenery->activeSelf());
    // Disabled before the quality goes back.
    hider->OnDisableInit();
    settings->SetQualitySettings(previous);
}

// A road block standing: the street kind switches whole objects, the other kind its collider and
// look on an object that stays.
bool Standing(const engine::GameObject& block) {
    const auto* collider = block.GetComponent<engine::BoxCollider>();
    const auto* renderer = block.GetComponent<engine::MeshRenderer>();
    // Asks for everything at once, so the same check fits both kinds: a switched-off object fails
    // on activeInHierarchy, a switched-off collider or look on its enabled flag.
    return block.activeInHierarchy() && collider != nullptr && collider->enabled() && renderer != nullptr &&
           renderer->enabled();
}

// Plain pointers to the objects a test pokes at; the rig does not own them.
struct RoadBlockRig {
    engine::GameObject* trigger = nullptr;
    engine::GameObject* resetter = nullptr;
    engine::GameObject* before = nullptr;
    engine::GameObject* after = nullptr;
};

// Builds either kind of road block from its trigger and resetter types, with one block standing
// before the player passes and one after.
template <class Blocks, class Resetter> RoadBlockRig MakeRoadBlock(bool closeOnceUsed) {
    RoadBlockRig rig;
    engine::GameObject* group = engine::GameObject::Create("Road Block");
    // The group is off while it is wired up, so no component starts with empty block lists or a
    // missing link. It goes on as the last step.
    group->SetActive(false);
    rig.trigger = engine::GameObject::Create("Trigger", group->transform());
    rig.resetter = engine::GameObject::Create("Resetter", group->transform());
    rig.before = engine::GameObject::Create("Before", group->transform());
    rig.after = engine::GameObject::Create("After", group->transform());
    for (engine::GameObject* block : {rig.before, rig.after}) {
        block->AddComponent<engine::BoxCollider>();
        block->AddComponent<engine::MeshRenderer>();
    }
    auto* blocks = rig.trigger->AddComponent<Blocks>();
    blocks->roadblocksBefore.emplace_back(rig.before->transform());
    blocks->roadblocksAfter.emplace_back(rig.after->transform());
    auto* resetter = rig.resetter->AddComponent<Resetter>();
    resetter->roadBlockCheckPoints = blocks;
    // The flags are set for the plain kind alone. For the street kind this branch is discarded at
    // compile time, so its types need not have these fields and closeOnceUsed has no effect.
    if constexpr (std::is_same_v<Blocks, InGameSystem::RoadBlockCheckPoints>) {
        blocks->afterTriggeredCloseAfterCollider = closeOnceUsed;
        resetter->afterTriggeredCloseBeforeCollider = closeOnceUsed;
    }
    group->SetActive(true);
    return rig;
}

// Both kinds of road block: set at the first frame, swapped by the player's car (never by an
// opponent), put back by the resetter; the plain kind may switch its triggers off once used.
TEST_F(TrackGadgetsTest, RoadBlocksSwapAsThePlayerPassesAndTheResetterPutsThemBack) {
    struct Case {
        const char* what;
        // A pointer to one instance of MakeRoadBlock, which lets a single loop run over different
        // component types.
        RoadBlockRig (*make)(bool);
        bool closeOnceUsed;
    };
    for (const Case& kind : std::vector<Case>{
             {"street blocks",
              &MakeRoadBlock<InGameSystem::StreetRoadBlockCheckPoints,
                             InGameSystem::StreetRoadBlockCheckPointsResetter>,
              false},
             {"collider blocks",
              &MakeRoadBlock<InGameSystem::RoadBlockCheckPoints, InGameSystem::RoadBlockCheckPointsResetter>,
              false},
             {"collider blocks closing their triggers",
              &MakeRoadBlock<InGameSystem::RoadBlockCheckPoints, InGameSystem::RoadBlockCheckPointsResetter>,
              true},
         }) {
        SCOPED_TRACE(kind.what);
        const RoadBlockRig rig = kind.make(kind.closeOnceUsed);
        // The blocks take their starting state in this frame, so nothing can be checked before it.
        Frames(1);
        EXPECT_TRUE(Standing(*rig.before));
        EXPECT_FALSE(Standing(*rig.after));

        engine::Collider* opponent = CarCollider("AICar");
        // The handler is reached through the MonoBehaviour base, since the concrete type differs
        // from case to case.
        rig.trigger->GetComponent<engine::MonoBehaviour>()->OnTriggerEnter(*opponent);
        EXPECT_TRUE(Standing(*rig.before)) << "an opponent passes without a change";

        engine::Collider* player = CarCollider("Player");
        rig.trigger->GetComponent<engine::MonoBehaviour>()->OnTriggerEnter(*player);
        EXPECT_FALSE(Standing(*rig.before));
        EXPECT_TRUE(Standing(*rig.after));
        // A trigger that closes once used switches off its whole object; the others stay ready for
        // another pass.
        EXPECT_EQ(rig.trigger->activeSelf(), !kind.closeOnceUsed);

        // The resetter ignores opponents too, so the player's blocks stay swapped until the player
        // reaches it.
        rig.resetter->GetComponent<engine::MonoBehaviour>()->OnTriggerEnter(*opponent);
        EXPECT_TRUE(Standing(*rig.after));
        rig.resetter->GetComponent<engine::MonoBehaviour>()->OnTriggerEnter(*player);
        EXPECT_TRUE(Standing(*rig.before));
        EXPECT_FALSE(Standing(*rig.after));
        // The resetter follows the same rule as the trigger, through its own flag.
        EXPECT_EQ(rig.resetter->activeSelf(), !kind.closeOnceUsed);
    }
}

// The default street tracks, built: a car tagged "Player" driving into a road block's trigger
// swaps its blocks through the physics world, and no block stands on the road itself, where it
// would stop the opponents.
TEST_F(TrackGadgetsTest, TheStreetTracksRoadBlocksWorkInTheBuiltSceneAndStandOffTheRoad) {
    for (const char* scene : {"RaceTrack_C", "RaceTrack_D"}) {
        SCOPED_TRACE(scene);
        // Starts each track in an empty world, so the lookups by name below cannot return blocks
        // of the previous one.
        engine::Engine::Reset();
        const InGameSystem::RaceTrackDescription track = InGameSystem::RaceTrackDescription::Load(scene);
        ASSERT_FALSE(track.roadBlocks.empty());
        const InGameSystem::TrackRoadBlock& data = track.roadBlocks.front();
        for (const auto* boxes : {&data.before, &data.after}) {
            for (const InGameSystem::TrackBox& box : *boxes) {
                // Half the diagonal of the box's footprint, the farthest a corner can be from the
                // centre whichever way the box is turned. A box of 6 by 8 gives 5, so its centre
                // must be more than 5 from the road.
                const float halfExtent = 0.5f * std::hypot(box.size.x, box.size.z);
                EXPECT_GT(track.ground.DistanceFromRoad(box.pose.position), halfExtent)
                    << "a block on the road";
            }
        }

        InGameSystem::TrackSceneBuilder::Build(scene);
        Frames(1);
        engine::GameObject* before = engine::GameObject::Find("Road Block Before");
        engine::GameObject* trigger = engine::GameObject::Find("Road Block Trigger");
        ASSERT_NE(before, nullptr);
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(Standing(*before));

        engine::GameObject* car = engine::GameObject::Create("Car");
        car->tag = "Player";
        car->AddComponent<engine::BoxCollider>()->size = engine::Vector3{2.0f, 1.0f, 4.0f};
        auto* body = car->AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, so the car stays where it is put instead of falling out
        // of the trigger.
        body->isKinematic = true;
        body->useGravity = false;
        // Placed one metre above the trigger's position. The car is 1 high, so it reaches from 0.5
        // to 1.5 above that point.
        car->transform()->SetPosition(trigger->transform()->position() + engine::Vector3{0.0f, 1.0f, 0.0f});
        // No handler is called by hand here: these frames give the physics world time to notice
        // the overlap and report it.
        Frames(3);
        EXPECT_FALSE(Standing(*before));
    }
}

} // namespace
