/*
 * Covers the life of objects from cloning and activation to destruction, and what weak references
 * and lookups show at each stage. Probes record the engine's calls in a shared trace, which tests
 * clear once their setup is done. Destroy marks an object and takes effect at the end of a frame,
 * so those tests step the engine, while DestroyImmediate, SetActive and Instantiate are checked
 * without a step.
 */
#include "CoreTestSupport.h"

#include "engine/core/Object.h"
#include "engine/core/WeakRef.h"
#include "engine/log/LogCapture.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Probe;
using coretest::Trace;

namespace {

// Points at a child of its own object, so a clone must be retargeted at the clone's child.
class WheelLink : public MonoBehaviour {
public:
    // False for a component that gets its wheel after AddComponent. True on a clone shows that its
    // references were in place before Awake ran.
    void Awake() override { awakeSawWheel = wheel.get() != nullptr; }
    void RemapReferences(const CloneMap& map) override { map.Remap(wheel); }

    WeakRef<Transform> wheel;
    bool awakeSawWheel = false;
};

class Unclonable : public Component {
public:
    // Declaring the copy constructor, even as deleted, takes away the implicit default one that
    // AddComponent needs here.
    Unclonable() = default;
    Unclonable(const Unclonable&) = delete;
};

} // namespace

using ObjectLifecycle = CoreTest;

TEST_F(ObjectLifecycle, InstantiateRunsEveryAwakeOfTheCopyBeforeAnyOnEnable) {
    GameObject* root = coretest::MakeProbeObject(trace, "Car");
    coretest::MakeProbeObject(trace, "Body", root->transform());
    GameObject* wheels = coretest::MakeProbeObject(trace, "Wheels", root->transform());
    coretest::MakeProbeObject(trace, "Wheel", wheels->transform());
    trace.clear();

    GameObject* copy = Object::Instantiate(*root);

    // Both rounds go parent first and then down each branch, so an OnEnable may rely on all of the
    // copy having had its Awake.
    EXPECT_EQ(trace, (Trace{"Car:Awake", "Body:Awake", "Wheels:Awake", "Wheel:Awake", "Car:OnEnable",
                            "Body:OnEnable", "Wheels:OnEnable", "Wheel:OnEnable"}));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Car(Clone)");
    ASSERT_NE(copy->transform()->Find("Wheels/Wheel"), nullptr);
    // The path must lead to the copy's own wheel and not back into the original.
    EXPECT_NE(copy->transform()->Find("Wheels/Wheel"), root->transform()->Find("Wheels/Wheel"));
}

TEST_F(ObjectLifecycle, InstantiateRetargetsReferencesIntoTheCopyAndKeepsOutsideOnes) {
    LogCapture log;
    GameObject* outside = GameObject::Create("Track");
    GameObject* car = GameObject::Create("Car");
    GameObject* wheel = GameObject::Create("Wheel", car->transform());
    auto* inner = car->AddComponent<WheelLink>();
    // This target lies inside the car, so the copy's link has to move to the copy's wheel. The
    // track below is outside, and its link must stay as it is.
    inner->wheel = wheel->transform();
    auto* outer = car->AddComponent<WheelLink>();
    outer->wheel = outside->transform();
    car->AddComponent<Unclonable>();

    GameObject* copy = Object::Instantiate(*car);

    const auto links = copy->GetComponents<WheelLink>();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->wheel.get(), copy->transform()->GetChild(0));
    EXPECT_TRUE(links[0]->awakeSawWheel);
    EXPECT_EQ(links[1]->wheel.get(), outside->transform());
    // The component that can't be copied is left out with an error, and the rest of the object is
    // still cloned.
    EXPECT_EQ(copy->GetComponent<Unclonable>(), nullptr);
    EXPECT_TRUE(log.Contains("Unclonable on 'Car' cannot be copied", LogLevel::Error));
}

TEST_F(ObjectLifecycle, InstantiatedComponentIsTheMatchingOneOfTheCopy) {
    GameObject* car = GameObject::Create("Car");
    car->AddComponent<WheelLink>();
    auto* second = car->AddComponent<WheelLink>();
    GameObject* parent = GameObject::Create("Garage");

    // Cloning a component clones its whole object and returns the component at the same position.
    // The car has two of the same type, so returning the first match would fail the last check.
    WheelLink* copy = Object::Instantiate(*second, parent->transform());

    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, second);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy, copy->gameObject()->GetComponents<WheelLink>()[1]);
}

TEST_F(ObjectLifecycle, DestroyWaitsForTheEndOfTheFrameThenHandlesTurnNull) {
    GameObject* car = coretest::MakeProbeObject(trace, "Car");
    coretest::MakeProbeObject(trace, "Wheel", car->transform());
    const WeakRef<GameObject> carRef(car);
    const WeakRef<Probe> wheelProbe(car->transform()->GetChild(0)->gameObject()->GetComponent<Probe>());
    // Gets both Start calls out of the way, so that the trace below holds only the frame of the
    // destruction.
    Engine::Step(0.02f);
    trace.clear();

    Object::Destroy(car);
    // Destroy has only marked the car. Until the frame ends, handles still reach it and none of
    // its methods has been called.
    EXPECT_TRUE(carRef);
    EXPECT_TRUE(trace.empty());

    Engine::Step(0.02f);

    EXPECT_FALSE(carRef);
    EXPECT_FALSE(wheelProbe);
    EXPECT_TRUE(carRef.expired());
    // The marked objects still get a full frame. Then OnDisable reaches the whole tree before the
    // first OnDestroy, parent ahead of child in both rounds.
    EXPECT_EQ(trace, (Trace{"Car:FixedUpdate", "Wheel:FixedUpdate", "Car:Update", "Wheel:Update",
                            "Car:LateUpdate", "Wheel:LateUpdate", "Car:OnDisable", "Wheel:OnDisable",
                            "Car:OnDestroy", "Wheel:OnDestroy"}));
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
}

TEST_F(ObjectLifecycle, DelayedDestroyCountsScaledTime) {
    const WeakRef<GameObject> smoke(GameObject::Create("Smoke"));
    Object::Destroy(smoke, 0.1f);

    // Four frames make 0.08 s, short of the 0.1 s delay; the fifth reaches it.
    Engine::Run(4, 0.02f);
    EXPECT_TRUE(smoke);
    Engine::Step(0.02f);
    EXPECT_FALSE(smoke);
}

TEST_F(ObjectLifecycle, DestroyImmediateOfAComponentLeavesTheObject) {
    LogCapture log;
    GameObject* car = coretest::MakeProbeObject(trace, "Car");
    const WeakRef<Probe> probe(car->GetComponent<Probe>());
    trace.clear();

    Object::DestroyImmediate(probe);
    // Refused with an error, since an object can't do without its transform.
    Object::DestroyImmediate(car->transform());

    EXPECT_FALSE(probe);
    EXPECT_TRUE(car->IsAlive());
    EXPECT_NE(car->transform(), nullptr);
    EXPECT_EQ(car->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(trace, (Trace{"Car:OnDisable", "Car:OnDestroy"}));
    EXPECT_TRUE(log.Contains("A Transform cannot be destroyed", LogLevel::Error));
}

TEST_F(ObjectLifecycle, ActivationCascadesAndAwakeWaitsForTheFirstActivation) {
    GameObject* menu = GameObject::Create("Menu");
    menu->SetActive(false);
    coretest::MakeProbeObject(trace, "Button", menu->transform());
    GameObject* hidden = coretest::MakeProbeObject(trace, "Hidden", menu->transform());
    hidden->GetComponent<Probe>()->SetEnabled(false);
    // Under an inactive parent neither child has been woken, although both are active themselves.
    EXPECT_TRUE(trace.empty());

    // Hidden gets its Awake here although its component is disabled, because only the object has
    // to be active for that. OnEnable needs both.
    menu->SetActive(true);
    menu->SetActive(false);
    // Enabling under an inactive menu calls nothing yet; OnEnable follows when the menu is shown
    // again. Neither Awake is repeated.
    hidden->GetComponent<Probe>()->SetEnabled(true);
    menu->SetActive(true);

    EXPECT_EQ(trace, (Trace{"Button:Awake", "Hidden:Awake", "Button:OnEnable", "Button:OnDisable",
                            "Button:OnEnable", "Hidden:OnEnable"}));
}

TEST_F(ObjectLifecycle, ReparentingUnderAnInactiveObjectDisables) {
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    GameObject* item = coretest::MakeProbeObject(trace, "Item");
    trace.clear();

    item->transform()->SetParent(shelf->transform());
    EXPECT_FALSE(item->activeInHierarchy());
    // Without a parent the item is a root again, and since its own active flag was not touched it
    // is enabled at once.
    item->transform()->SetParent(nullptr);

    EXPECT_EQ(trace, (Trace{"Item:OnDisable", "Item:OnEnable"}));
}

TEST_F(ObjectLifecycle, WeakRefComparesByObjectAndConvertsToBase) {
    GameObject* car = GameObject::Create("Car");
    auto* probe = car->AddComponent<WheelLink>();
    const WeakRef<WheelLink> derived(probe);
    const WeakRef<Component> base = derived;
    const WeakRef<MonoBehaviour> cast = base.As<MonoBehaviour>();

    EXPECT_TRUE(base == derived);
    EXPECT_EQ(cast.get(), probe);
    // A cast to a type the object doesn't have gives an empty reference.
    EXPECT_FALSE(base.As<Transform>());
    EXPECT_TRUE(WeakRef<Object>() == nullptr);

    Object::DestroyImmediate(car);
    // References keep the identity of a destroyed object, so these two still match each other
    // while both also equal null.
    EXPECT_TRUE(base == derived);
    EXPECT_TRUE(base == nullptr);
}

TEST_F(ObjectLifecycle, FindLooksUpActiveObjectsByNamePathAndTag) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* popups = GameObject::Create("Popups", canvas->transform());
    GameObject* shop = GameObject::Create("Shop", popups->transform());
    shop->tag = "Popup";
    GameObject* closed = GameObject::Create("Closed", popups->transform());
    closed->tag = "Popup";
    closed->SetActive(false);

    EXPECT_EQ(GameObject::Find("Shop"), shop);
    EXPECT_EQ(GameObject::Find("Canvas/Popups/Shop"), shop);
    EXPECT_EQ(GameObject::Find("/Canvas/Popups"), popups);
    // A path has to start at a root, with or without a leading slash, and Popups is not one. A
    // single name such as Shop is found at any depth.
    EXPECT_EQ(GameObject::Find("Popups/Shop"), nullptr);
    EXPECT_EQ(GameObject::Find("Closed"), nullptr);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Popup"), std::vector<GameObject*>{shop});
    // Passing true counts inactive objects as well: Canvas, Popups, Shop and Closed have one
    // transform each.
    EXPECT_EQ(Object::FindObjectsOfType<Transform>(true).size(), 4u);
}
