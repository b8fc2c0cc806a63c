/*
 * Checks how an action asset is read from JSON, how its actions and bindings are looked up, and
 * how bad JSON is refused. The first two tests run on the asset that the InputTest fixture loads,
 * so their counts, indexes and order are tied to kCarActions and change with it. The parameterised
 * suite needs no fixture: each case hands a short JSON text to FromJson and looks at the text of
 * the InputAssetError it throws.
 */
#include "InputTestSupport.h"

#include <string>
#include <vector>

using namespace engine;
using inputtest::InputTest;

namespace {

// Keeps the map's own order, so a comparison with a literal list checks the order of the actions
// as well as their names.
std::vector<std::string> NamesOf(const InputActionMap& map) {
    std::vector<std::string> names;
    for (const auto& action : map.actions()) {
        names.push_back(action->name());
    }
    return names;
}

} // namespace

TEST_F(InputTest, CarAssetReadsMapsActionsBindingsAndSchemes) {
    ASSERT_EQ(asset->name(), "InputCarController");
    ASSERT_EQ(asset->actionMaps().size(), 2u);
    // Passing true makes an unknown name throw, as the FindAction check in the next test shows, so
    // the result can be dereferenced without a null test.
    const InputActionMap& player = *asset->FindActionMap("Player", true);
    EXPECT_EQ(NamesOf(player), (std::vector<std::string>{"Gas", "Steering", "Handbrake", "NOS", "Shift Up",
                                                         "Shift Down", "AcceleratorSteering", "Escape"}));
    EXPECT_EQ(Action("Gas").type(), InputActionType::Value);
    EXPECT_EQ(Action("Gas").expectedControlType(), "Axis");
    EXPECT_EQ(Action("AcceleratorSteering").type(), InputActionType::PassThrough);
    // The JSON says false for this action and true for the other Player actions, so this proves
    // that the field is read.
    EXPECT_FALSE(Action("AcceleratorSteering").initialStateCheck());
    EXPECT_EQ(Action("UI/Submit").type(), InputActionType::Button);

    const auto gas = Action("Gas").bindings();
    // Two 1DAxis composites, each a head followed by its negative and positive part, make 2 * 3 =
    // 6 entries. The size is asserted first because the indexing below would be out of range on a
    // shorter list.
    ASSERT_EQ(gas.size(), 6u);
    EXPECT_TRUE(gas[0].isComposite);
    EXPECT_TRUE(gas[2].isPartOfComposite);
    EXPECT_EQ(gas[2].path, "<Keyboard>/upArrow");
    // The groups field is one string, "Keyboard;Mobile", which is split at the semicolon.
    EXPECT_EQ(gas[2].groupList(), (std::vector<std::string>{"Keyboard", "Mobile"}));
    // Heads and parts count as bindings of their own: 6 for Gas, 6 for Steering and one for each
    // of the other six actions.
    EXPECT_EQ(player.bindings().size(), 18u);

    ASSERT_EQ(asset->controlSchemes().size(), 2u);
    EXPECT_EQ(asset->FindControlSchemeIndex("Mobile"), 1);
    // An unknown scheme gives -1 and does not throw. "Gamepad" is a group of a UI binding, but no
    // scheme has that name.
    EXPECT_EQ(asset->FindControlSchemeIndex("Gamepad"), -1);
    const InputControlScheme& mobile = asset->controlSchemes()[1];
    EXPECT_EQ(mobile.bindingGroup, "Mobile");
    ASSERT_EQ(mobile.deviceRequirements.size(), 2u);
    EXPECT_EQ(mobile.deviceRequirements[0].controlPath, "<Touchscreen>");
    EXPECT_TRUE(mobile.deviceRequirements[0].isOptional);
}

TEST_F(InputTest, ActionsAreFoundByMapPathNameOrIdWithoutRegardToCase) {
    InputAction& nitro = Action("Player/NOS");
    EXPECT_EQ(asset->FindAction("nos"), &nitro);
    // This is the id from the JSON, not a name.
    EXPECT_EQ(asset->FindAction("a-nos"), &nitro);
    EXPECT_EQ(asset->FindAction("player/shift up"), &Action("Shift Up"));
    // A map in the path limits the search to that map: Gas exists, but in Player, so the result is
    // null.
    EXPECT_EQ(asset->FindAction("UI/Gas"), nullptr);
    EXPECT_TRUE(asset->Contains(nitro));
    EXPECT_THROW(asset->FindAction("Boost", true), std::invalid_argument);

    InputAction* bound = nullptr;
    InputBinding mask;
    mask.path = "<Keyboard>/leftCtrl";
    // The result is the zero-based place in the Player map's binding list, heads and parts
    // included; leftCtrl is the 17th entry, hence 16. The owning action comes back through the
    // second argument.
    EXPECT_EQ(asset->FindBinding(mask, bound), 16);
    EXPECT_EQ(bound, &Action("Shift Down"));
}

struct BadAsset {
    const char* json;
    // A piece that the error text must contain, mostly the path of the faulty field and the start
    // of the reason.
    const char* message;
};

class BadAssetTest : public ::testing::TestWithParam<BadAsset> {};

TEST_P(BadAssetTest, IsRefusedWithTheSourceAndField) {
    try {
        InputActionAsset::FromJson(GetParam().json, "cars.json");
        // Reached when the JSON was accepted. An exception of another type is not caught here and
        // fails the test through gtest.
        FAIL() << "accepted " << GetParam().json;
    } catch (const InputAssetError& error) {
        const std::string message = error.what();
        // rfind with position 0 can match at the very start only, so this tests that the message
        // begins with the source name given to FromJson.
        EXPECT_EQ(message.rfind("cars.json: ", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    }
}

// Indexes in the expected paths count from zero, so a second map is maps[1]. Names that differ in
// case alone, such as "P" and "p", collide. The deadzone case uses the delimiter j because its
// JSON contains a parenthesis followed by a quote, which would end a plain raw string early.
INSTANTIATE_TEST_SUITE_P(
    InputActionAsset, BadAssetTest,
    ::testing::Values(
        BadAsset{R"({"maps": [)", "not valid JSON"}, BadAsset{R"({"name": "x"})", "maps: is missing"},
        BadAsset{R"({"maps": {}})", "maps: must be an array"},
        BadAsset{R"({"maps": [{"actions": []}]})", "maps[0].name: is missing"},
        BadAsset{R"({"maps": [{"name": "P"}, {"name": "p"}]})", "maps[1].name: there is already"},
        BadAsset{R"({"maps": [{"name": "P", "actions": [{"name": "Gas", "type": "Trigger"}]}]})",
                 "maps[0].actions[0].type: unknown action type \"Trigger\""},
        BadAsset{R"({"maps": [{"name": "P", "actions": [{"name": "Gas"}, {"name": "gas"}]}]})",
                 "maps[0].actions[1]: the map \"P\" already has an action"},
        BadAsset{R"({"maps": [{"name": "P", "actions": [{"name": 3}]}]})",
                 "maps[0].actions[0].name: must be a string"},
        BadAsset{R"({"maps": [{"name": "P", "bindings": [{"path": "<Keyboard>/w", "action": "Gas"}]}]})",
                 "maps[0].bindings[0]: the map \"P\" has no action \"Gas\""},
        BadAsset{R"({"maps": [{"name": "P", "actions": [{"name": "Gas"}], "bindings": [
                   {"name": "positive", "path": "<Keyboard>/w", "action": "Gas", "isPartOfComposite": true}]}]})",
                 "maps[0].bindings[0]: the part \"positive\" does not follow a composite"},
        BadAsset{R"({"maps": [{"name": "P", "actions": [{"name": "Gas"}], "bindings": [
                   {"path": "3DVector", "action": "Gas", "isComposite": true}]}]})",
                 "unknown composite \"3DVector\""},
        BadAsset{R"({"maps": [{"name": "P", "actions": [{"name": "Gas"}], "bindings": [
                   {"path": "1DAxis", "action": "Gas", "isComposite": true},
                   {"name": "up", "path": "<Keyboard>/w", "action": "Gas", "isPartOfComposite": true}]}]})",
                 "maps[0].bindings[1]: \"up\" is not a part of the composite"},
        BadAsset{R"j({"maps": [{"name": "P", "actions": [{"name": "Gas"}], "bindings": [
                   {"path": "<Keyboard>/w", "action": "Gas", "processors": "deadzone(min=0.1)"}]}]})j",
                 "unknown processor \"deadzone\""},
        BadAsset{R"({"maps": [{"name": "P", "actions": [{"name": "Gas", "interactions": "hold"}]}]})",
                 "maps[0].actions[0]: interactions are not supported"},
        BadAsset{R"({"maps": [{"name": "P", "actions": [{"name": "Gas"}], "bindings": [
                   {"path": "<Keyboard>/w", "action": "Gas", "isComposite": "yes"}]}]})",
                 "maps[0].bindings[0].isComposite: must be true or false"},
        BadAsset{R"({"maps": [], "controlSchemes": [{"bindingGroup": "Keyboard"}]})",
                 "controlSchemes[0].name: is missing"}));
