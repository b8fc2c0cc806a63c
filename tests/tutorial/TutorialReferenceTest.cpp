// Tutorial references find their objects when asked, and objects may come and go meanwhile.

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/ReferenceComponent.h"
#include "game/tutorial/TutorialReference.h"
#include "game/tutorial/TutorialReferenceIds.h"
#include "tests/tutorial/TutorialTestSupport.h"

namespace tutorialtest {
namespace {

// For literals in this file only: the result of Parse is dereferenced unchecked, so the text must
// be a well-formed id.
SerializableGuid Id(const char* text) {
    return *SerializableGuid::Parse(text);
}

engine::GameObject* ButtonObject(const std::string& name, engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Button>();
    return object;
}

class TutorialReferenceTest : public TutorialTest {
protected:
    // Replaces the table of names with two entries, so the tests do not depend on the shipped id
    // file. Attach() finds an id by its name here.
    void SetUp() override {
        TutorialTest::SetUp();
        TutorialReferenceIds::Use({{"main.race_button", raceId}, {"upgrade.type_buttons", holderId}});
    }
    // The table is shared by the whole program. Emptying it keeps these two names from reaching
    // other tests.
    void TearDown() override {
        TutorialReferenceIds::Use({});
        TutorialTest::TearDown();
    }
    const SerializableGuid raceId = Id("0f8fad5b-d9cb-469f-a165-70867728950e");
    const SerializableGuid holderId = Id("7c9e6679-7425-40de-944b-e07fc1f90ae7");
};

TEST_F(TutorialReferenceTest, TheObjectEnabledLastHoldsAnIdAndDisablingEitherTakesItOut) {
    engine::GameObject* first = ButtonObject("First");
    engine::GameObject* second = ButtonObject("Second");
    ReferenceComponent::Attach(*first, "main.race_button");
    ReferenceComponent::Attach(*second, "main.race_button");
    ComponentTutorialReference<engine::Button> reference;
    reference.SetId(raceId);
    // Both objects claim the same id, and the one attached last has taken it over from the first.
    EXPECT_EQ(reference.GetObject(), second->GetComponent<engine::Button>());
    // Disabling first removes the id's entry although second holds it by now and is still active.
    // The id then leads nowhere until an object is enabled with it again.
    first->SetActive(false);
    // A new reference has found nothing yet, so its answer shows the present state of the id and
    // not an object remembered from before.
    ComponentTutorialReference<engine::Button> fresh;
    fresh.SetId(raceId);
    EXPECT_EQ(fresh.GetObject(), nullptr);
    EXPECT_EQ(ReferenceComponent::Attach(*first, "no.such_name"), nullptr);
}

TEST_F(TutorialReferenceTest, AReferenceLooksAgainOnceItsObjectIsDestroyed) {
    engine::GameObject* old = ButtonObject("Old");
    ReferenceComponent::Attach(*old, "main.race_button");
    ComponentTutorialReference<engine::Button> reference;
    reference.SetId(raceId);
    // This first call matters: the reference has now found its object once, and the lines below
    // show that it does not hold on to it after its destruction.
    ASSERT_EQ(reference.GetObject(), old->GetComponent<engine::Button>());
    engine::Object::DestroyImmediate(old);
    EXPECT_EQ(reference.GetObject(), nullptr);
    engine::GameObject* replacement = ButtonObject("New");
    ReferenceComponent::Attach(*replacement, "main.race_button");
    // The same reference as before, not a new one. A step can therefore keep its reference while a
    // screen is torn down and built again.
    EXPECT_EQ(reference.GetObject(), replacement->GetComponent<engine::Button>());
}

TEST_F(TutorialReferenceTest, AChildReferenceTakesTheChildAtItsIndexAndNothingOutsideTheChildren) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    ReferenceComponent::Attach(*holder, "upgrade.type_buttons");
    for (const char* name : {"Engine", "Gearbox", "Turbo"}) {
        ButtonObject(name, holder->transform());
    }
    ChildButtonTutorialReference<engine::Button> child;
    auto index = std::make_unique<HardTutorialReference<int>>();
    // Ownership of the index goes to child below. This pointer stays valid as long as child keeps
    // the object, and lets the test change the index afterwards.
    HardTutorialReference<int>* indexValue = index.get();
    indexValue->data = 2;
    child.indexReference = std::move(index);
    auto parent = std::make_unique<ComponentTutorialReference<engine::Transform>>();
    parent->SetId(holderId);
    child.transformReference = std::move(parent);
    ASSERT_NE(child.GetObject(), nullptr);
    EXPECT_EQ(child.GetObject()->gameObject()->name, "Turbo");
    // The children have the indices 0 to 2, so 3 is the first one outside. The index is read anew
    // on each call, which is why the change takes effect on the same reference.
    indexValue->data = 3;
    EXPECT_EQ(child.GetObject(), nullptr) << "logged, not thrown";
}

TEST_F(TutorialReferenceTest, GraphReferencesReadTheScratchSpaceAtTheMomentTheyAreAsked) {
    TutorialStepGraph graph;
    GraphDynamicTutorialReference<int> slot;
    slot.containerGraph = &graph;
    slot.dataKey = "slot";
    // Nothing is stored under "slot" yet, and a missing value reads as the type's default, 0 for
    // an int.
    EXPECT_EQ(slot.GetObject(), 0);
    graph.SetTempData("slot", 4);
    EXPECT_EQ(slot.GetObject(), 4);
    engine::GameObject* button = ButtonObject("Slot");
    // What is stored is the transform, held weakly. The reference below asks for a Button and gets
    // the one on the same object as the stored component.
    graph.SetTempData("target", engine::WeakRef<engine::Component>(button->transform()));
    GraphDynamicTutorialReferenceAllComponents<engine::Button> onSameObject;
    onSameObject.containerGraph = &graph;
    onSameObject.dataKey = "target";
    EXPECT_EQ(onSameObject.GetObject(), button->GetComponent<engine::Button>());
}

TEST(SerializableGuidTest, ReadsWritesAndComparesByTheIdAlone) {
    const auto id = SerializableGuid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    // The stored form turns round the bytes of the first three groups, so 00112233 becomes 33 22
    // 11 00 and 4455 becomes 55 44. The last eight bytes keep the order of the text.
    const std::array<std::uint8_t, 16> stored{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                              0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    EXPECT_EQ(id->b, stored);
    EXPECT_EQ(SerializableGuid::FromStoredBytes(stored), *id);
    SerializableGuid other = *id;
    // Only the byte copy is wiped. The id itself is kept separately, and that is what the
    // comparison uses.
    other.b.fill(0);
    EXPECT_EQ(other, *id) << "the stored bytes take no part in equality";
    // Among the rejected texts are one that is a digit short, one with an "x" where a dash belongs
    // and one with a "g", which is not a hexadecimal digit.
    for (const char* bad : {"", "00112233-4455-6677-8899-AABBCCDDEEF", "00112233x4455-6677-8899-AABBCCDDEEFF",
                            "0011223g-4455-6677-8899-AABBCCDDEEFF"}) {
        EXPECT_FALSE(SerializableGuid::Parse(bad)) << bad;
    }
}

} // namespace
} // namespace tutorialtest
