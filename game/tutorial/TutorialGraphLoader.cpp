/*
 * Builds the tutorial content from JSON documents: the step graphs first, then the links between
 * them, then the two group graphs, which look up the step graphs that were kept. Each step graph
 * has a reader of its own and is kept only if that reader has reported nothing. Reading goes on
 * past a problem, so one run can report many. Nodes, edges and links use plain pointers to objects
 * held by unique_ptr, so moving a graph's owner leaves them valid.
 */
#include "game/tutorial/TutorialGraphLoader.h"

#include "game/tutorial/TutorialDataReader.h"
#include "game/tutorial/TutorialKindReader.h"
#include "game/tutorial/TutorialScenes.h"
#include "game/tutorial/actions/GameActions.h"
#include "game/tutorial/actions/ShowTutorialPopupAction.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace Zentavo::Tutorial {

namespace {

using Json = engine::reflect::Json;

// step_1 passes, while Step1, step-1 and an empty text do not. The ranges are compared directly,
// so the locale has no say.
bool IsPlainId(const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Group ids are also the names screens trigger manual tutorials by ("LockedGarage").
bool IsGroupId(const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::optional<Json> ReadJsonFile(const std::string& path, std::vector<std::string>& problems) {
    std::ifstream in(path);
    if (!in) {
        problems.push_back(path + ": cannot be read");
        return std::nullopt;
    }
    // The false turns parse exceptions off: malformed text comes back as a discarded value and is
    // reported below.
    Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        problems.push_back(path + ": is not a JSON object");
        return std::nullopt;
    }
    return json;
}

// A step with problems is still added, so that transitions naming it resolve and do not bring up
// false follow-up reports. The failed reader keeps the whole graph out in the end.
void ReadSteps(const Json& json, TutorialStepGraph& graph, TutorialDataReader& reader,
               std::map<std::string, TutorialStepNode*>& byId) {
    for (const Json& stepJson : json.value("steps", Json::array())) {
        if (!stepJson.is_object()) {
            reader.SetNode("");
            reader.Fail("a step must be an object");
            continue;
        }
        auto step = std::make_unique<TutorialStepNode>();
        step->id = reader.String(stepJson, "id");
        reader.SetNode("step \"" + step->id + "\"");
        if (!IsPlainId(step->id)) {
            reader.Fail("a step id must be lower-case letters, digits and _");
        }
        // When an id is used twice, emplace keeps the first step, and transitions resolve to that
        // one.
        if (!byId.emplace(step->id, step.get()).second) {
            reader.Fail("the step id is used twice");
        }
        for (const Json& scene : stepJson.value("scenes", Json::array())) {
            const auto bit =
                scene.is_string() ? TutorialScenes::FromName(scene.get<std::string>()) : std::nullopt;
            if (!bit) {
                reader.Fail("\"" + scene.dump() + "\" is not a tutorial scene");
                continue;
            }
            step->activeScenes |= *bit;
        }
        if (step->activeScenes == 0) {
            reader.Fail("the step names no scene it may run in");
        }
        step->isListener = reader.Bool(stepJson, "listener", false);
        for (const Json& actionJson : stepJson.value("actions", Json::array())) {
            // The result is stored even when it is null, so that positions in this list still
            // match the file for updateInits. CheckStepGraph reports the gap later.
            step->tutorialStepActions.push_back(TutorialKindReader::ReadAction(actionJson, reader));
        }
        // Entries are zero-based positions in the action list, so this must follow the loop that
        // fills it: with three actions, 0 to 2 are in range, while 3, -1 or a text is refused. The
        // pointers stored are borrowed from the actions, and they stand in the order given here,
        // not in action order.
        for (const Json& index : stepJson.value("updateInits", Json::array())) {
            const int at = index.is_number_integer() ? index.get<int>() : -1;
            if (at < 0 || at >= static_cast<int>(step->tutorialStepActions.size()) ||
                !step->tutorialStepActions[static_cast<std::size_t>(at)] ||
                !step->tutorialStepActions[static_cast<std::size_t>(at)]->NeedsUpdate()) {
                reader.Fail("\"updateInits\" entry " + index.dump() +
                            " is not an action of this step with per-frame work");
                continue;
            }
            step->updateInits.push_back(step->tutorialStepActions[static_cast<std::size_t>(at)].get());
        }
        // This moves only the owning pointer, so the address already held in byId stays valid.
        graph.AddNode(std::move(step));
    }
}

void ReadTransitions(const Json& json, TutorialStepGraph& graph, TutorialDataReader& reader,
                     const std::map<std::string, TutorialStepNode*>& byId) {
    for (const Json& edgeJson : json.value("transitions", Json::array())) {
        if (!edgeJson.is_object()) {
            reader.SetNode("");
            reader.Fail("a transition must be an object");
            continue;
        }
        const std::string from = reader.String(edgeJson, "from");
        const std::string to = reader.String(edgeJson, "to");
        reader.SetNode("transition \"" + from + "\" -> \"" + to + "\"");
        const auto fromStep = byId.find(from);
        const auto toStep = byId.find(to);
        // An edge with an unknown end is dropped, so both ends of an added edge are set; the ring
        // search follows them without a null check.
        if (fromStep == byId.end() || toStep == byId.end()) {
            reader.Fail("joins a step the graph does not have");
            continue;
        }
        auto edge = std::make_unique<StepTransition>();
        edge->id = reader.String(edgeJson, "id");
        edge->from = fromStep->second;
        edge->to = toStep->second;
        edge->priority = reader.Int(edgeJson, "priority", 0);
        for (const Json& conditionJson : edgeJson.value("conditions", Json::array())) {
            // A null condition is dropped, not stored as a null action is, since no index refers
            // to a position in this list.
            if (auto condition = TutorialKindReader::ReadCondition(conditionJson, reader)) {
                edge->conditions.push_back(std::move(condition));
            }
        }
        graph.AddTransition(std::move(edge));
    }
}

// A ring of edges without conditions would be walked round and round in one frame.
bool HasRingWithoutWaiting(const TutorialStepGraph& graph, std::string& ringStep) {
    // Depth-first search along the edges without conditions. A node is 0 when unseen, 1 while it
    // lies on the current path and 2 when finished, so meeting a 1 closes a ring. For a -> b -> a,
    // the visit to b finds a still at 1 and ringStep becomes a. One edge with a condition is
    // enough to break a ring.
    std::map<const Node_Base*, int> state;
    std::function<bool(const Node_Base*)> visit = [&](const Node_Base* node) {
        state[node] = 1;
        for (const Transition_Base* edge : node->nextNodes) {
            // The static cast relies on the edges of a step graph being StepTransition objects, as
            // ReadTransitions makes them.
            if (!static_cast<const StepTransition*>(edge)->conditions.empty()) {
                continue;
            }
            const int seen = state[edge->to];
            if (seen == 1 || (seen == 0 && visit(edge->to))) {
                // The innermost call sets the name where the ring closes. The outer calls come
                // through here as well, and without this test they could replace it with a step
                // that merely leads to the ring.
                if (ringStep.empty()) {
                    ringStep = edge->to->id;
                }
                return true;
            }
        }
        // Finished nodes are not walked again, so two paths that meet at one step are not taken
        // for a ring.
        state[node] = 2;
        return false;
    };
    // Starts from each unseen step and not just from the entry, so a ring the entry cannot reach
    // is found too.
    for (const auto& step : graph.nodeList) {
        if (state[step.get()] == 0 && visit(step.get())) {
            return true;
        }
    }
    return false;
}

bool ShowsPopup(const TutorialStepNode& step) {
    return std::any_of(step.tutorialStepActions.begin(), step.tutorialStepActions.end(),
                       [](const auto& action) {
                           // The cast of a null action gives null, so a gap in the list simply
                           // does not count as a popup.
                           return dynamic_cast<const ShowTutorialPopupAction*>(action.get()) != nullptr;
                       });
}

// Looks through all steps, whether or not the entry leads to them, and takes no account of the
// amount.
bool GivesCurrency(const TutorialStepGraph& graph) {
    for (const auto& step : graph.nodeList) {
        for (const auto& action : step->tutorialStepActions) {
            if (dynamic_cast<const ChangeCurrencyAction*>(action.get()) != nullptr) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Needs the transitions in place, since the popup check and the ring search both read nextNodes.
void TutorialGraphLoader::CheckStepGraph(const TutorialStepGraph& graph, TutorialDataReader& reader) {
    for (const auto& step : graph.nodeList) {
        reader.SetNode("step \"" + step->id + "\"");
        if (std::any_of(step->tutorialStepActions.begin(), step->tutorialStepActions.end(),
                        [](const auto& action) { return action == nullptr; })) {
            reader.Fail("an action is missing");
        }
        if (ShowsPopup(*step) && step->nextNodes.empty()) {
            reader.Fail("shows a popup but has no transition to wait on; the popup would close at once");
        }
    }
    std::string ringStep;
    if (HasRingWithoutWaiting(graph, ringStep)) {
        reader.SetNode("step \"" + ringStep + "\"");
        reader.Fail("lies on a ring of transitions without conditions, which would never wait");
    }
}

std::unique_ptr<TutorialStepGraph> TutorialGraphLoader::ReadStepGraph(const Document& document,
                                                                      TutorialDataReader& reader) {
    auto graph = std::make_unique<TutorialStepGraph>();
    const std::string id = reader.String(document.json, "id");
    graph->SetID(id);
    graph->name = id;
    // Must be set before the steps are read, as references without a graph name of their own use
    // it.
    reader.currentGraphId = id;
    if (!IsPlainId(id)) {
        reader.Fail("the step graph id must be lower-case letters, digits and _");
    }
    std::map<std::string, TutorialStepNode*> byId;
    ReadSteps(document.json, *graph, reader, byId);
    ReadTransitions(document.json, *graph, reader, byId);
    // Clears the name of the last transition, so that a problem with the entry is reported against
    // the file as a whole.
    reader.SetNode("");
    const std::string entry = reader.String(document.json, "entry");
    const auto found = byId.find(entry);
    if (found == byId.end()) {
        reader.Fail("the entry step \"" + entry + "\" is not a step of the graph");
    } else {
        graph->entryNode = found->second;
    }
    CheckStepGraph(*graph, reader);
    // Returned even after problems: the caller takes the verdict from the reader and needs the id
    // of a broken graph as well, to detect duplicates.
    return graph;
}

void TutorialGraphLoader::ReadGroupGraph(const Document& document, bool manual, TutorialContent& content) {
    TutorialGroupGraph& groups = manual ? *content.manual : *content.selfStarting;
    std::map<std::string, TutorialGroupNode*> byId;
    std::set<const TutorialStepGraph*> used;
    // Serves the edges only. Each group gets a fresh reader, so a problem in one group leaves out
    // that group and not the ones after it.
    TutorialDataReader reader(document.file, content.problems);
    for (const Json& groupJson : document.json.value("groups", Json::array())) {
        TutorialDataReader groupReader(document.file, content.problems);
        const std::string id = groupReader.String(groupJson, "id");
        const std::string stepGraphId = groupReader.String(groupJson, "stepGraph");
        groupReader.SetNode("group \"" + id + "\"");
        TutorialStepGraph* stepGraph = content.FindStepGraph(stepGraphId);
        if (!IsGroupId(id)) {
            groupReader.Fail("a group id must be letters, digits and _");
        }
        if (byId.count(id) != 0) {
            groupReader.Fail("the group id is used twice");
        }
        // The insert claims the step graph even if the group fails for another reason, such as a
        // bad id, so a later group naming the same graph is still reported. The currency rule
        // applies to the manual graph alone.
        if (stepGraph == nullptr) {
            groupReader.Fail("its step graph \"" + stepGraphId +
                             "\" is missing or broken; the group is left out");
        } else if (!used.insert(stepGraph).second) {
            groupReader.Fail("its step graph \"" + stepGraphId + "\" belongs to another group");
        } else if (manual && GivesCurrency(*stepGraph)) {
            groupReader.Fail("a manual tutorial runs each time it is triggered, so it may not give currency");
        }
        if (groupReader.Failed()) {
            continue;
        }
        auto group = std::make_unique<TutorialGroupNode>();
        group->id = id;
        group->stepGraph = stepGraph;
        // Only groups that passed are entered. An edge to a group left out therefore finds nothing
        // below and is dropped too, and the id of such a group remains free for a later one.
        byId[id] = groups.AddNode(std::move(group));
    }
    for (const Json& edgeJson : document.json.value("edges", Json::array())) {
        const std::string from = reader.String(edgeJson, "from");
        const std::string to = reader.String(edgeJson, "to");
        const auto fromGroup = byId.find(from);
        const auto toGroup = byId.find(to);
        // An edge from a group to itself is refused here as well, under the same message.
        if (fromGroup == byId.end() || toGroup == byId.end() || from == to) {
            reader.SetNode("edge \"" + from + "\" -> \"" + to + "\"");
            reader.Fail("joins a group that is not in the graph; the edge is left out");
            continue;
        }
        auto edge = std::make_unique<GroupTransition>();
        edge->from = fromGroup->second;
        edge->to = toGroup->second;
        groups.AddTransition(std::move(edge));
    }
}

std::unique_ptr<TutorialContent> TutorialGraphLoader::Load(const Document& selfStarting,
                                                           const Document& manual,
                                                           const std::vector<Document>& stepGraphs) {
    auto content = std::make_unique<TutorialContent>();
    std::vector<std::pair<std::unique_ptr<TutorialStepGraph>, TutorialDataReader>> read;
    std::set<std::string> ids;
    for (const Document& document : stepGraphs) {
        TutorialDataReader reader(document.file, content->problems);
        auto graph = ReadStepGraph(document, reader);
        // The id is recorded even when the graph is broken, so the second of two graphs with one
        // id is refused whatever became of the first.
        if (!ids.insert(graph->IdText()).second) {
            reader.SetNode("");
            reader.Fail("another step graph has the id \"" + graph->IdText() + "\"");
        }
        // The reader moves along with its links and its verdict. Its pointer to the problem list
        // stays valid, because content stays at one place on the heap.
        read.emplace_back(std::move(graph), std::move(reader));
    }
    // References to other step graphs are filled once all are read; a graph whose reference names one
    // that is missing or broken is left out too, until nothing changes.
    std::set<std::string> good;
    for (auto& [graph, reader] : read) {
        if (!reader.Failed()) {
            good.insert(graph->IdText());
        }
    }
    // Say a refers to b and b to c, which is broken. In that order the first pass keeps a, as b
    // still counts as good, and drops b; the second drops a; the third changes nothing and ends
    // the loop. Each repeat follows the removal of at least one id, so the loop ends. Graphs that
    // refer to each other can both stay.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto& [graph, reader] : read) {
            // Both tests are needed, here and where the graphs are kept: a refused duplicate
            // shares its id with the first graph, so the id may be in good although this reader
            // has failed.
            if (!good.count(graph->IdText()) || reader.Failed()) {
                continue;
            }
            for (const auto& link : reader.graphLinks) {
                if (!good.count(link.graphId)) {
                    reader.SetNode("");
                    reader.Fail("a reference names the step graph \"" + link.graphId +
                                "\", which is missing or broken");
                    good.erase(graph->IdText());
                    changed = true;
                    // One bad link is enough to drop the graph; stopping here avoids a report for
                    // each further one.
                    break;
                }
            }
        }
    }
    for (auto& [graph, reader] : read) {
        if (good.count(graph->IdText()) && !reader.Failed()) {
            content->stepGraphs.push_back(std::move(graph));
        }
    }
    // Runs once the kept graphs are settled, so a slot is only given a graph that content owns.
    // The kept entries of read are null by now, but the readers still hold the links. Graphs left
    // out live in read until the return, so their slots can be written as well.
    for (auto& [graph, reader] : read) {
        for (const auto& link : reader.graphLinks) {
            if (TutorialStepGraph* target = content->FindStepGraph(link.graphId)) {
                *link.slot = target;
            }
        }
    }
    // The groups come last because FindStepGraph sees just the step graphs already moved into
    // content.
    ReadGroupGraph(selfStarting, false, *content);
    ReadGroupGraph(manual, true, *content);
    return content;
}

std::unique_ptr<TutorialContent> TutorialGraphLoader::LoadFolder(const std::string& folder) {
    std::vector<std::string> problems;
    std::vector<Document> steps;
    std::error_code error;
    std::vector<std::filesystem::path> paths;
    // With the error code passed in, a folder that cannot be opened gives no entries instead of an
    // exception, and the group files are still read.
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/steps", error)) {
        if (entry.path().extension() == ".json") {
            paths.push_back(entry.path());
        }
    }
    // Directory order is unspecified. Sorting keeps the order of graphs and problems the same from
    // run to run and settles which of two files with one id counts as the first.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        if (auto json = ReadJsonFile(path.string(), problems)) {
            steps.push_back({"tutorials/steps/" + path.filename().string(), std::move(*json)});
        }
    }
    // A file that cannot be read is noted in problems and stands in as an empty object, so its
    // group graph stays empty and the rest still loads.
    Document self{"tutorials/self.json",
                  ReadJsonFile(folder + "/self.json", problems).value_or(Json::object())};
    Document manual{"tutorials/manual.json",
                    ReadJsonFile(folder + "/manual.json", problems).value_or(Json::object())};
    auto content = Load(self, manual, steps);
    // Load makes its own problem list, so the file problems found earlier are put in front of it.
    content->problems.insert(content->problems.begin(), problems.begin(), problems.end());
    return content;
}

} // namespace Zentavo::Tutorial
