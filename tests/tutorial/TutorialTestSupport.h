/*
 * Builds small step and group graphs in code and runs them under a manager on a freshly reset
 * engine. The builder gives each step an action that writes to a journal and turns flags into edge
 * conditions, so a test steers the run through the flags and reads the result from the journal.
 * Journal and flags belong to the test and are held by reference, so they must outlive the graphs.
 * Group nodes point at step graphs without owning them, while nodes and edges are handed over to
 * their graph. The fixture resets the shared engine state before and after each test.
 */
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/modules/EngineModules.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UIMessages.h"
#include "engine/ui/UIPopup.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/tutorial/TutorialComponentReferenceManager.h"
#include "game/tutorial/TutorialGroupGraph.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialScenes.h"
#include "game/tutorial/TutorialStepGraph.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tutorialtest {

using namespace Zentavo::Tutorial;
using Zentavo::UI::Tutorial::TutorialManager;

// A condition the test switches by hand; it counts how often it was enabled and asked.
struct Flag {
    bool met = false;
    int enabled = 0;
    // Compared with enabled: equal counts mean that no condition on this flag is still listening.
    // A flag used on several edges adds up the counts of them all.
    int disabled = 0;
    int asked = 0;
};

// Refers to the test's flag instead of copying it, so a change made after the graph is built is
// seen the next time the condition is asked.
class FlagCondition final : public TutorialStepCondition {
public:
    explicit FlagCondition(Flag& flag) : flag(flag) {}
    void OnEnableInit(TutorialStepGraph&) override { ++flag.enabled; }
    void OnDisableInit() override { ++flag.disabled; }
    bool IsConditionMet() override {
        // Counted before the answer, so unmet askings count too and a test can tell "not asked"
        // from "asked and refused".
        ++flag.asked;
        return flag.met;
    }

private:
    Flag& flag;
};

// An action that writes "enter:<step>" and "exit:<step>" into a shared journal.
class JournalAction final : public TutorialStepAction {
public:
    JournalAction(std::vector<std::string>& journal, std::string step)
        : journal(journal), step(std::move(step)) {}
    void OnEnterStep(TutorialStepGraph&) override { journal.push_back("enter:" + step); }
    void OnExitStep() override { journal.push_back("exit:" + step); }

private:
    // Shared by reference between steps and also between graphs, which gives one common order of
    // events. It must outlive the actions, since an exit may be written as late as the manager's
    // destruction.
    std::vector<std::string>& journal;
    std::string step;
};

// Builds a step graph in code: steps by id (with a scene mask and whether they listen), and edges
// with flags as conditions (an edge without flags passes at once).
class StepGraphBuilder {
public:
    StepGraphBuilder(std::string id, std::vector<std::string>& journal) : journal(journal) {
        graph = std::make_unique<TutorialStepGraph>();
        graph->SetID(id);
    }

    StepGraphBuilder& Step(const std::string& id, int scenes = TutorialScenes::MainMenu,
                           bool listener = false) {
        // The first step added becomes the entry. Adding an id twice puts two nodes into the
        // graph, but later edges reach the second, since the map keeps the latest.
        auto step = std::make_unique<TutorialStepNode>();
        step->id = id;
        step->activeScenes = scenes;
        step->isListener = listener;
        step->tutorialStepActions.push_back(std::make_unique<JournalAction>(journal, id));
        steps[id] = graph->AddNode(std::move(step));
        if (graph->entryNode == nullptr) {
            graph->entryNode = steps[id];
        }
        return *this;
    }

    StepGraphBuilder& Edge(const std::string& from, const std::string& to, std::vector<Flag*> flags = {},
                           int priority = 0) {
        auto edge = std::make_unique<StepTransition>();
        // Both steps must have been added before: at() throws for an unknown id, where operator[]
        // would quietly put a null pointer into the edge.
        edge->from = steps.at(from);
        edge->to = steps.at(to);
        edge->priority = priority;
        for (Flag* flag : flags) {
            edge->conditions.push_back(std::make_unique<FlagCondition>(*flag));
        }
        // Edges are added in the order of the calls, which the runner's choice between edges that
        // hold depends on.
        graph->AddTransition(std::move(edge));
        return *this;
    }

    // Hands the graph over and leaves the builder empty, so it must be the last call. A later Step
    // or Edge would work on a null pointer.
    std::unique_ptr<TutorialStepGraph> Build() { return std::move(graph); }

private:
    std::vector<std::string>& journal;
    std::unique_ptr<TutorialStepGraph> graph;
    std::map<std::string, TutorialStepNode*> steps;
};

// Gives the graph the node but not the steps: the caller keeps them alive for as long as the group
// may run. The returned pointer belongs to the graph.
inline TutorialGroupNode* AddGroup(TutorialGroupGraph& graph, const std::string& id,
                                   TutorialStepGraph& steps) {
    auto group = std::make_unique<TutorialGroupNode>();
    group->id = id;
    group->stepGraph = &steps;
    return graph.AddNode(std::move(group));
}

// Makes "to" wait until "from" is complete. With several such edges into one group, it waits for
// them all.
inline void AddPrerequisite(TutorialGroupGraph& graph, TutorialGroupNode* from, TutorialGroupNode* to) {
    auto edge = std::make_unique<GroupTransition>();
    edge->from = from;
    edge->to = to;
    graph.AddTransition(std::move(edge));
}

// A clean engine on an in-memory store; hubs and the reference registry emptied afterwards.
class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ZENTAVO_NTP_HOST", "", 1);
        engine::EngineModules::Install();
        engine::Engine::Reset();
        engine::Resources::Reset();
        // A new store for every test, so preferences written by one do not reach the next.
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryKeyValueStore>());
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::UIMessages::ClearAllListeners();
        engine::UIPopup::ClearTemplates();
        // The event hubs are static and would carry subscriptions into the next test, with
        // callbacks that capture objects already gone.
        Zentavo::UI::EventManager::ClearAllListeners();
        Zentavo::Common::EventManager::ClearAllListeners();
        TutorialComponentReferenceManager::Clear();
        TutorialManager::OnTutorialActiveStateChanged.Clear();
        TutorialManager::OnTutorialGroupCompleted.Clear();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // A manager over these graphs (no database), in the main menu.
    static TutorialManager* MakeManager(TutorialGroupGraph* selfStarting,
                                        TutorialGroupGraph* manual = nullptr,
                                        int scene = TutorialScenes::MainMenu) {
        engine::GameObject* object = engine::GameObject::Create("Tutorial Manager");
        // Inactive until both graphs are set, for the same reason as in any test that wires a
        // manager by hand: activation must find them in place.
        object->SetActive(false);
        auto* manager = object->AddComponent<TutorialManager>();
        manager->tutorialGroupGraph = selfStarting;
        manager->selfTriggeredTutorialGroupGraph = manual;
        object->SetActive(true);
        manager->SetActiveScene(scene);
        return manager;
    }
};

} // namespace tutorialtest
