/*
 * Checks the once-only set-up of elements and components and the single-instance rule of
 * registries. Small subclasses count calls or publish themselves, and the tests drive them by
 * calling the init methods directly, as an owner would. The set-up has to run once, before the
 * object counts as enabled, and a registry keeps its place until it is destroyed. Engine state and
 * the static registry reference outlast a test, so the fixture resets them.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/LogCapture.h"
#include "game/foundation/lifecycle/ElementClassBase.h"
#include "game/foundation/lifecycle/MonoInit_Base.h"
#include "game/foundation/lifecycle/ReferenceManager_Base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Zentavo::Common;

class CountingElement : public ElementClassBase {
public:
    void FirstInit() override {
        ElementClassBase::FirstInit();
        ++firstInits;
        // Samples the flag while the set-up is still running, which lets a test see the order of
        // the two steps inside OnEnableInit.
        enabledDuringFirstInit = Enabled();
    }
    int firstInits = 0;
    // Starts as true so that a later false can only come from FirstInit having run and stored it.
    bool enabledDuringFirstInit = true;
};

class CountingComponent : public MonoInit_Base {
public:
    void FirstInit() override { ++firstInits; }
    void OnEnableInit() override {
        MonoInit_Base::OnEnableInit();
        ++enables;
    }
    int firstInits = 0;
    int enables = 0;
};

// A minimal registry with its own static instance slot, which it hands to the shared
// PublishInstance.
class TestRegistry : public ReferenceManager_Base {
public:
    static TestRegistry* Instance() { return instance.get(); }
    static void Forget() { instance.reset(); }
    // Returns true when this object takes the free slot or already holds it, and false with the
    // given text logged as an error when another live registry is there.
    bool AwakeInit() { return PublishInstance(instance, *this, "TestRegistry is already on hierarchy!"); }

private:
    // The weak reference reads as null once the registry is destroyed, which frees the slot
    // without any call from the registry itself.
    static inline engine::WeakRef<TestRegistry> instance;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override {
        // The slot is static, so it is emptied here; otherwise the next test could start with an
        // instance already published.
        TestRegistry::Forget();
        engine::Engine::Reset();
    }
};

// Owners call the once-only set-up in different orders; FirstInit must run once whatever the order.
TEST(ElementClassBaseTest, FirstInitRunsOnceWhateverTheCallOrder) {
    enum class Call { Enable, Disable, DealWithFirstInit };
    struct Case {
        std::string name;
        std::vector<Call> calls;
        int firstInits;
        bool enabledAfter;
    };
    // The last two values are the expected number of FirstInit runs and the enabled state at the
    // end. Calling DealWithFirstInit twice gives one run and leaves the element disabled, while a
    // lone Disable triggers no set-up at all.
    const std::vector<Case> cases = {
        {"two enables", {Call::Enable, Call::Enable}, 1, true},
        {"enable, disable, enable", {Call::Enable, Call::Disable, Call::Enable}, 1, true},
        {"set-up alone then enable", {Call::DealWithFirstInit, Call::Enable}, 1, true},
        {"set-up alone", {Call::DealWithFirstInit, Call::DealWithFirstInit}, 1, false},
        {"disable before any enable", {Call::Disable}, 0, false},
        {"enable then disable", {Call::Enable, Call::Disable}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh element for each case, because the once-only state cannot be carried from one
        // sequence to the next.
        CountingElement element;
        for (const Call call : c.calls) {
            switch (call) {
            case Call::Enable:
                element.OnEnableInit();
                break;
            case Call::Disable:
                element.OnDisableInit();
                break;
            case Call::DealWithFirstInit:
                element.DealWithFirstInit();
                break;
            }
        }
        EXPECT_EQ(element.firstInits, c.firstInits);
        // IsInited must agree with the count: true after the single run, false when only Disable
        // was called.
        EXPECT_EQ(element.IsInited(), c.firstInits == 1);
        EXPECT_EQ(element.Enabled(), c.enabledAfter);
    }
}

TEST(ElementClassBaseTest, EnabledIsSetOnlyAfterFirstInit) {
    CountingElement element;
    element.OnEnableInit();
    EXPECT_FALSE(element.enabledDuringFirstInit);
}

TEST_F(LifecycleTest, OwnerDrivenComponentRunsFirstInitOnceAcrossEnables) {
    auto* object = engine::GameObject::Create("Owner");
    auto* component = object->AddComponent<CountingComponent>();
    // Being created and enabled by the engine is not the owner's enable.
    EXPECT_EQ(component->firstInits, 0);

    component->DealWithFirstInit();
    component->OnEnableInit();
    component->OnDisableInit();
    component->OnEnableInit();
    // DealWithFirstInit used up the one run, so neither later enable repeats it, while both
    // enables are counted.
    EXPECT_EQ(component->firstInits, 1);
    EXPECT_EQ(component->enables, 2);
    EXPECT_TRUE(component->IsInited());
}

TEST_F(LifecycleTest, SecondRegistryLogsAndTheFirstStays) {
    auto* first = engine::GameObject::Create("First")->AddComponent<TestRegistry>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<TestRegistry>();
    // Capturing starts after both components exist, so the log holds only what AwakeInit writes.
    engine::LogCapture log;

    EXPECT_TRUE(first->AwakeInit());
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_FALSE(second->AwakeInit());
    EXPECT_EQ(TestRegistry::Instance(), first);
    EXPECT_EQ(log.TextsAt(engine::LogLevel::Error),
              std::vector<std::string>{"TestRegistry is already on hierarchy!"});

    // Registering itself again is not a second instance.
    log.Clear();
    EXPECT_TRUE(first->AwakeInit());
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(LifecycleTest, DestroyedRegistryMakesRoomForTheNextOne) {
    auto* first = engine::GameObject::Create("First")->AddComponent<TestRegistry>();
    ASSERT_TRUE(first->AwakeInit());
    engine::Object::DestroyImmediate(first->gameObject());
    // The destroyed registry is never unpublished by hand; the slot has to read as null directly
    // after the destruction.
    EXPECT_EQ(TestRegistry::Instance(), nullptr);

    auto* next = engine::GameObject::Create("Next")->AddComponent<TestRegistry>();
    engine::LogCapture log;
    EXPECT_TRUE(next->AwakeInit());
    EXPECT_EQ(TestRegistry::Instance(), next);
    EXPECT_TRUE(log.TextsAt(engine::LogLevel::Error).empty());
}

} // namespace
