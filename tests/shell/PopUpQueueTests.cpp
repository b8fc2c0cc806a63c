// The popup queue's rules as one table: each case runs its steps on a fresh popup manager and
// checks which popups are on screen and which wait.

#include "ShellTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/ui/PopUpBase.h"
#include "game/shell/ui/PopUpManager.h"

#include <map>
#include <vector>

namespace {

using Zentavo::UI::PopUpManager;
using Zentavo::UI::PopUpReference;

// One action of a case, kept as plain data so that a case reads as a list of steps. Run decides
// which fields count: Queue reads them all, Open, Close and Remove read just the name, and
// SceneReady reads none. Tutorial and MainMenu carry their on/off flag in priority.
struct Step {
    enum class Kind { Queue, Open, Close, Remove, SceneReady, Tutorial, MainMenu };
    Kind kind;
    std::string name;
    int priority = 100;
    bool isAuto = false;
    bool mainMenuOnly = false;
    bool onlyOnce = false;
};

// The parameters put mainMenuOnly before isAuto, while Step declares isAuto first, so the braces
// below swap the two. Queue("Auto", 100, false, true) is therefore an automatic popup that may
// show outside the main menu.
Step Queue(std::string name, int priority, bool mainMenuOnly = false, bool isAuto = false,
           bool onlyOnce = false) {
    return {Step::Kind::Queue, std::move(name), priority, isAuto, mainMenuOnly, onlyOnce};
}
Step Open(std::string name) {
    return {Step::Kind::Open, std::move(name)};
}
Step Close(std::string name) {
    return {Step::Kind::Close, std::move(name)};
}
Step Remove(std::string name) {
    return {Step::Kind::Remove, std::move(name)};
}
Step SceneReady() {
    return {Step::Kind::SceneReady, {}};
}
Step Tutorial(bool on) {
    // The flag travels as priority 1 or 0, and Run turns it back into a bool with != 0.
    return {Step::Kind::Tutorial, {}, on ? 1 : 0};
}
Step MainMenu(bool on) {
    return {Step::Kind::MainMenu, {}, on ? 1 : 0};
}

// What must hold after the last step has run; nothing is compared between steps. The visible and
// destroyed lists must be written in alphabetical order, because the helpers return them that way,
// while queued follows the queue's own order.
struct Case {
    const char* rule;
    std::vector<Step> steps;
    std::vector<std::string> visible;
    // The queue's listing: the newest entry of each priority, lowest priority first.
    std::vector<std::string> queued;
    // Names whose first instance was destroyed.
    std::vector<std::string> destroyed;
};

class PopUpQueueTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // These are the names the cases use. A case that brings in a new popup name needs it added
        // here, so that there is a template to build it from.
        for (const char* name : {"A", "B", "Taunt", "Daily", "D1", "D2", "Auto"}) {
            engine::UIPopup::RegisterTemplate(name, [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                root.AddComponent<Zentavo::UI::PlaceholderPopUp>();
            });
        }
        // Each SetUp makes a new manager and overwrites the pointer, so a case never works on the
        // manager of the case before it.
        manager = engine::GameObject::Create("Popups")->AddComponent<PopUpManager>();
    }

    // Carries out one step and then lets two steps of the game pass, so that showing, hiding and
    // destroying can take effect before the next action or the final checks.
    void Run(const Step& step) {
        auto& variables = Zentavo::Common::GlobalVariablesHolder_SO::Instance();
        switch (step.kind) {
        case Step::Kind::Queue:
            // The manager takes isAuto before mainMenuOnly, the reverse of the Queue helper. The
            // reference it returns is kept so that later steps and checks can reach this popup.
            Keep(step.name, manager->OnAddPopUpToQueue(step.name, {}, step.isAuto, step.mainMenuOnly,
                                                       step.priority, step.onlyOnce));
            break;
        case Step::Kind::Open:
            Keep(step.name, manager->OnOpenPopUp(step.name, {}));
            break;
        case Step::Kind::Close:
            // Goes by what is on screen, so closing a name that is still waiting does nothing.
            for (engine::UIPopup* popup : engine::UIPopup::Visible()) {
                if (popup->popupName == step.name) {
                    popup->Hide();
                }
            }
            break;
        case Step::Kind::Remove:
            // Acts on the first reference kept under the name. The case must have queued or opened
            // that name earlier, since front() on an empty list is undefined.
            manager->OnHideOrRemoveFromQueue(references[step.name].front());
            break;
        case Step::Kind::SceneReady:
            manager->OnSceneReadyToPlay();
            break;
        case Step::Kind::Tutorial:
            manager->OnTutorialActiveStateChanged(step.priority != 0);
            break;
        case Step::Kind::MainMenu:
            // Sets just the variable and tells the manager nothing. A case that expects a waiting
            // popup to appear on entering the main menu has to add SceneReady() after it.
            variables.IsMainMenuScene = step.priority != 0;
            break;
        }
        // The condition is never true, so the wait uses up its full limit of two steps.
        StepUntil([] { return false; }, 2);
    }

    // Keeps each distinct reference once, in the order of first appearance, comparing by pointer.
    // When a second request is answered with the reference already queued, the list stays at one
    // entry, which is what the "Daily" check relies on.
    void Keep(const std::string& name, const std::shared_ptr<PopUpReference>& reference) {
        auto& list = references[name];
        if (std::find(list.begin(), list.end(), reference) == list.end()) {
            list.push_back(reference);
        }
    }

    // Sorted so that the expected names don't depend on the order in which the popups came on
    // screen.
    std::vector<std::string> VisibleNames() const {
        std::vector<std::string> names;
        for (const engine::UIPopup* popup : engine::UIPopup::Visible()) {
            names.push_back(popup->popupName);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Left unsorted, because the order is part of what is tested. With A and B both at 100 the
    // list holds just B, as A is hidden behind the newer entry.
    std::vector<std::string> QueuedNames() const {
        std::vector<std::string> names;
        for (const auto& entry : manager->queue().GetValues()) {
            names.push_back(entry.value->PopUpName);
        }
        return names;
    }

    // A popup counts as destroyed when its reference was instantiated and the instance is gone.
    // One that is still waiting and was never instantiated is left out, such as "Taunt" queued
    // outside the main menu. Keep never leaves a list empty, so front() is valid here.
    std::vector<std::string> DestroyedNames() {
        std::vector<std::string> names;
        for (const auto& [name, list] : references) {
            if (list.front()->IsInstantiated() && list.front()->UiPopup.get() == nullptr) {
                names.push_back(name);
            }
        }
        return names;
    }

    PopUpManager* manager = nullptr;
    // Shared ownership keeps a reference readable after the manager has let go of it, which
    // DestroyedNames needs.
    std::map<std::string, std::vector<std::shared_ptr<PopUpReference>>> references;
};

TEST_F(PopUpQueueTest, QueueRules) {
    // After the steps, each entry lists the visible, queued and destroyed names, in that order. In
    // the first case A and B share priority 100: B alone is shown and listed, yet A is not
    // destroyed, and the second case proves it by closing B and finding A back.
    const std::vector<Case> cases = {
        {"the newest of one priority replaces the one shown, which keeps its place",
         {Queue("A", 100), Queue("B", 100)},
         {"B"},
         {"B"},
         {}},
        {"when the newest closes, the one it replaced shows again",
         {Queue("A", 100), Queue("B", 100), Close("B")},
         {"A"},
         {"A"},
         {"B"}},
        {"a higher priority waits for the lower number",
         {Queue("A", 90), Queue("B", 100)},
         {"A"},
         {"A", "B"},
         {}},
        {"and shows once it closes", {Queue("A", 90), Queue("B", 100), Close("A")}, {"B"}, {"B"}, {"A"}},
        {"a main-menu taunt at 90 displaces an ordinary popup in the main menu",
         {MainMenu(true), Queue("A", 100), Queue("Taunt", 90, true)},
         {"Taunt"},
         {"Taunt", "A"},
         {}},
        {"the displaced popup returns when the taunt closes",
         {MainMenu(true), Queue("A", 100), Queue("Taunt", 90, true), Close("Taunt")},
         {"A"},
         {"A"},
         {"Taunt"}},
        {"a main-menu-only popup waits outside the main menu", {Queue("Taunt", 90, true)}, {}, {"Taunt"}, {}},
        {"and shows once the main menu is ready",
         {Queue("Taunt", 90, true), MainMenu(true), SceneReady()},
         {"Taunt"},
         {"Taunt"},
         {}},
        {"an only-once request finds the queued one",
         {MainMenu(true), Queue("A", 90), Queue("Daily", 101, true, true, true),
          Queue("Daily", 101, true, true, true)},
         {"A"},
         {"A", "Daily"},
         {}},
        {"an automatic popup waits while a tutorial runs",
         {Tutorial(true), Queue("Auto", 100, false, true)},
         {},
         {"Auto"},
         {}},
        {"and shows when the tutorial ends",
         {Tutorial(true), Queue("Auto", 100, false, true), Tutorial(false)},
         {"Auto"},
         {"Auto"},
         {}},
        {"one not-yet-shown main-menu popup above 100 per stay in the main menu",
         {MainMenu(true), Queue("D1", 101, true), Queue("D2", 102, true), Close("D1")},
         {},
         {"D2"},
         {"D1"}},
        {"the next one waits for the next stay",
         {MainMenu(true), Queue("D1", 101, true), Queue("D2", 102, true), Close("D1"), SceneReady()},
         {"D2"},
         {"D2"},
         {"D1"}},
        {"a popup opened at once is destroyed after its hide and never queued",
         {Open("A"), Close("A")},
         {},
         {},
         {"A"}},
        {"removing a queued popup that is not shown drops it and its instance",
         {Queue("A", 100), Queue("B", 100), Remove("A")},
         {"B"},
         {"B"},
         {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The test framework has already run SetUp once before this body, so each turn ends that
        // round and begins a new one. The last SetUp is matched by the TearDown that the framework
        // runs after the body.
        TearDown();
        SetUp();
        // Without this, front() could return a reference from an earlier case that used the same
        // name.
        references.clear();
        for (const Step& step : c.steps) {
            Run(step);
        }
        EXPECT_EQ(VisibleNames(), c.visible);
        EXPECT_EQ(QueuedNames(), c.queued);
        EXPECT_EQ(DestroyedNames(), c.destroyed);
        // The manager's own answer has to agree with what is on screen, also when nothing is.
        EXPECT_EQ(manager->OnHasCurrentPopUp(), !c.visible.empty());
        // Most cases never use this name. Looking it up with find avoids adding an empty list, as
        // the index operator would.
        if (const auto daily = references.find("Daily"); daily != references.end()) {
            EXPECT_EQ(daily->second.size(), 1u) << "an only-once request made a second popup";
        }
    }
}

} // namespace
