// The graph runner's rules on small fixture graphs: how steps chain within a frame, where they may
// run, how listeners wait, which edge wins, when the foreground state is announced, and the order in
// which groups are offered.

#include "tests/tutorial/TutorialTestSupport.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <deque>
#include <functional>

namespace tutorialtest {
namespace {

using Journal = std::vector<std::string>;

// Everything one case needs, with lifetimes that suit the runner: graphs hold references to the
// journal and the flags, groups point at the step graphs, and the manager points at both group
// graphs. The destructor body destroys the manager first, while the members it may still reach are
// alive. A case fills the graphs, calls Start once and then Frame as often as it needs.
struct World {
    Journal journal;
    std::vector<std::unique_ptr<TutorialStepGraph>> stepGraphs;
    TutorialGroupGraph groups;
    TutorialGroupGraph manual;
    std::vector<bool> announced;
    std::vector<std::string> completed;
    TutorialManager* manager = nullptr;
    // The flags outlive the case, so the manager may leave its steps when it goes.
    std::deque<Flag> flags;

    // A deque keeps references to its elements valid when more are pushed at the back, so a case
    // may hold several flags at once. In a vector the second call could leave the first reference
    // dangling.
    Flag& NewFlag(bool met = false) {
        flags.push_back(Flag{met});
        return flags.back();
    }
    ~World() {
        // Null when a case did not get as far as Start. Otherwise the manager leaves its entered
        // steps here, which writes exit lines to the journal and counts on the flags.
        if (manager != nullptr) {
            engine::Object::DestroyImmediate(manager->gameObject());
        }
    }

    // The returned reference stays good when later graphs are kept: growing the vector moves the
    // owning pointers, not the graphs themselves.
    TutorialStepGraph& Keep(std::unique_ptr<TutorialStepGraph> graph) {
        stepGraphs.push_back(std::move(graph));
        return *stepGraphs.back();
    }
    void Start(int scene = TutorialScenes::MainMenu) {
        // Subscribed before the manager exists, so its first announcement is recorded too. The
        // callbacks capture this World, and the fixture's TearDown empties both hubs.
        TutorialManager::OnTutorialActiveStateChanged.Subscribe(this,
                                                                [this](bool on) { announced.push_back(on); });
        TutorialManager::OnTutorialGroupCompleted.Subscribe(
            this, [this](const std::string& id) { completed.push_back(id); });
        engine::GameObject* object = engine::GameObject::Create("Tutorial Manager");
        // Kept inactive until both graph pointers are set, so the manager does not become active
        // without its graphs.
        object->SetActive(false);
        manager = object->AddComponent<TutorialManager>();
        manager->tutorialGroupGraph = &groups;
        manager->selfTriggeredTutorialGroupGraph = &manual;
        object->SetActive(true);
        manager->SetActiveScene(scene);
    }
    // Calls Update directly, so one call stands for one frame of the tutorial runner and a case
    // decides exactly how many pass.
    void Frame() { manager->Update(); }
};

struct RunnerCase {
    const char* rule;
    std::function<void(World&)> check;
};

const RunnerCase runnerCases[] = {
    {"steps whose conditions hold pass in one frame, each entered and left in order",
     [](World& w) {
         Flag& met = w.NewFlag(true);
         // The edge from a to b has no conditions and the one from b to c has a flag that already
         // holds, so nothing waits. Step c has no way out, which ends the graph.
         auto& steps = w.Keep(StepGraphBuilder("sg", w.journal)
                                  .Step("a")
                                  .Step("b")
                                  .Step("c")
                                  .Edge("a", "b")
                                  .Edge("b", "c", {&met})
                                  .Build());
         AddGroup(w.groups, "g", steps);
         w.Start();
         w.Frame();
         EXPECT_EQ(w.journal, (Journal{"enter:a", "exit:a", "enter:b", "exit:b", "enter:c", "exit:c"}));
         EXPECT_TRUE(steps.IsCompleted);
         EXPECT_EQ(w.completed, (std::vector<std::string>{"g"}));
     }},
    {"the run stops at the first step that waits and goes on when its condition holds",
     [](World& w) {
         Flag& gate = w.NewFlag();
         auto& steps =
             w.Keep(StepGraphBuilder("sg", w.journal).Step("a").Step("b").Edge("a", "b", {&gate}).Build());
         AddGroup(w.groups, "g", steps);
         w.Start();
         w.Frame();
         w.Frame();
         EXPECT_EQ(w.journal, (Journal{"enter:a"}));
         // Still 1 after two frames: conditions are enabled once when their step is entered, not
         // again on each frame that asks them.
         EXPECT_EQ(gate.enabled, 1);
         gate.met = true;
         w.Frame();
         EXPECT_EQ(w.journal, (Journal{"enter:a", "exit:a", "enter:b", "exit:b"}));
         EXPECT_EQ(gate.disabled, 1);
     }},
    {"a step of another scene is left unentered until that scene is ready",
     [](World& w) {
         auto& steps = w.Keep(StepGraphBuilder("sg", w.journal)
                                  .Step("menu")
                                  .Step("race", TutorialScenes::Racing)
                                  .Edge("menu", "race")
                                  .Build());
         TutorialGroupNode* group = AddGroup(w.groups, "g", steps);
         w.Start();
         w.Frame();
         w.Frame();
         EXPECT_EQ(w.journal, (Journal{"enter:menu", "exit:menu"}));
         // The group has already moved on to the racing step, but has not entered it. The active
         // node and the entered state are thus separate, and code that reads ActiveNode must not
         // take it as entered.
         EXPECT_EQ(group->ActiveNode->id, "race");
         EXPECT_FALSE(group->ActiveNode->IsEntered);
         EXPECT_TRUE(w.manager->IsTutorialActive()) << "a waiting step still holds the front";
         w.manager->SetActiveScene(TutorialScenes::Racing);
         // One frame is enough to finish: the step is entered in its own scene, and having no
         // outgoing edge it is left at once and completes the graph.
         w.Frame();
         EXPECT_EQ(w.journal.back(), "exit:race");
         EXPECT_TRUE(steps.IsCompleted);
     }},
    {"of two edges that hold, the earlier one wins whatever the priorities",
     [](World& w) {
         Flag& yes = w.NewFlag(true);
         // Both edges share one flag that holds, so order alone can decide. The edge to "first"
         // has priority 0 and the one to "second" has 9, yet the one added first is taken.
         auto& steps = w.Keep(StepGraphBuilder("sg", w.journal)
                                  .Step("a")
                                  .Step("first")
                                  .Step("second")
                                  .Edge("a", "first", {&yes}, 0)
                                  .Edge("a", "second", {&yes}, 9)
                                  .Build());
         AddGroup(w.groups, "g", steps);
         w.Start();
         w.Frame();
         EXPECT_EQ(w.journal, (Journal{"enter:a", "exit:a", "enter:first", "exit:first"}));
     }},
    {"the conditions of an edge are asked in order and the asking stops at the first unmet one",
     [](World& w) {
         Flag& no = w.NewFlag();
         Flag& later = w.NewFlag(true);
         auto& steps = w.Keep(
             StepGraphBuilder("sg", w.journal).Step("a").Step("b").Edge("a", "b", {&no, &later}).Build());
         AddGroup(w.groups, "g", steps);
         w.Start();
         w.Frame();
         // Asked once in the one frame. The second condition would hold if asked, so its count of
         // 0 shows that the asking ended before it.
         EXPECT_EQ(no.asked, 1);
         EXPECT_EQ(later.asked, 0);
     }},
    {"a listener waits in the background and is ticked only while nothing is in front",
     [](World& w) {
         Flag& heard = w.NewFlag();
         // Not set by the case, so the step "heard" keeps waiting and the listening group is still
         // in front when the last checks look.
         Flag& stay = w.NewFlag();
         Flag& front = w.NewFlag();
         auto& listen = w.Keep(StepGraphBuilder("sg_listen", w.journal)
                                   .Step("listen", TutorialScenes::MainMenu, true)
                                   .Step("heard")
                                   .Step("end")
                                   .Edge("listen", "heard", {&heard})
                                   .Edge("heard", "end", {&stay})
                                   .Build());
         auto& foreground = w.Keep(StepGraphBuilder("sg_front", w.journal)
                                       .Step("show")
                                       .Step("end")
                                       .Edge("show", "end", {&front})
                                       .Build());
         // The walk offers the last root first: the listener, then the foreground tutorial.
         AddGroup(w.groups, "front", foreground);
         AddGroup(w.groups, "listen", listen);
         w.Start();
         // First frame: the listener is entered and asked once, then stays in the background while
         // the walk goes on to "front", which waits on its own flag and takes the foreground.
         w.Frame();
         EXPECT_EQ(w.manager->ActiveTutorialGroup()->id, "front");
         EXPECT_EQ(heard.asked, 1);
         heard.met = true;
         w.Frame();
         EXPECT_EQ(heard.asked, 1) << "not asked while the front tutorial runs";
         front.met = true;
         // Third frame: "front" completes, then the listener is asked again, finds its condition
         // met and moves to "heard". That step is no listener and waits, so it takes the
         // foreground within the same frame and no change to false is announced between the two.
         w.Frame();
         EXPECT_TRUE(foreground.IsCompleted);
         EXPECT_EQ(w.manager->ActiveTutorialGroup()->id, "listen")
             << "its step that does not listen takes the front";
         EXPECT_EQ(w.announced, (std::vector<bool>{true}));
     }},
    {"the foreground state is announced on change only, also when one tutorial hands over to the next",
     [](World& w) {
         Flag& first = w.NewFlag();
         Flag& second = w.NewFlag();
         auto& a = w.Keep(StepGraphBuilder("sg_a", w.journal)
                              .Step("a")
                              .Step("a_end")
                              .Edge("a", "a_end", {&first})
                              .Build());
         auto& b = w.Keep(StepGraphBuilder("sg_b", w.journal)
                              .Step("b")
                              .Step("b_end")
                              .Edge("b", "b_end", {&second})
                              .Build());
         TutorialGroupNode* groupA = AddGroup(w.groups, "a", a);
         // Makes b a successor of a, so it is not offered until a is complete. Without the edge
         // both would be roots and the handover could not be seen.
         AddPrerequisite(w.groups, groupA, AddGroup(w.groups, "b", b));
         w.Start();
         w.Frame();
         w.Frame();
         EXPECT_EQ(w.announced, (std::vector<bool>{true}));
         first.met = true;
         w.Frame();
         EXPECT_EQ(w.manager->ActiveTutorialGroup()->id, "b");
         EXPECT_EQ(w.announced, (std::vector<bool>{true})) << "b took the front in the frame a completed";
         second.met = true;
         w.Frame();
         // The end is looked for after two frames, and the whole list is compared, so a repeated
         // true or a second false would fail as well.
         w.Frame();
         EXPECT_EQ(w.announced, (std::vector<bool>{true, false}));
     }},
    {"a group whose steps all pass at once completes in the waiting pass and its successors follow in that "
     "frame",
     [](World& w) {
         auto& a = w.Keep(StepGraphBuilder("sg_a", w.journal).Step("a").Build());
         auto& b = w.Keep(StepGraphBuilder("sg_b", w.journal).Step("b").Build());
         // C++ does not fix which of the two AddGroup calls runs first. The case does not depend
         // on it, since b is a successor of a and is offered after it whichever node was added
         // first.
         AddPrerequisite(w.groups, AddGroup(w.groups, "a", a), AddGroup(w.groups, "b", b));
         w.Start();
         w.Frame();
         EXPECT_EQ(w.completed, (std::vector<std::string>{"a", "b"}));
         // Neither group ever had to wait, so neither took the foreground and there was no change
         // to announce.
         EXPECT_TRUE(w.announced.empty());
     }},
    {"a ring of steps that never wait is cut at the per-frame cap instead of hanging the frame",
     [](World& w) {
         auto& ring = w.Keep(
             StepGraphBuilder("sg", w.journal).Step("a").Step("b").Edge("a", "b").Edge("b", "a").Build());
         AddGroup(w.groups, "g", ring);
         w.Start();
         w.Frame();
         // Each pass through a step writes an enter and an exit, hence two lines per transition. A
         // cap of 3 would give a, b, a: six lines.
         EXPECT_EQ(w.journal.size(), 2u * TutorialGroupNode::MaxTransitionsPerFrame);
         EXPECT_FALSE(ring.IsCompleted);
     }},
    {"a manual trigger starts its group by name with its parameters, and is ignored while a tutorial is in "
     "front",
     [](World& w) {
         Flag& done = w.NewFlag();
         auto& info = w.Keep(StepGraphBuilder("sg_info", w.journal)
                                 .Step("info")
                                 .Step("end")
                                 .Edge("info", "end", {&done})
                                 .Build());
         // Added to the manual graph, not to the one the walk offers, so it takes a trigger to
         // start it.
         AddGroup(w.manual, "LockedGarage", info);
         w.Start();
         Zentavo::Common::EventManager::TriggerManualTutorial("LockedGarage",
                                                              {{"required_car", "E36"}, {"index", "2"}});
         // The parameters can be read as soon as the trigger returns, before any frame. They are
         // kept as strings, so the index is the text "2" and must be asked for as a string.
         EXPECT_EQ(info.GetTempData<std::string>("required_car"), "E36");
         EXPECT_EQ(info.GetTempData<std::string>("index"), "2");
         // The name differs in case from the group's id and brings no second entry into the
         // journal.
         Zentavo::Common::EventManager::TriggerManualTutorial("lockedgarage", {});
         w.Frame();
         EXPECT_EQ(w.journal, (Journal{"enter:info"}));
         // The new index would replace "2" with "3" if the trigger were accepted, so the value
         // read below tells whether it was ignored.
         Zentavo::Common::EventManager::TriggerManualTutorial("LockedGarage", {{"index", "3"}});
         w.Frame();
         EXPECT_EQ(info.GetTempData<std::string>("index"), "2")
             << "the running tutorial is not entered again";
         EXPECT_EQ(w.journal, (Journal{"enter:info"}));
         done.met = true;
         w.Frame();
         EXPECT_TRUE(info.IsCompleted);
         EXPECT_EQ(w.announced, (std::vector<bool>{true, false}));
     }},
};

// Joins the clean engine of TutorialTest with a case from the table, so every case starts from
// reset state.
class TutorialRunnerTest : public TutorialTest, public ::testing::WithParamInterface<RunnerCase> {};

TEST_P(TutorialRunnerTest, FollowsItsRule) {
    // A local, so it is destroyed when the body ends and before TearDown resets the engine. The
    // manager is therefore gone before the graphs it points at.
    World world;
    GetParam().check(world);
}

INSTANTIATE_TEST_SUITE_P(Rules, TutorialRunnerTest, ::testing::ValuesIn(runnerCases),
                         [](const ::testing::TestParamInfo<RunnerCase>& info) {
                             // Test names may hold letters and digits but not the spaces of the
                             // rule texts, so the index names the case. The first is Rule0, and a
                             // case inserted in the middle renumbers those after it.
                             return "Rule" + std::to_string(info.index);
                         });

// Asks the group graph directly, without a manager, and completes groups by setting IsCompleted on
// their step graphs. A and B are roots; C and D need A, and E needs both A and B.
TEST_F(TutorialTest, GroupsAreOfferedByTheWalkOnceEachWhenTheirPrerequisitesAreDone) {
    Journal journal;
    std::map<std::string, std::unique_ptr<TutorialStepGraph>> steps;
    TutorialGroupGraph graph;
    std::map<std::string, TutorialGroupNode*> group;
    for (const char* id : {"A", "B", "C", "D", "E"}) {
        steps[id] = StepGraphBuilder(std::string("sg_") + id, journal).Step("s").Build();
        group[id] = AddGroup(graph, id, *steps[id]);
    }
    AddPrerequisite(graph, group["A"], group["C"]);
    AddPrerequisite(graph, group["A"], group["D"]);
    AddPrerequisite(graph, group["B"], group["E"]);
    // Added last of A's edges, so E would come first among A's successors if it did not still wait
    // for B.
    AddPrerequisite(graph, group["A"], group["E"]);
    const auto ids = [](const std::vector<TutorialGroupNode*>& offered) {
        std::vector<std::string> names;
        for (const auto* node : offered) {
            names.push_back(node->id);
        }
        return names;
    };
    EXPECT_EQ(ids(graph.GetNextTutorials()), (std::vector<std::string>{"B", "A"})) << "the last root first";
    steps["A"]->IsCompleted = true;
    // B is still open and comes first as the last root. The walk then passes through the finished
    // A to its successors: E is skipped, then D, then C.
    EXPECT_EQ(ids(graph.GetNextTutorials()), (std::vector<std::string>{"B", "D", "C"}))
        << "E waits for B; A's successors come last edge first";
    steps["B"]->IsCompleted = true;
    // Given a node, the walk starts from it. C and D are open as well but do not follow B, so they
    // are not in the answer.
    EXPECT_EQ(ids(graph.GetNextTutorials(group["B"])), (std::vector<std::string>{"E"}))
        << "two completed prerequisites offer E once";
    for (auto& [id, graphOfSteps] : steps) {
        graphOfSteps->IsCompleted = true;
    }
    EXPECT_TRUE(graph.GetNextTutorials().empty());
}

// Drives one group by hand instead of through the manager's Update, so that it can be entered
// twice with a Tick between.
TEST_F(TutorialTest, EnteringAGroupAgainLeavesTheStepThatWasStillEntered) {
    Journal journal;
    Flag never;
    auto steps = StepGraphBuilder("sg", journal).Step("a").Step("b").Edge("a", "b", {&never}).Build();
    TutorialGroupGraph graph;
    TutorialGroupNode* group = AddGroup(graph, "g", *steps);
    auto* manager = MakeManager(&graph);
    group->SetTutorialManager(manager);
    group->OnEnterNode(graph);
    // The tick enters step a, which then waits on its unmet flag. The second OnEnterNode has to
    // leave it, or its condition would stay enabled. The journal also shows that a is not entered
    // again before another tick.
    group->Tick();
    group->OnEnterNode(graph);
    EXPECT_EQ(journal, (Journal{"enter:a", "exit:a"}));
    EXPECT_EQ(never.enabled, never.disabled);
}

TEST_F(TutorialTest, AManagerThatGoesLeavesTheStepsItWasRunning) {
    Journal journal;
    Flag never;
    auto front = StepGraphBuilder("sg_front", journal).Step("a").Step("b").Edge("a", "b", {&never}).Build();
    auto listen = StepGraphBuilder("sg_listen", journal)
                      .Step("l", TutorialScenes::MainMenu, true)
                      .Step("m")
                      .Edge("l", "m", {&never})
                      .Build();
    TutorialGroupGraph graph;
    AddGroup(graph, "front", *front);
    AddGroup(graph, "listen", *listen);
    TutorialManager* manager = MakeManager(&graph);
    manager->Update();
    engine::Object::DestroyImmediate(manager->gameObject());
    // The order in which the two groups enter and leave is no part of the rule, so the journal is
    // sorted and compared as a set of lines.
    std::sort(journal.begin(), journal.end());
    EXPECT_EQ(journal, (Journal{"enter:a", "enter:l", "exit:a", "exit:l"}));
    // Both graphs use this flag, so each count is the sum over two conditions. Equal counts mean
    // that every enable was undone.
    EXPECT_EQ(never.enabled, never.disabled);
    EXPECT_FALSE(front->IsCompleted);
}

// A transition is listed in the graph, in the next nodes of its start and in the previous nodes of
// its end. Deleting a node has to clear it from each of these, or a plain pointer to a deleted
// edge would remain.
TEST_F(TutorialTest, EditingAStepGraphKeepsItsListsInStep) {
    Journal journal;
    auto graph = StepGraphBuilder("sg", journal)
                     .Step("a")
                     .Step("b")
                     .Step("c")
                     .Edge("a", "b")
                     .Edge("b", "c")
                     .Edge("a", "c")
                     .Build();
    TutorialStepNode* a = graph->entryNode;
    TutorialStepNode* b = graph->nodeList[1].get();
    TutorialStepNode* c = graph->nodeList[2].get();
    // Takes the edges a to b and b to c with it and leaves a to c. The pointer b dangles from here
    // on, while a and c stay valid because the nodes are held by pointer.
    graph->DeleteNode(b);
    EXPECT_EQ(graph->transitionList.size(), 1u);
    ASSERT_EQ(a->nextNodes.size(), 1u);
    EXPECT_EQ(a->nextNodes.front()->to, c);
    EXPECT_EQ(c->previousNodes.size(), 1u);
    graph->DeleteNode(a);
    // The entry was the deleted node, so it becomes null instead of passing to the step that is
    // left.
    EXPECT_EQ(graph->entryNode, nullptr);
    EXPECT_TRUE(c->previousNodes.empty());
    EXPECT_TRUE(graph->transitionList.empty());
}

TEST_F(TutorialTest, ScratchValuesOfAnotherTypeOrAbsentGiveTheDefault) {
    TutorialStepGraph graph;
    EXPECT_EQ(graph.GetTempData<int>("missing"), 0);
    // Object types come back as a pointer, so their default is null, where a value type such as
    // int gives 0.
    EXPECT_EQ(graph.GetTempData<engine::Transform>("missing"), nullptr);
    graph.SetTempData("slot", 3);
    EXPECT_EQ(graph.GetTempData<int>("slot"), 3);
    // The slot holds an int. Reading it as a string neither converts it to "3" nor fails, but
    // gives the empty default.
    EXPECT_EQ(graph.GetTempData<std::string>("slot"), "") << "logged, not thrown";
    graph.SetSaveData("seen", 2);
    graph.SetSaveData("seen", 4);
    EXPECT_EQ(graph.GetSaveData<int>("seen"), 4) << "a second write replaces the first";
}

} // namespace
} // namespace tutorialtest
