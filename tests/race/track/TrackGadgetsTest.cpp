#include "race/RaceTestWorld.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/SettingsVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/track/FinishPointCustomDrawer.h"
#include "game/race/track/HiddenInLowManager.h"
#include "game/race/track/MaterialSwitcherListener.h"
#include "game/race/track/PhotoFinishAIController.h"
#include "game/race/track/PhotoFinishController.h"
#include "game/race/track/ShowFinishLineObjects.h"
#include "game/race/track/TrackSpecificEventManager.h"

#include <memory>
#include <vector>

using namespace Zentavo;
using TrackSpecific::Direction;
using TrackSpecific::MaterialSwitcherListener;
using TrackSpecific::SwitchType;

namespace {

class TrackGadgetsTest : public RaceTestWorld {
protected:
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
            renderers.push_back(board);
        }
        return listener;
    }

    engine::Collider* CarCollider(const char* tag) {
        engine::GameObject* car = engine::GameObject::Create(tag);
        car->tag = tag;
        return car->AddComponent<engine::BoxCollider>();
    }

    std::shared_ptr<engine::Material> left = Make();
    std::shared_ptr<engine::Material> right = Make();
    std::shared_ptr<engine::Material> frame = Make();
    std::vector<engine::MeshRenderer*> renderers;
};

// A gate turns every group it names that does not already point its way, each on its own: a
// group already right does not stop the next one from turning.
TEST_F(TrackGadgetsTest, GateTurnsEachNamedGroupThatPointsElsewhere) {
    MaterialSwitcherListener* listener = Boards(Direction::RIGHT, Direction::LEFT);
    TrackSpecific::EventManager::ChangeMaterial(SwitchType::ROAD_ARROW, {0, 1}, 0, Direction::RIGHT);
    EXPECT_EQ(renderers[0]->sharedMaterials()[0], right);
    EXPECT_EQ(renderers[1]->sharedMaterials()[0], right);
    EXPECT_EQ(renderers[1]->sharedMaterials()[1], frame);
    EXPECT_EQ(listener->SwitchDataList()[1].LastSetDirection(), Direction::RIGHT);
}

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
    auto enterSubscription =
        Zentavo::InGameSystem::Events::EventManager::OnPhotoFinishAreaEnter.SubscribeScoped(
            [&] { ++entered; });
    auto exitSubscription =
        Zentavo::InGameSystem::Events::EventManager::OnPhotoFinishAreaExit.SubscribeScoped([&] { ++left; });
    engine::GameObject* area = engine::GameObject::Create("Photo Finish");
    auto* opponentWatch = area->AddComponent<InGameSystem::PhotoFinishAIController>();
    auto* photo = area->AddComponent<InGameSystem::PhotoFinishController>();
    photo->photoFinishAIController = opponentWatch;
    engine::Collider* player = CarCollider("Player");
    engine::Collider* opponent = CarCollider("AICar");
    opponentWatch->opponentAICarTransform = opponent->transform();

    photo->OnTriggerEnter(*player);
    EXPECT_EQ(entered, 0) << "the opponent is elsewhere";
    opponentWatch->OnTriggerEnter(*opponent);
    photo->OnTriggerEnter(*player);
    photo->OnTriggerEnter(*player);
    EXPECT_EQ(entered, 1);
    photo->OnTriggerExit(*player);
    photo->OnTriggerExit(*player);
    EXPECT_EQ(left, 1);

    opponentWatch->OnTriggerExit(*opponent);
    photo->isAlwaysEnable = true;
    photo->OnTriggerEnter(*player);
    EXPECT_EQ(entered, 2) << "always on, whoever is inside";
}

TEST_F(TrackGadgetsTest, TheFinishDecorationsComeOutOnceThePlayerNearsTheFinish) {
    engine::GameObject* point = engine::GameObject::Create("Finish Point");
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
    EXPECT_FALSE(InGameSystem::Events::EventManager::OnShowFinishLineObjects.HasListeners())
        << "once per race";
}

TEST_F(TrackGadgetsTest, LowQualityHidesTheSceneryAndAChangeDuringTheRaceShowsIt) {
    auto* registry =
        engine::GameObject::Create("Registry")->AddComponent<InGameSystem::ReferenceManager_RacingSystem>();
    engine::GameObject* scenery = engine::GameObject::Create("Grandstand");
    registry->hideOnLowComponents.emplace_back(scenery);
    Common::SettingsVariablesHolder_SO* settings =
        Common::GlobalVariablesHolder_SO::Instance().GetSettingsVariablesHolder();
    ASSERT_NE(settings, nullptr);
    const Common::QualitySettings previous = settings->GetQualitySettings();
    settings->SetQualitySettings(Common::QualitySettings::LOW);

    auto* hider = engine::GameObject::Create("Hider")->AddComponent<InGameSystem::HiddenInLowManager>();
    hider->OnEnableInit();
    Common::EventManager::SettingsChanged(0);
    EXPECT_TRUE(scenery->activeSelf()) << "a change before the track is in is ignored";
    hider->InitAwake();
    EXPECT_FALSE(scenery->activeSelf());
    settings->SetQualitySettings(Common::QualitySettings::MEDIUM);
    Common::EventManager::SettingsChanged(1);
    EXPECT_TRUE(scenery->activeSelf());
    hider->OnDisableInit();
    settings->SetQualitySettings(previous);
}

} // namespace
