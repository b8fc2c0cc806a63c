/*
 * Checks how shell UI elements, view managers, buttons and event triggers move through their
 * lifecycle. Small subclasses append each call to a string trace or count clicks, and the tests
 * compare whole traces, so the order and the number of calls are both pinned. Elements are driven
 * by calling OnEnableInit and OnDisableInit directly, through the instantiation helper and its
 * pool, or by simulated clicks on a canvas path. The traces are locals of the test bodies and the
 * elements only point at them, so a trace must be set before an entry is expected.
 */
#include "ShellUITestSupport.h"

#include "engine/log/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/NamedButton.h"
#include "engine/ui/NamedToggle.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "game/shell/ui/Button_Base.h"
#include "game/shell/ui/ElementBaseInstantiationHelper.h"
#include "game/shell/ui/ToggleGameEventTrigger_Base.h"
#include "game/shell/ui/UIButtonGameEventTrigger_Base.h"
#include "game/shell/ui/UIManagerBase.h"

#include <memory>
#include <string>
#include <vector>

using namespace Zentavo::UI;
using shelluitest::ShellUITest;

namespace {

// Writes each lifecycle call into a shared trace.
class TracedElement final : public ElementBase {
public:
    // Not owned. While it is null, Note drops entries, so an element used only as a template
    // leaves no mark in the trace.
    std::vector<std::string>* trace = nullptr;
    std::string setUpData;

    void FirstInit() override {
        ElementBase::FirstInit();
        // setUpData is read at this moment, so the entry shows what was set before the first
        // enable: "car_07" gives "FirstInit(car_07)", and an untouched element gives
        // "FirstInit()".
        Note("FirstInit(" + setUpData + ")");
    }
    void OnEnableInit() override {
        // The base call runs FirstInit on the first enable. Noting after it is what makes the
        // trace read FirstInit and then OnEnableInit; noting before it would swap the two.
        ElementBase::OnEnableInit();
        Note("OnEnableInit");
    }
    void OnDisableInit() override {
        ElementBase::OnDisableInit();
        Note("OnDisableInit");
    }

private:
    void Note(const std::string& entry) const {
        if (trace != nullptr) {
            trace->push_back(entry);
        }
    }
};

class TracedPiece final : public ViewComponent {
public:
    // Keeps the address of the vector, not a copy, so the vector must outlive every later call on
    // this piece.
    explicit TracedPiece(std::string pieceName, std::vector<std::string>& into)
        : name(std::move(pieceName)), trace(&into) {}

    void FirstInit() override { trace->push_back(name + ":first"); }
    void OnEnableInit() override {
        ViewComponent::OnEnableInit();
        trace->push_back(name + ":on");
    }
    void OnDisableInit() override {
        ViewComponent::OnDisableInit();
        trace->push_back(name + ":off");
    }
    // The copy constructor carries over both the name and the trace pointer, so a clone writes to
    // the same vector under the same name as its source.
    std::unique_ptr<ZentavoUIComponent> Clone() const override {
        return std::make_unique<TracedPiece>(*this);
    }

    std::string name;
    std::vector<std::string>* trace;
};

// Writes no trace. It gives the manager test an entry that can be looked up through its base type,
// PopUpComponent.
class OtherPiece final : public PopUpComponent {
public:
    std::unique_ptr<ZentavoUIComponent> Clone() const override { return std::make_unique<OtherPiece>(*this); }
};

class TestManager final : public UIManagerBase {
public:
    std::vector<std::string>* trace = nullptr;

protected:
    // Writes without a null check, so trace must be set before the manager is enabled. It switches
    // on no piece, which lets the test see that the manager does not do so by itself.
    void OnBeforeComponentOnEnable() override { trace->push_back("manager:beforeComponents"); }
};

class CountingButton final : public Button_Base {
public:
    int clicks = 0;
    void OnClick() override { ++clicks; }
};

class PlayTrigger final : public UIButtonGameEventTrigger_Base {
public:
    // Two names, so one click can show that the whole list is sent and in list order.
    std::vector<std::string> gameEventNameList() const override { return {"StartLoadScene", "OpenUPG_3"}; }
};

class TabTrigger final : public ToggleGameEventTrigger_Base {
public:
    std::vector<std::string> gameEventNameList() const override { return {"BackFromCustomization"}; }
};

TEST_F(ShellUITest, FirstInitRunsOnceInsideTheFirstEnable) {
    std::vector<std::string> trace;
    auto* element = Node("Element", canvas)->AddComponent<TracedElement>();
    element->trace = &trace;
    EXPECT_FALSE(element->Enabled());

    element->OnEnableInit();
    EXPECT_TRUE(element->Enabled());
    // An enable with no disable before it still goes through and is traced again, but FirstInit
    // does not. The four calls here therefore leave five entries, the extra one being FirstInit.
    element->OnEnableInit();
    element->OnDisableInit();
    EXPECT_FALSE(element->Enabled());
    element->OnEnableInit();
    EXPECT_EQ(trace, (std::vector<std::string>{"FirstInit()", "OnEnableInit", "OnEnableInit", "OnDisableInit",
                                               "OnEnableInit"}));
}

TEST_F(ShellUITest, ManagerLeavesPiecesToItsSubclassAndDisablesOnlyEnabledOnes) {
    std::vector<std::string> trace;
    auto* manager = Node("View", canvas)->AddComponent<TestManager>();
    manager->trace = &trace;
    manager->viewComponentDatas.push_back(std::make_unique<TracedPiece>("early", trace));
    // An empty slot in the middle: disabling the manager and looking up the popup piece behind it
    // both have to get past it.
    manager->viewComponentDatas.push_back(nullptr);
    manager->viewComponentDatas.push_back(std::make_unique<OtherPiece>());
    manager->viewComponentDatas.push_back(std::make_unique<TracedPiece>("afterShow", trace));

    manager->OnEnableInit();
    EXPECT_EQ(trace, std::vector<std::string>{"manager:beforeComponents"});

    // A popup hidden before its show finished: only the early piece was ever switched on, so only
    // it is switched off; an "off" without its "on" would unbalance the counters it feeds.
    manager->viewComponentDatas[0]->OnEnableInit();
    // Emptied so that the next comparison holds only what disabling adds. "afterShow" was never
    // enabled, so it must add no ":off" entry.
    trace.clear();
    manager->OnDisableInit();
    EXPECT_EQ(trace, std::vector<std::string>{"early:off"});
    EXPECT_FALSE(manager->Enabled());

    // Lookup goes by type and the first match wins: slots 0 and 3 both hold a TracedPiece and slot
    // 0 is returned. A base type matches too, so PopUpComponent finds the OtherPiece in slot 2.
    EXPECT_EQ(manager->GetUIComponent<TracedPiece>(), manager->viewComponentDatas[0].get());
    EXPECT_EQ(manager->GetUIComponent<PopUpComponent>(), manager->viewComponentDatas[2].get());
}

TEST_F(ShellUITest, ButtonElementUsesItsOwnButtonAndHearsClicksOnlyWhileEnabled) {
    engine::GameObject* object = Node("Buy", canvas);
    auto* engineButton = object->AddComponent<engine::Button>();
    auto* element = object->AddComponent<CountingButton>();

    element->SetInteractable(false);
    EXPECT_EQ(element->Button(), engineButton) << "filled from its own object before any enable";
    EXPECT_FALSE(engineButton->interactable());
    // Made clickable again so that the click below can only be ignored because the element is not
    // enabled, not because the button is locked.
    element->SetInteractable(true);

    engine::UIDriver::Click("Canvas/Buy");
    EXPECT_EQ(element->clicks, 0) << "not enabled yet";
    element->OnEnableInit();
    engine::UIDriver::Click("Canvas/Buy");
    element->OnDisableInit();
    engine::UIDriver::Click("Canvas/Buy");
    // Three clicks were made, before, during and after the enabled span, and only the middle one
    // counts.
    EXPECT_EQ(element->clicks, 1);
}

TEST_F(ShellUITest, InstantiationRunsInitBeforeTheFirstEnable) {
    // onPool picks the helper function, withParent picks its overload, and callOnEnable is passed
    // through and also decides the expected trace.
    struct Case {
        const char* name;
        bool onPool;
        bool withParent;
        bool callOnEnable;
    };
    const Case cases[] = {
        {"copy", false, false, true},
        {"copy, not enabled", false, false, false},
        {"copy under parent", false, true, true},
        {"pool", true, false, true},
        {"pool under parent, not enabled", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> trace;
        engine::GameObject* list = Node("List", canvas);
        engine::GameObject* templateObject = Node("Row", canvas);
        auto* templateRow = templateObject->AddComponent<TracedElement>();
        // The template is inactive, so a pooled copy that turns out active must have been
        // activated on the way out of the pool.
        templateObject->SetActive(false);

        // Sets the trace before anything else can be noted, and sets setUpData so that
        // "FirstInit(car_07)" proves this callback ran before FirstInit.
        const std::function<void(TracedElement*)> init = [&trace](TracedElement* row) {
            row->trace = &trace;
            row->setUpData = "car_07";
            trace.push_back("Init");
        };
        // Stays null in the cases that use the overload without a parent, where the copy is
        // expected to have no parent at all.
        engine::Transform* parent = c.withParent ? list->transform() : nullptr;
        TracedElement* row = nullptr;
        if (c.onPool) {
            row = c.withParent
                      ? ElementBaseInstantiationHelper::InstantiateElementBaseOnPool(*templateRow, init,
                                                                                     parent, c.callOnEnable)
                      : ElementBaseInstantiationHelper::InstantiateElementBaseOnPool(*templateRow, init,
                                                                                     c.callOnEnable);
        } else {
            row = c.withParent ? ElementBaseInstantiationHelper::InstantiateElementBase(
                                     *templateRow, init, parent, c.callOnEnable)
                               : ElementBaseInstantiationHelper::InstantiateElementBase(*templateRow, init,
                                                                                        c.callOnEnable);
        }
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row, templateRow);
        EXPECT_EQ(row->Enabled(), c.callOnEnable);
        // FirstInit runs inside the first enable, so a copy made with callOnEnable false is
        // neither enabled nor inited, and its trace holds "Init" alone.
        EXPECT_EQ(row->IsInited(), c.callOnEnable);
        const std::vector<std::string> expected =
            c.callOnEnable ? std::vector<std::string>{"Init", "FirstInit(car_07)", "OnEnableInit"}
                           : std::vector<std::string>{"Init"};
        EXPECT_EQ(trace, expected);
        EXPECT_EQ(row->transform()->parent(), parent);
        if (c.onPool) {
            EXPECT_TRUE(row->gameObject()->activeSelf()) << "a pooled copy of an inactive template is shown";
        }
        // Each case builds its own "List" and "Row", so the world and the pool are emptied in
        // between. The canvas is then made anew, as in SetUp, because the next case parents its
        // nodes to it.
        engine::Engine::Reset();
        ElementPool::Clear();
        canvas = Node("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
    }
}

TEST_F(ShellUITest, PoolTakesCopiesBackAtOnceAndReusesThem) {
    std::vector<std::string> trace;
    engine::GameObject* templateObject = Node("Card", canvas);
    auto* templateCard = templateObject->AddComponent<TracedElement>();
    const std::function<void(TracedElement*)> init = [&trace](TracedElement* card) { card->trace = &trace; };

    TracedElement* first =
        ElementBaseInstantiationHelper::InstantiateElementBaseOnPool(*templateCard, init, true);
    // The second argument asks for the disable call, which is why the trace ends with
    // "OnDisableInit". No frame is stepped before the checks, so the copy must be idle in the pool
    // as soon as this returns.
    ElementBaseInstantiationHelper::DeSpawnElementBaseOnPool(first, true);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(ElementPool::IdleCount(*templateObject), 1u);
    EXPECT_EQ(trace.back(), "OnDisableInit");

    TracedElement* second =
        ElementBaseInstantiationHelper::InstantiateElementBaseOnPool(*templateCard, init, false);
    // The same pointer comes back, so the idle copy was handed out instead of a new one, and the
    // idle count drops from 1 to 0.
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(ElementPool::IdleCount(*templateObject), 0u);

    engine::LogCapture log;
    // The template was never handed out by the pool, so giving it back is answered with a warning.
    ElementBaseInstantiationHelper::DeSpawnElementBaseOnPool(templateCard, false);
    EXPECT_TRUE(log.Contains("did not come from the pool", engine::LogLevel::Warning));

    TracedElement* loose = ElementBaseInstantiationHelper::InstantiateElementBase(*second, {}, false);
    ASSERT_NE(loose, nullptr) << "a missing Init is reported, not fatal";
    EXPECT_TRUE(log.Contains("no Init given", engine::LogLevel::Error));
    // A raw pointer could not tell whether the element is gone. The weak reference still holds
    // after DestroyElementBase and turns empty once a frame has been stepped.
    const engine::WeakRef<TracedElement> looseRef(loose);
    ElementBaseInstantiationHelper::DestroyElementBase(loose, false);
    EXPECT_TRUE(looseRef) << "destroyed at the end of the frame";
    engine::Engine::Step(0.02f);
    EXPECT_FALSE(looseRef);
}

TEST_F(ShellUITest, GameEventTriggerAddsItsEventsToTheButtonWhenCreated) {
    engine::GameObject* object = Node("Play", canvas);
    object->AddComponent<engine::Button>();
    auto* named = object->AddComponent<engine::NamedButton>();
    named->buttonName = "Play";
    // Added last, so the button components that receive its events are already on the object.
    object->AddComponent<PlayTrigger>();
    std::vector<std::string> sent;
    engine::UIMessages::onGameEvent.Subscribe(
        this, [&sent](const engine::GameEventMessage& m) { sent.push_back(m.eventName); });

    engine::UIDriver::Click("Canvas/Play");
    EXPECT_EQ(sent, (std::vector<std::string>{"StartLoadScene", "OpenUPG_3"}));

    sent.clear();
    engine::GameObject* tab = Node("Tab", canvas);
    tab->AddComponent<engine::Toggle>();
    tab->AddComponent<engine::NamedToggle>();
    tab->AddComponent<TabTrigger>();
    // One of the two clicks turns the toggle on and the other turns it off, so a single event is
    // expected.
    engine::UIDriver::Click("Canvas/Tab");
    engine::UIDriver::Click("Canvas/Tab");
    EXPECT_EQ(sent, std::vector<std::string>{"BackFromCustomization"}) << "sent on turning on only";
}

} // namespace
