/*
 * Turns a scene's navigation graph into a canvas of views and adds the managers that navigate
 * between them. Registration ties each menu scene's name to a callback that makes the screens,
 * then the drivers, then the tutorial manager. A view comes from its layout file or falls back to
 * a placeholder, and views and managers are filled while asleep so that they wake with their
 * fields set. The popup templates use the same label and button helpers as the placeholders. The
 * persistent UI object is built separately and becomes the layer that popups are placed on.
 */
#include "game/shell/scenes/ShellSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "engine/math/Color.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/NamedButton.h"
#include "engine/ui/NavigationGraphController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIView.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/shell/scenes/SceneDrivers.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/ui/GeneralUIViewManager.h"
#include "game/shell/ui/InfoPopUp.h"
#include "game/shell/ui/LoadingPopup.h"
#include "game/shell/ui/LoadingUIViewManager.h"
#include "game/shell/ui/PopUpBase.h"
#include "game/shell/ui/PopUpManager.h"
#include "game/shell/ui/SceneStateController.h"
#include "game/shell/ui/SceneStateManager.h"
#include "game/shell/ui/ViewManagerBase.h"
#include "game/tutorial/TutorialManager.h"

#include <array>
#include <string_view>

namespace Zentavo::Managers {

namespace {

using engine::GameObject;

constexpr std::array<std::string_view, 6> ShellScenes{"FirstScene", "Main_Menu",         "Map_3D",
                                                      "Store",      "StoreCarListScene", "CarUnlockScene"};
constexpr float ButtonWidth = 360.0f;
constexpr float ButtonHeight = 72.0f;
constexpr float ButtonGap = 16.0f;
// The house colours of a primary action: amber with near-black text.
constexpr engine::Color PrimaryActionColour{1.0f, 0.702f, 0.0f};
constexpr engine::Color PrimaryActionTextColour{0.067f, 0.067f, 0.067f};

// With stretch the size argument is ignored: anchors at the parent's corners and a zero sizeDelta
// make the rect as large as its parent. Otherwise the anchors keep their defaults and size is used
// as given.
engine::RectTransform* AddRect(GameObject& object, engine::Vector2 size, bool stretch) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    if (stretch) {
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
    } else {
        rect->sizeDelta = size;
    }
    return rect;
}

// The canvas takes the screen size at the moment it is built; nothing here updates it if the
// screen changes later.
GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* root = GameObject::Create(name);
    const engine::RenderBackend& backend = engine::Graphics::backend();
    auto* rect = AddRect(
        *root, {static_cast<float>(backend.screenWidth()), static_cast<float>(backend.screenHeight())},
        false);
    // Half the size puts the centre of the rect mid-screen: a 1920 x 1080 screen gives (960, 540).
    rect->SetAnchoredPosition({rect->sizeDelta.x * 0.5f, rect->sizeDelta.y * 0.5f});
    root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return root;
}

engine::Text* AddLabel(GameObject& parent, const std::string& name, const std::string& text, float y) {
    GameObject* object = GameObject::Create(name, parent.transform());
    AddRect(*object, {ButtonWidth * 2.0f, ButtonHeight}, false)->SetAnchoredPosition({0.0f, y});
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->alignment = engine::Text::Alignment::Center;
    // The label is 720 wide and lies over a button of 360, so as a raycast target it could take
    // presses meant for the button or for what is beside it.
    label->raycastTarget = false;
    return label;
}

engine::Button* AddButton(GameObject& parent, const engine::NavigationGraph::ButtonRef& ref, int index) {
    GameObject* object = GameObject::Create(ref.name, parent.transform());
    // Buttons stack downwards by height plus gap, 88 units a step: index 0 sits at y 0, index 1 at
    // -88, index 2 at -176.
    const float y = -static_cast<float>(index) * (ButtonHeight + ButtonGap);
    AddRect(*object, {ButtonWidth, ButtonHeight}, false)->SetAnchoredPosition({0.0f, y});
    object->AddComponent<engine::Image>()->color = PrimaryActionColour;
    auto* button = object->AddComponent<engine::Button>();
    auto* named = object->AddComponent<engine::NamedButton>();
    // Name and category are copied from the graph's own reference, so a press can be matched to
    // the transition that listens for it.
    named->buttonName = ref.name;
    named->buttonCategory = ref.category;
    AddLabel(*object, "Label", ref.name, 0.0f)->color = PrimaryActionTextColour;
    return button;
}

// A view of the graph without a screen yet: a title and a button per button its node's
// transitions listen for.
GameObject* BuildPlaceholderView(GameObject& canvas, const engine::NavigationGraph::ViewRef& ref,
                                 const engine::NavigationGraph::Node& node) {
    GameObject* object = GameObject::Create(ref.name, canvas.transform());
    // Asleep until BuildView has added the view manager and the UIView.
    object->SetActive(false);
    AddRect(*object, {}, true);
    AddLabel(*object, "Title", ref.name, 200.0f);
    int index = 0;
    for (const auto& transition : node.transitions) {
        // Transitions that no button triggers are skipped, and index moves on only for a button
        // made, so the column has no holes.
        if (transition.button) {
            AddButton(*object, *transition.button, index++);
        }
    }
    return object;
}

// Returns null after logging when the layout cannot be loaded; BuildView then makes the
// placeholder instead, so a broken layout still leaves a view with its ways out.
GameObject* BuildLayoutView(GameObject& canvas, const engine::NavigationGraph::ViewRef& ref) {
    std::string error;
    const auto layout = engine::UILayout::Load(ref.name, &error);
    if (!layout) {
        engine::Debug::LogError("Screen layout: " + error);
        return nullptr;
    }
    GameObject* object = layout->Instantiate(canvas.transform(), true);
    // The view is named after the graph's reference, whatever the layout calls its root.
    object->name = ref.name;
    return object;
}

void BuildView(GameObject& canvas, const engine::NavigationGraph::ViewRef& ref,
               const engine::NavigationGraph::Node& node, bool loadingView) {
    // Several nodes may list the same view. One that already exists under this name and category
    // is kept, so a placeholder shows the buttons of the node that built it first.
    if (engine::UIView::Find(ref.name, ref.category) != nullptr) {
        return;
    }
    GameObject* object = engine::UILayout::Exists(ref.name) ? BuildLayoutView(canvas, ref) : nullptr;
    if (object == nullptr) {
        object = BuildPlaceholderView(canvas, ref, node);
    }
    // The loading manager and the registered builder exclude each other. The builder also runs on
    // a placeholder, so it cannot count on a layout's children being there.
    if (loadingView) {
        object->AddComponent<UI::LoadingUIViewManager>();
    } else if (const auto* builder = ScreenBuilders::Find(ref.name)) {
        (*builder)(*object);
    }
    // Covers views that have no builder as well as builders that added no manager of their own, so
    // each view built here ends up with one.
    if (object->GetComponent<UI::ViewManagerBase>() == nullptr) {
        object->AddComponent<UI::PlaceholderViewManager>();
    }
    // Added last and named before the view is activated, so it wakes under its final name and
    // category, by which views are looked up.
    auto* view = object->AddComponent<engine::UIView>();
    view->viewName = ref.name;
    view->viewCategory = ref.category;
    object->SetActive(true);
}

void BuildLoadingPopup(GameObject& root) {
    AddRect(root, {}, true);
    root.AddComponent<engine::Image>();
    root.AddComponent<UI::LoadingPopup>();
    // The popup component is not added here and the pointer is used unchecked: adding LoadingPopup
    // has to bring a UIPopup with it. The same holds for InfoPopUp below.
    auto* popup = root.GetComponent<engine::UIPopup>();
    popup->labels.emplace_back(AddLabel(root, "Title", "Loading", 0.0f));
}

void BuildInfoPopup(GameObject& root) {
    AddRect(root, {ButtonWidth * 2.0f, ButtonHeight * 4.0f}, false);
    root.AddComponent<engine::Image>();
    root.AddComponent<UI::InfoPopUp>();
    auto* popup = root.GetComponent<engine::UIPopup>();
    // The message sits at y 72, above the centre of the 720 x 288 box. Button index 1 puts OK at
    // -88, below it; index 0 would put it in the middle.
    popup->labels.emplace_back(AddLabel(root, "Message", "", ButtonHeight));
    popup->buttons.emplace_back(AddButton(root, {"OK", "InfoPopUp"}, 1));
}

} // namespace

void ShellSceneBuilder::Register() {
    for (const std::string_view scene : ShellScenes) {
        const std::string name(scene);
        // A scene name that is already registered keeps its builder. The popup templates below
        // have no such check and are registered on each call.
        if (!engine::SceneManager::IsSceneRegistered(name)) {
            // The callback holds its own copy of the name, since the loop's string is gone by the
            // time the scene is built.
            engine::SceneManager::RegisterScene(name, [name] { Build(name); });
        }
    }
    // Both loading popup names share one builder, so the two look the same.
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::LoadingPopUp), BuildLoadingPopup);
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::LoadingPopUpForFirstScene),
                                      BuildLoadingPopup);
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::InfoPopUp), BuildInfoPopup);
}

void ShellSceneBuilder::Build(const std::string& sceneName) {
    BuildScreens(sceneName);
    SceneDrivers::Build(sceneName);
    // The tutorials run across the scenes: one manager, made with the first scene.
    UI::Tutorial::TutorialManager::EnsureExists();
}

void ShellSceneBuilder::BuildScreens(const std::string& sceneName) {
    std::string error;
    auto graph = engine::NavigationGraph::LoadForScene(sceneName, &error);
    if (!graph) {
        engine::Debug::LogError("Navigation graph: " + error);
        // An empty graph stands in for one that failed to load: the scene still gets its canvas,
        // managers and navigation, but no views.
        graph = engine::NavigationGraph{};
        graph->sceneName = sceneName;
    }
    GameObject* managers = GameObject::Create("-UI MANAGERS -");
    // The managers sleep until the views exist and the graph is set, so navigation does not start
    // on a half-built scene.
    managers->SetActive(false);
    managers->AddComponent<UI::GeneralUIViewManager>();
    GameObject* canvas = MakeCanvas("Canvas", 0);
    for (const auto& node : graph->nodes) {
        for (const auto& view : node.views) {
            // In the first scene a view without a registered builder is treated as a loading view.
            // In other scenes this is false and such a view gets the placeholder manager.
            BuildView(*canvas, view, node,
                      sceneName == "FirstScene" && ScreenBuilders::Find(view.name) == nullptr);
        }
    }
    auto* controller = managers->AddComponent<engine::NavigationGraphController>();
    // The graph is moved out here, so it must not be read after this line; the loop over its nodes
    // has to come first.
    controller->graph = std::move(*graph);
    auto* navigation = managers->AddComponent<UI::SceneStateController>();
    navigation->graphController = engine::WeakRef<engine::NavigationGraphController>(controller);
    managers->SetActive(true);
}

void ShellSceneBuilder::BuildUIFramework(GameObject& root) {
    const engine::RenderBackend& backend = engine::Graphics::backend();
    auto* rect = AddRect(
        root, {static_cast<float>(backend.screenWidth()), static_cast<float>(backend.screenHeight())}, false);
    rect->SetAnchoredPosition({rect->sizeDelta.x * 0.5f, rect->sizeDelta.y * 0.5f});
    // Order 100 against 0 for the scene canvas keeps popups drawn above the screens.
    root.AddComponent<engine::Canvas>()->sortingOrder = PopupSortingOrder;
    root.AddComponent<UI::PopUpManager>();
    root.AddComponent<UI::SceneStateManager>();
    engine::UIPopup::SetPopupLayer(root.transform());
}

} // namespace Zentavo::Managers
