// The scene tear-down registry: what "StartLoadScene" and a reload run.

#include "ShellTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/foundation/debug/GameEventNameStrings.h"
#include "game/shell/SceneEngineEventManager.h"

#include <stdexcept>
#include <vector>

namespace {

using Zentavo::Common::EngineEventFunction;
using Zentavo::Managers::SceneEngineEventManager;

// Has no behaviour of its own. It gives an action a component to belong to, whose enabled flag the
// tests can read afterwards.
class Part final : public engine::MonoBehaviour {};

// Runs the registry without booting the game. Actions are registered and triggered through the
// same global events the game uses, and each one writes its name to calls, so both order and
// number can be checked.
class SceneEngineEventManagerTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registry = engine::GameObject::Create("Registry")->AddComponent<SceneEngineEventManager>();
        registry->InitAwake();
        registry->OnEnableInit();
    }

    // Every part gets a game object of its own, so a test can destroy one without touching the
    // others.
    Part* Register(const std::string& name, std::function<void()> action) {
        auto* part = engine::GameObject::Create(name)->AddComponent<Part>();
        Zentavo::Common::EventManager::RegisterEngineEventFunction(EngineEventFunction::OnDisable, part,
                                                                   std::move(action));
        return part;
    }

    static void StartLoadScene() {
        engine::UIMessages::SendGameEvent(std::string(Zentavo::Helper::GameEventNameStrings::StartLoadScene));
    }

    SceneEngineEventManager* registry = nullptr;
    std::vector<std::string> calls;
};

TEST_F(SceneEngineEventManagerTest, StartLoadSceneRunsEachActionOnceDisablesItsComponentAndEmpties) {
    // An event with nothing registered must pass without harm and leave the registry empty.
    StartLoadScene();
    EXPECT_EQ(registry->RegisteredCount(EngineEventFunction::OnDisable), 0u);

    Part* first = Register("First", [&] { calls.push_back("first"); });
    Part* failing = Register("Failing", [&] {
        calls.push_back("failing");
        throw std::runtime_error("broken");
    });
    Part* gone = Register("Gone", [&] { calls.push_back("gone"); });
    Part* last = Register("Last", [&] { calls.push_back("last"); });
    // Destroyed after registering but before the event, so the run meets an entry whose component
    // is already dead.
    engine::Object::DestroyImmediate(gone->gameObject());
    engine::UIMessages::SendGameEvent("SomethingElse");
    EXPECT_TRUE(calls.empty());

    // Capturing starts only now, so the single error counted below comes from this run.
    engine::LogCapture capture;
    StartLoadScene();
    // A failing action is logged; the others still run; a dead component is skipped.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "failing", "last"}));
    EXPECT_EQ(capture.TextsAt(engine::LogLevel::Error).size(), 1u);
    EXPECT_FALSE(first->enabled());
    EXPECT_FALSE(failing->enabled());
    EXPECT_FALSE(last->enabled());
    EXPECT_EQ(registry->RegisteredCount(EngineEventFunction::OnDisable), 0u);
    // The registry was emptied by the first run, so the count stays at 3.
    StartLoadScene();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(SceneEngineEventManagerTest, AReloadRunsTheActionsAndKeepsThem) {
    Register("Part", [&] { calls.push_back("part"); });
    Zentavo::Common::EventManager::ReloadGameStarted();
    EXPECT_EQ(calls, std::vector<std::string>{"part"});
    // Unlike "StartLoadScene", a reload leaves the action registered.
    EXPECT_EQ(registry->RegisteredCount(EngineEventFunction::OnDisable), 1u);
    // Once switched off, the registry no longer reacts to the event: the action is still
    // registered here, yet calls stays at 1.
    registry->OnDisableInit();
    StartLoadScene();
    EXPECT_EQ(calls.size(), 1u);
}

} // namespace
