// Screens as layout files: the element tree they build, the texts that follow the language, and
// the mistakes in a file that are reported with file and element instead of building half a screen.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Language.h"
#include "engine/localization/Localization.h"
#include "engine/modules/EngineModules.h"
#include "engine/platform/Application.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UI.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UILayout.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using nlohmann::json;

namespace {

// Gives a test two languages with the same term keys and a 1280 by 720 canvas to build under.
// SetUp empties the engine world and the language tables first and TearDown empties them again, so
// nothing one test built or translated reaches the next.
class UILayoutTest : public ::testing::Test {
protected:
    // No language is chosen here, yet the first test expects English text, so it relies on English
    // being current once both languages are added.
    void SetUp() override {
        EngineModules::Install();
        Engine::Reset();
        Localization::Clear();
        Language english;
        english.name = "English";
        english.code = "en";
        english.terms = {{"RACE", "Race"}, {"WIN_X", "Win {X} races"}};
        // Starts as a copy of English, so a field not set below keeps the English value. The keys
        // must match those of English, or a text would have no term to turn to when the language
        // changes.
        Language german = english;
        german.name = "Deutsch";
        german.code = "de";
        german.terms = {{"RACE", "Rennen"}, {"WIN_X", "Gewinne {X} Rennen"}};
        Localization::AddLanguage(english);
        Localization::AddLanguage(german);
        canvas = GameObject::Create("Canvas");
        auto* rect = canvas->AddComponent<RectTransform>();
        rect->sizeDelta = {1280.0f, 720.0f};
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        Localization::Clear();
        Engine::Reset();
    }

    // Turns text that should be valid into a layout. Malformed JSON throws from json::parse before
    // the layout code sees it, while a mistake in the layout comes back in error and is printed
    // with the failed check.
    static UILayout Parsed(const std::string& text) {
        std::string error;
        auto layout = UILayout::Parse(json::parse(text), "Test.json", &error);
        EXPECT_TRUE(layout.has_value()) << error;
        return *layout;
    }

    GameObject* canvas = nullptr;
    // As a member, the store is constructed before SetUp and destroyed after TearDown, so it
    // covers both.
    PlayerPrefs::ScopedStore store{std::make_unique<MemoryKeyValueStore>()};
};

TEST_F(UILayoutTest, TheTreeIsBuiltWithItsPartsAndWiredBeforeItWakes) {
    const UILayout layout = Parsed(R"({
      "name": "Screen",
      "children": [
        { "name": "Title", "rect": { "anchor": "top", "position": [0, -20], "size": [400, 60] },
          "text": { "key": "WIN_X", "params": { "X": "3" }, "size": 40, "align": "center", "color": "#FFB300" } },
        { "name": "Play", "rect": { "anchor": "bottom-right", "size": [200, 64] },
          "image": { "color": "#FFB300" }, "button": { "name": "Play", "category": "Menu", "events": ["Go"] },
          "children": [ { "name": "Label", "text": { "key": "RACE" } } ] },
        { "name": "Tabs", "toggleGroup": {}, "layout": { "kind": "horizontal", "spacing": 8 },
          "children": [ { "name": "A", "toggle": { "name": "A", "on": true, "group": "Tabs" } },
                        { "name": "B", "toggle": { "name": "B", "group": "Tabs" } } ] },
        { "name": "List", "scroll": { "viewport": "Viewport", "content": "Viewport/Content" },
          "children": [ { "name": "Viewport", "children": [ { "name": "Content", "active": false } ] } ] },
        { "name": "Fuel", "image": { "fill": "radial360", "amount": 0.25 } }
      ] })");
    // With true as the second argument the root comes back inactive. References between elements
    // can then be set before SetActive wakes the components.
    GameObject* root = layout.Instantiate(canvas->transform(), true);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->activeSelf());
    root->SetActive(true);

    Transform& tree = *root->transform();
    auto* title = tree.Find("Title")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(title->text(), "Win 3 races");
    EXPECT_EQ(title->alignment, Text::Alignment::Center);
    // The last two digits of #FFB300 are the blue part, 00, so blue must be zero.
    EXPECT_NEAR(title->color.b, 0.0f, 1e-6f);
    auto* titleRect = tree.Find("Title")->gameObject()->GetComponent<RectTransform>();
    // The anchor name sets the pivot as well as the anchors: "top" gives (0.5, 1) for both, so
    // position [0, -20] puts the title's upper edge 20 below that of its parent.
    EXPECT_EQ(titleRect->anchorMin, (Vector2{0.5f, 1.0f}));
    EXPECT_EQ(titleRect->pivot, (Vector2{0.5f, 1.0f}));

    auto* play = tree.Find("Play")->gameObject()->GetComponent<NamedButton>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->buttonCategory, "Menu");
    EXPECT_EQ(play->gameEvents, (std::vector<std::string>{"Go"}));
    // The label's JSON says nothing about raycasts, so this pins the value a text gets when the
    // layout leaves it out.
    EXPECT_FALSE(tree.Find("Play/Label")->gameObject()->GetComponent<Text>()->raycastTarget);

    auto* a = tree.Find("Tabs/A")->gameObject()->GetComponent<Toggle>();
    auto* b = tree.Find("Tabs/B")->gameObject()->GetComponent<Toggle>();
    // Checked for null first, because two toggles without a group would also compare equal on the
    // next line.
    ASSERT_NE(a->group(), nullptr);
    EXPECT_EQ(a->group(), b->group());
    // A starts on through "on": true, so it can go off here only if the group named in the file
    // really links the two toggles.
    b->SetIsOn(true);
    EXPECT_FALSE(a->isOn());

    auto* scroll = tree.Find("List")->gameObject()->GetComponent<ScrollRect>();
    // Scroll paths count from the element that holds the scroll, here List, and lead to its
    // descendants. The target is found although Content is inactive.
    EXPECT_EQ(scroll->content.get(),
              tree.Find("List/Viewport/Content")->gameObject()->GetComponent<RectTransform>());
    EXPECT_FALSE(tree.Find("List/Viewport/Content")->gameObject()->activeSelf());

    auto* fuel = tree.Find("Fuel")->gameObject()->GetComponent<Image>();
    // The file names a fill but no image type, so "radial360" alone must make the image a filled
    // one. The amount 0.25 shows a quarter of it.
    EXPECT_EQ(fuel->type, Image::Type::Filled);
    EXPECT_FLOAT_EQ(fuel->fillAmount(), 0.25f);

    // The texts follow the player's language.
    ASSERT_TRUE(Localization::SetCurrentLanguage("Deutsch"));
    // This is the same Text component as before, not a rebuilt one. It keeps its key and the
    // parameter X = 3, and both are applied again to the German term.
    EXPECT_EQ(title->text(), "Gewinne 3 Rennen");
    EXPECT_EQ(tree.Find("Play/Label")->gameObject()->GetComponent<Text>()->text(), "Rennen");
}

// The JSON of each case is well formed, so json::parse accepts it and the refusal has to come from
// the layout parser.
TEST_F(UILayoutTest, AMistakeInTheFileIsReportedWithTheElement) {
    struct Case {
        const char* layout;
        const char* error;
    };
    // The second string is a part of the expected message: either its wording or the place,
    // written as file name and member path, such as Test.json/rect/size. In the toggle case A does
    // enclose B, but it has no toggleGroup, so the name alone is not enough.
    const Case cases[] = {
        {R"({"children": []})", "member \"name\" is required"},
        {R"({"name": "A", "colour": "#FFFFFF"})", "unknown member \"colour\""},
        {R"({"name": "A", "image": {"color": "#FFF"}})", "Test.json/image/color"},
        {R"({"name": "A", "image": {"color": "#GG0000"}})", "not a hexadecimal colour"},
        {R"({"name": "A", "rect": {"anchor": "middle"}})", "unknown anchor \"middle\""},
        {R"({"name": "A", "rect": {"size": [1]}})", "Test.json/rect/size"},
        {R"({"name": "A", "text": {"align": "justify"}})", "Test.json/text/align"},
        {R"({"name": "A", "children": [{"name": "B"}, {"name": "B"}]})", "a second child named \"B\""},
        {R"({"name": "A", "children": [{"name": "B", "toggle": {"name": "T", "group": "A"}}]})",
         "no enclosing element \"A\" with a toggle group"},
        {R"({"name": "A", "scroll": {"content": "Missing"}})", "no element at \"Missing\""},
        {R"({"name": "A", "button": {"category": "X"}})", "member \"name\" is required"},
        {R"({"name": "A", "slider": {"max": "ten"}})", "Test.json/slider/max"},
        {R"({"name": "A", "layout": {"padding": [1, 2]}})", "Test.json/layout/padding"},
        {R"({"name": "A", "include": "../secrets"})", "is not a layout name"},
        {R"({"name": "A", "include": "NoSuchLayout"})", "no layout \"NoSuchLayout\""},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a message left from an earlier one cannot satisfy the
        // search below.
        std::string error;
        EXPECT_FALSE(UILayout::Parse(json::parse(c.layout), "Test.json", &error).has_value()) << c.layout;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.layout << " gave: " << error;
    }
}

TEST_F(UILayoutTest, LayoutsAreReadFromTheContentFolderAndIncludeEachOther) {
    const auto content =
        std::filesystem::temp_directory_path() /
        ("zentavo-layouts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(content / "ui");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a layout is loaded from it.
    std::ofstream(content / "ui" / "Card.json") << R"({"name": "Card", "text": {"value": "card"}})";
    std::ofstream(content / "ui" / "Menu.json")
        << R"({"name": "Menu", "children": [{"name": "Slot", "include": "Card"}]})";
    std::ofstream(content / "ui" / "Loop.json") << R"({"name": "Loop", "include": "Loop"})";
    LaunchOptions options;
    options.contentDir = content.string();
    // Has to come before the lookups below, which find the files through contentDir.
    Application::Configure(options);

    EXPECT_TRUE(UILayout::Exists("Menu"));
    EXPECT_FALSE(UILayout::Exists("../Menu"));
    std::string error;
    const auto menu = UILayout::Load("Menu", &error);
    ASSERT_TRUE(menu.has_value()) << error;
    GameObject* root = menu->Instantiate(canvas->transform());
    // An included layout becomes a child under its own root name, so the text is at Slot/Card and
    // not on Slot itself.
    EXPECT_EQ(root->transform()->Find("Slot/Card")->gameObject()->GetComponent<Text>()->text(), "card");
    // A layout that includes itself has to end in an error, as following the include would go on
    // without end.
    EXPECT_FALSE(UILayout::Load("Loop", &error).has_value());
    EXPECT_NE(error.find("includes itself"), std::string::npos) << error;

    // The launch options outlive the fixture, so they are set back to defaults before the folder
    // they point to is deleted.
    Application::Configure({});
    std::filesystem::remove_all(content);
}

} // namespace
