// The tutorial data is checked when it loads: every graph the game ships passes, and each kind of
// broken graph is reported with its file and node and left out, with the groups that use it.

#include "engine/platform/Application.h"
#include "game/tutorial/TutorialGraphLoader.h"
#include "game/tutorial/TutorialReferenceIds.h"
#include "game/tutorial/actions/ShowTutorialPopupAction.h"
#include "tests/tutorial/TutorialTestSupport.h"

#include <filesystem>
#include <fstream>

namespace tutorialtest {
namespace {

using Json = engine::reflect::Json;
using Loader = TutorialGraphLoader;

Json Parse(const char* text) {
    return Json::parse(text);
}

// One group "g" over the step graph "sg_x", read from that text.
std::unique_ptr<TutorialContent> LoadOne(const char* stepGraph, bool manual = false) {
    // Group id and step graph id are fixed, so a text passed in has to call itself "sg_x", and the
    // tests look the result up as group "g".
    const Json groups = Parse(R"({"groups":[{"id":"g","stepGraph":"sg_x"}]})");
    // Load takes a self-starting and a manual document. The side not under test gets this empty
    // object, so a group found on one side can only have come from withGroup.
    const Loader::Document none{"tutorials/none.json", Json::object()};
    const Loader::Document withGroup{manual ? "tutorials/manual.json" : "tutorials/self.json", groups};
    // The self-starting document goes first and the manual one second. The path given with the
    // step graph is the prefix the loader puts before its reports, which BrokenGraphTest checks.
    return Loader::Load(manual ? none : withGroup, manual ? withGroup : none,
                        {{"tutorials/steps/sg_x.json", Parse(stepGraph)}});
}

// Runs on the real content folder, so a mistake in a shipped tutorial file fails here with the
// loader's own report.
TEST(TutorialContentTest, EveryShippedGraphPassesTheCheck) {
    const std::string folder = engine::Application::contentPath() + "/tutorials";
    const auto content = Loader::LoadFolder(folder);
    // Comparing with an empty vector instead of calling empty() makes a failure print the reports
    // themselves.
    EXPECT_EQ(content->problems, std::vector<std::string>{});
    // Counts the step files independently of the loader. A graph that was dropped without a report
    // would leave stepGraphs smaller than this count.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/steps")) {
        files += entry.path().extension() == ".json" ? 1u : 0u;
    }
    EXPECT_EQ(content->stepGraphs.size(), files);
    // An ASSERT, because the next line dereferences the group.
    ASSERT_NE(content->selfStarting->FindGroup("first_race"), nullptr);
    // No group comes before first_race, so it does not depend on another tutorial having been
    // finished.
    EXPECT_TRUE(content->selfStarting->FindGroup("first_race")->previousNodes.empty());
    for (const char* manual : {"LockedGarage", "PerfPartStageInfo", "PerfPartStarInfo"}) {
        EXPECT_NE(content->manual->FindGroup(manual), nullptr) << manual;
    }
    // Every step that shows a popup names only reference ids the table knows (checked by the load).
    std::vector<std::string> idProblems;
    // A table that came back empty would make the check of idProblems below say nothing, so the
    // table must have entries as well as no problems.
    EXPECT_FALSE(
        TutorialReferenceIds::ReadFile(folder + "/" + std::string(TutorialReferenceIds::FileName), idProblems)
            .empty());
    EXPECT_EQ(idProblems, std::vector<std::string>{});
}

// The texts of the popups: every object with a "key" that is not a reference.
void CollectTextKeys(const Json& json, std::vector<std::string>& keys) {
    // Walks the whole document depth first and appends to keys. Keys used several times are kept
    // several times, which only repeats a lookup in the caller.
    if (json.is_object()) {
        // "key" has two uses in the step files: {"key":"K"} names a text, while
        // {"ref":"graph","key":"n"} names a value in the graph's scratch space. The test for "ref"
        // keeps the second kind out of the translation check.
        if (json.contains("key") && !json.contains("ref") && json.at("key").is_string()) {
            keys.push_back(json.at("key").get<std::string>());
        }
        // The search goes on inside an object that was itself a text, because its "params" hold
        // further objects.
        for (const auto& [name, value] : json.items()) {
            CollectTextKeys(value, keys);
        }
    } else if (json.is_array()) {
        for (const Json& value : json) {
            CollectTextKeys(value, keys);
        }
    }
}

// Compares the text keys of the step files with the "terms" of the English translation. It reads
// the raw JSON, so it does not depend on what the loader accepts.
TEST(TutorialContentTest, EveryTextTheGraphsShowIsTranslated) {
    const std::string content = engine::Application::contentPath();
    std::ifstream translationFile(content + "/translations/en.tutorial.json");
    const Json terms = Json::parse(translationFile).at("terms");
    std::vector<std::string> keys;
    // Every entry of the folder is parsed here, without the ".json" filter used for the count
    // above, so the folder may hold nothing but JSON files.
    for (const auto& entry : std::filesystem::directory_iterator(content + "/tutorials/steps")) {
        std::ifstream in(entry.path());
        CollectTextKeys(Json::parse(in), keys);
    }
    // With no keys the loop below would pass without checking anything, for example after a change
    // to how the step files spell their texts.
    EXPECT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        EXPECT_TRUE(terms.contains(key)) << key;
    }
}

// One row of the table below: a step graph with a single fault and two pieces of text that the
// first report must contain.
struct BrokenGraph {
    // Used only in failure messages. The test names carry just the row's index, so this is what
    // tells a reader which row failed.
    const char* fault;
    const char* json;
    // What the report must say besides the file.
    const char* where;
    // Part of the report's wording, so rewording a message in the loader means changing the
    // matching row here.
    const char* what;
};

// Apart from its fault a row has to be a valid graph, because the test looks at the first report
// only. That is why the null condition row has a proper step "b" for its edge to reach. The ring
// row asks just for "step \"", since either of its two steps can be the one named. A new row
// becomes a test by itself; put in the middle, it shifts the numbers in the names of the tests
// after it.
const BrokenGraph brokenGraphs[] = {
    {"missing entry", R"({"id":"sg_x","entry":"nope","steps":[{"id":"a","scenes":["MainMenu"]}]})",
     "sg_x.json", "entry step \"nope\""},
    {"duplicate step id",
     R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["MainMenu"]},{"id":"a","scenes":["MainMenu"]}]})",
     "step \"a\"", "used twice"},
    {"id with a colon", R"({"id":"sg_x","entry":"a:b","steps":[{"id":"a:b","scenes":["MainMenu"]}]})",
     "step \"a:b\"", "lower-case"},
    {"edge to a step that is not there",
     R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["MainMenu"]}],"transitions":[{"from":"a","to":"z"}]})",
     "transition \"a\" -> \"z\"", "does not have"},
    {"null condition",
     R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["MainMenu"]},{"id":"b","scenes":["MainMenu"]}],
         "transitions":[{"from":"a","to":"b","conditions":[null]}]})",
     "transition \"a\" -> \"b\"", "a condition must be an object"},
    {"unknown condition kind",
     R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["MainMenu"]},{"id":"b","scenes":["MainMenu"]}],
         "transitions":[{"from":"a","to":"b","conditions":[{"kind":"OnMoonRise"}]}]})",
     "transition \"a\" -> \"b\"", "\"OnMoonRise\" is not a condition kind"},
    {"null action",
     R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["MainMenu"],"actions":[null]}]})", "step \"a\"",
     "an action must be an object"},
    {"unknown scene", R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["Moon"]}]})", "step \"a\"",
     "not a tutorial scene"},
    {"per-frame index out of range",
     R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["MainMenu"],"updateInits":[3]}]})",
     "step \"a\"", "\"updateInits\" entry 3"},
    {"ring without conditions",
     R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["MainMenu"]},{"id":"b","scenes":["MainMenu"]}],
         "transitions":[{"from":"a","to":"b"},{"from":"b","to":"a"}]})",
     "step \"", "ring of transitions without conditions"},
    {"ordering of true and false",
     R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["MainMenu"]},{"id":"b","scenes":["MainMenu"]}],
         "transitions":[{"from":"a","to":"b","conditions":[
           {"kind":"BoolMath","reference":{"ref":"hard","value":true},"compare":"LessThan","value":false}]}]})",
     "transition \"a\" -> \"b\"", "only be compared with Equal or NotEqual"},
    {"variable math without its variable",
     R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["MainMenu"]},{"id":"b","scenes":["MainMenu"]}],
         "transitions":[{"from":"a","to":"b","conditions":[
           {"kind":"FloatVariableMath","reference":{"ref":"hard","value":1.0},"compare":"Equal"}]}]})",
     "transition \"a\" -> \"b\"", "\"variable\""},
    {"unknown race difficulty",
     R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["Racing"]},{"id":"b","scenes":["Racing"]}],
         "transitions":[{"from":"a","to":"b","conditions":[{"kind":"OnCurrentRaceDifficulty","targetDiff":"BRUTAL"}]}]})",
     "transition \"a\" -> \"b\"", "BRUTAL"},
    {"store car list that is no list",
     R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["Store"],"actions":[
         {"kind":"AllCarStoreCustomCarList","cars":"Car_CRX_STREET"}]}]})",
     "step \"a\"", "\"cars\" must be a list of car names"},
    {"message parameter named twice",
     R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["MainMenu"],"actions":[{"kind":"ShowTutorialPopup",
         "data":{"type":"JustNextWithTutor","message":{"key":"K","params":[
           {"Key":"n","Value":{"ref":"graph","key":"n"}},{"Key":"n","Value":{"ref":"graph","key":"n"}}]}}}]},
         {"id":"b","scenes":["MainMenu"]}],
         "transitions":[{"from":"a","to":"b","conditions":[{"kind":"OnTutorialPopupHide"}]}]})",
     "step \"a\"", "names the parameter \"n\" twice"},
    {"unknown reference id",
     R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["MainMenu"]},{"id":"b","scenes":["MainMenu"]}],
         "transitions":[{"from":"a","to":"b","conditions":[
           {"kind":"OnButtonClick","button":{"ref":"component","name":"no.such_button"}}]}]})",
     "transition \"a\" -> \"b\"", "no reference id is named \"no.such_button\""},
    {"popup that cannot wait",
     R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["MainMenu"],"actions":[{"kind":"ShowTutorialPopup",
         "data":{"type":"EmptyTutorial"}}]}]})",
     "step \"a\"", "no transition to wait on"},
    {"reference to a step graph that is not there",
     R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["MainMenu"],"actions":[
         {"kind":"SetText","label":{"ref":"graph","graph":"sg_gone","key":"k"},"text":"t"}]}]})",
     "sg_x.json", "\"sg_gone\", which is missing"},
};

// Joins the shared tutorial fixture with a table row as parameter, so every row runs with a set-up
// and tear-down of its own.
class BrokenGraphTest : public TutorialTest, public ::testing::WithParamInterface<BrokenGraph> {};

// Follows one fault through both of its effects: the step graph is dropped and reported first,
// then the group that needs it is dropped and reported last.
TEST_P(BrokenGraphTest, IsReportedWithFileAndNodeAndLeftOut) {
    const BrokenGraph& broken = GetParam();
    const auto content = LoadOne(broken.json);
    EXPECT_TRUE(content->stepGraphs.empty()) << broken.fault;
    EXPECT_EQ(content->selfStarting->FindGroup("g"), nullptr) << "its group is left out too";
    // At least two reports, one for the graph and one for its group. A fault may cause more than
    // one, hence no exact count. It is an ASSERT because front() and back() need a filled vector.
    ASSERT_GE(content->problems.size(), 2u) << broken.fault;
    const std::string& report = content->problems.front();
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the report starts with the file's path.
    EXPECT_EQ(report.rfind("tutorials/steps/sg_x.json: ", 0), 0u) << report;
    EXPECT_NE(report.find(broken.where), std::string::npos) << report;
    EXPECT_NE(report.find(broken.what), std::string::npos) << report;
    // The group's report is the last one because groups can be judged only once it is known which
    // step graphs were kept.
    EXPECT_NE(content->problems.back().find("group \"g\""), std::string::npos) << content->problems.back();
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenGraphTest, ::testing::ValuesIn(brokenGraphs),
                         [](const ::testing::TestParamInfo<BrokenGraph>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and the fault texts have spaces, so the index is used: the
                             // first row runs as Fault0.
                             return "Fault" + std::to_string(info.index);
                         });

// Loads the same text twice, once on each side, to show that the refusal depends on how the group
// is started and not on the graph.
TEST_F(TutorialTest, AManualTutorialThatGivesCurrencyIsRefused) {
    const char* giver = R"({"id":"sg_x","entry":"a","steps":[{"id":"a","scenes":["MainMenu"],
        "actions":[{"kind":"ChangeCurrency","currency":"GOLD","amount":100}]}]})";
    const auto manual = LoadOne(giver, true);
    EXPECT_EQ(manual->manual->FindGroup("g"), nullptr);
    // Exactly one report: the refusal is about the giving of currency alone, and nothing else in
    // this graph is at fault.
    ASSERT_EQ(manual->problems.size(), 1u);
    EXPECT_NE(manual->problems.front().find("may not give currency"), std::string::npos);
    // The loaded content is a temporary that lives until the comparison is done, so the group's
    // pointer must not be kept for later lines.
    EXPECT_NE(LoadOne(giver, false)->selfStarting->FindGroup("g"), nullptr)
        << "a self-starting one runs once";
}

// The counterpart to the broken graphs: checks that the fields of a valid file arrive in the
// objects built from it, and not merely that no problem is reported.
TEST_F(TutorialTest, AGoodGraphLoadsWithItsStepsEdgesAndActions) {
    const auto content = LoadOne(R"({"id":"sg_x","entry":"a","steps":[
        {"id":"a","scenes":["MainMenu","Racing"],"listener":true},
        {"id":"b","scenes":["Racing"],"actions":[{"kind":"ShowTutorialPopup",
            "data":{"type":"ButtonFocusWithMessage","target":{"ref":"component","name":"main.race_button"},
                    "direction":"TopToBottom","arrowOffset":0.2,"message":{"key":"K"}}}]},
        {"id":"c","scenes":["Racing"]}],
      "transitions":[{"from":"a","to":"b","priority":2,"conditions":[{"kind":"OnRaceStart"}]},
                     {"from":"b","to":"c","conditions":[{"kind":"OnTutorialPopupHide"}]}]})");
    EXPECT_EQ(content->problems, std::vector<std::string>{});
    ASSERT_EQ(content->stepGraphs.size(), 1u);
    // A reference into the loaded content, valid as long as content lives. The last check compares
    // its address.
    const TutorialStepGraph& graph = *content->stepGraphs.front();
    EXPECT_EQ(graph.entryNode->id, "a");
    EXPECT_TRUE(graph.entryNode->isListener);
    // The scenes are flags. The two names in the "scenes" list of step "a" are joined with OR into
    // one value.
    EXPECT_EQ(graph.entryNode->activeScenes, TutorialScenes::MainMenu | TutorialScenes::Racing);
    ASSERT_EQ(graph.entryNode->nextNodes.size(), 1u);
    // nextNodes holds a more general edge type, and static_cast does not check the real one. The
    // cast relies on the edges of a step graph being StepTransition objects.
    EXPECT_EQ(static_cast<StepTransition*>(graph.entryNode->nextNodes.front())->priority, 2);
    // nodeList keeps the order of the "steps" list, so index 1 is step "b". The dynamic_cast gives
    // null if the action's "kind" produced another class, which the ASSERT below catches.
    const auto* show =
        dynamic_cast<const ShowTutorialPopupAction*>(graph.nodeList[1]->tutorialStepActions.front().get());
    ASSERT_NE(show, nullptr);
    ASSERT_NE(show->tutorialPopupData, nullptr);
    EXPECT_EQ(show->tutorialPopupData->GetTutorialPopupType(),
              Zentavo::UI::Tutorial::TutorialPopupType::ButtonFocusWithMessage);
    // The group points at the very graph that content holds, not at a copy of it.
    EXPECT_EQ(content->selfStarting->FindGroup("g")->stepGraph, &graph);
}

} // namespace
} // namespace tutorialtest
