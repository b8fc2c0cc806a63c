/*
 * Builds the customize view by adding components to a loaded layout and pointing them at its
 * children by path. Register ties BuildCustomizeView to the view's name; the build makes two
 * toggle templates and then wires one sub view per entry of Tabs, and the cart last. The paths and
 * the order of Tabs have to match the layout. The managers get weak references, so the objects in
 * the view's tree have to stay alive for them to work.
 */
#include "game/ui/garage/customization/CustomizationScreens.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UILayout.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/ui/garage/customization/BodyColorCustomizationSubViewManager.h"
#include "game/ui/garage/customization/CustomizationCartItemController.h"
#include "game/ui/garage/customization/CustomizationCartManager.h"
#include "game/ui/garage/customization/CustomizationItemAddressableImageUI.h"
#include "game/ui/garage/customization/CustomizationItemColorUI.h"
#include "game/ui/garage/customization/CustomizationSnapshotManager.h"
#include "game/ui/garage/customization/CustomizationTabButton.h"
#include "game/ui/garage/customization/CustomizationToggle.h"
#include "game/ui/garage/customization/CustomizeViewManager.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/shell/ui/widgets/SpriteUIAddressableAtlas.h"
#include "game/ui/garage/spend/PriceUI.h"
#include "game/ui/garage/store/ScreenWiring.h"

#include <array>
#include <utility>

namespace Zentavo::UI {

namespace {

using Common::CustomizationType;

// The tabs in the order the layout shows them; neon has no way onto the car, so no tab.
constexpr std::array<std::pair<CustomizationType, const char*>, 8> Tabs{{
    {CustomizationType::BodyColor, "BodyColor"},
    {CustomizationType::Rim, "Rim"},
    {CustomizationType::RimColor, "RimColor"},
    {CustomizationType::Caliper, "Caliper"},
    {CustomizationType::Window, "Window"},
    {CustomizationType::Spoiler, "Spoiler"},
    {CustomizationType::Decal, "Decal"},
    {CustomizationType::Camber, "Camber"},
}};

// Instantiates a layout under the view's Templates object, to be used as a prototype for spawned
// copies. Returns null after logging when the holder or the layout is absent, and the callers pass
// that null on.
engine::GameObject* Template(engine::GameObject& view, const char* layoutName) {
    engine::GameObject* holder = ScreenWiring::Find(view, "Templates");
    std::string error;
    const auto layout = engine::UILayout::Load(layoutName, &error);
    if (holder == nullptr || !layout) {
        engine::Debug::LogError("Customize view: " + error);
        return nullptr;
    }
    return layout->Instantiate(holder->transform(), false);
}

// Paints show their colour; wheels, spoilers, decals and cambers their picture.
bool ShowsPicture(CustomizationType type) {
    return type == CustomizationType::Rim || type == CustomizationType::Spoiler ||
           type == CustomizationType::Decal || type == CustomizationType::Camber;
}

// Makes a toggle prototype from the one shared layout; the flag decides which picture component
// goes on it. CustomizationToggle sees both through CustomizationItemUIBase, so it needs no
// knowledge of the kind.
engine::GameObject* BuildToggleTemplate(engine::GameObject& view, bool picture) {
    engine::GameObject* item = Template(view, CustomizationScreens::ToggleLayout);
    if (item == nullptr) {
        return nullptr;
    }
    auto* entry = item->AddComponent<CustomizationToggle>();
    entry->toggle = engine::WeakRef<engine::Toggle>(item->GetComponent<engine::Toggle>());
    entry->lockImage = engine::WeakRef<engine::GameObject>(ScreenWiring::Find(*item, "Lock"));
    entry->selectedMark = engine::WeakRef<engine::GameObject>(ScreenWiring::Find(*item, "Selected"));
    // The price component sits on the same object as the text it writes to, hence the same path
    // twice.
    if (auto* price = ScreenWiring::Add<PriceUI>(*item, "Price")) {
        price->priceText = ScreenWiring::Ref<engine::Text>(*item, "Price");
        entry->priceUI = engine::WeakRef<PriceUI>(price);
    }
    if (picture) {
        // The layout carries the finish overlays for paints. CustomizationItemColorUI switches
        // them itself, but the addressable picture does not touch them, so they are turned off
        // here once for all copies.
        for (const char* gloss : {"Picture/Lens", "Picture/Matte"}) {
            if (engine::GameObject* part = ScreenWiring::Find(*item, gloss)) {
                part->SetActive(false);
            }
        }
        if (auto* image = ScreenWiring::Add<CustomizationItemAddressableImageUI>(*item, "Picture")) {
            // Needs no null check: the Add just before it succeeded on the same path.
            auto* atlas = ScreenWiring::Add<SpriteUIAddressableAtlas>(*item, "Picture");
            atlas->image = ScreenWiring::Ref<engine::Image>(*item, "Picture");
            image->spriteUIAddressableAtlas = engine::WeakRef<SpriteUIAddressableAtlas>(atlas);
            image->nameText = ScreenWiring::Ref<engine::Text>(*item, "Picture/Name");
            entry->customizationItemUIBase = engine::WeakRef<CustomizationItemUIBase>(image);
        }
    } else if (auto* colour = ScreenWiring::Add<CustomizationItemColorUI>(*item, "Picture")) {
        colour->colorImage = ScreenWiring::Ref<engine::Image>(*item, "Picture");
        colour->lensImage = ScreenWiring::Ref<engine::Image>(*item, "Picture/Lens");
        colour->matteGrad = ScreenWiring::Ref<engine::Image>(*item, "Picture/Matte");
        colour->nameText = ScreenWiring::Ref<engine::Text>(*item, "Picture/Name");
        entry->customizationItemUIBase = engine::WeakRef<CustomizationItemUIBase>(colour);
    }
    // Both prototypes come from the same layout, so the name is what tells them apart in the
    // object tree.
    item->name = picture ? "PictureToggle" : "ColourToggle";
    return item;
}

// Sets up references and nothing else; the delete button is subscribed in
// CustomizationCartItemController::Init, on each spawned line.
engine::GameObject* BuildCartLineTemplate(engine::GameObject& view) {
    engine::GameObject* line = Template(view, CustomizationScreens::CartItemLayout);
    if (line == nullptr) {
        return nullptr;
    }
    auto* controller = line->AddComponent<CustomizationCartItemController>();
    if (auto* price = ScreenWiring::Add<PriceUI>(*line, "Price")) {
        price->priceText = ScreenWiring::Ref<engine::Text>(*line, "Price");
        controller->priceUI = engine::WeakRef<PriceUI>(price);
    }
    controller->groupIconImage = ScreenWiring::Ref<engine::Image>(*line, "Icon");
    controller->groupNameText = ScreenWiring::Ref<engine::Text>(*line, "Name");
    controller->deleteButton = ScreenWiring::Ref<engine::Button>(*line, "Delete");
    return line;
}

// Sets what all tabs have in common. The toggle group sits on the tab's own object at path, while
// the toggles and the layout helper go to its Content child.
void WireSubView(CustomizationSubViewManager& sub, engine::GameObject& view, const std::string& path,
                 CustomizationType type, engine::GameObject* toggleTemplate, CustomizationTabButton* tab) {
    sub.customizationType = type;
    sub.tabButton = engine::WeakRef<CustomizationTabButton>(tab);
    sub.customizationToggle = engine::WeakRef<engine::GameObject>(toggleTemplate);
    sub.toggleGroup = ScreenWiring::Ref<engine::ToggleGroup>(view, path);
    sub.toggleParentTransform = ScreenWiring::TransformAt(view, path + "/Content");
    sub.layoutHelperManager =
        engine::WeakRef<LayoutHelperManager>(ScreenWiring::AddLayoutHelper(view, path + "/Content"));
}

} // namespace

// Has to run before the view is first requested by name.
void CustomizationScreens::Register() {
    Managers::ScreenBuilders::Register(ViewName, BuildCustomizeView);
}

void CustomizationScreens::BuildCustomizeView(engine::GameObject& view) {
    auto* manager = view.AddComponent<CustomizeViewManager>();
    manager->mainMenuVariables_SO =
        engine::Resources::Load<Common::MainMenuVariables_SO>("MainMenuVariables_SO");
    manager->carInfoUI.carNameText = ScreenWiring::Ref<engine::Text>(view, "CarInfo/Name");
    manager->carInfoUI.carBrandText = ScreenWiring::Ref<engine::Text>(view, "CarInfo/Brand");
    manager->eventItemSelectedInfo =
        engine::WeakRef<engine::GameObject>(ScreenWiring::Find(view, "EventItemInfo"));
    manager->categoryButtonsLayoutHelperManager =
        engine::WeakRef<LayoutHelperManager>(ScreenWiring::AddLayoutHelper(view, "Tabs"));
    manager->customizationSnapshotManager =
        engine::WeakRef<CustomizationSnapshotManager>(view.AddComponent<CustomizationSnapshotManager>());

    // Two prototypes serve all eight tabs. They are made before the loop because each sub view is
    // handed one of them; if a layout failed to load, the sub view gets an empty reference.
    engine::GameObject* colourTemplate = BuildToggleTemplate(view, false);
    engine::GameObject* pictureTemplate = BuildToggleTemplate(view, true);
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        const auto& [type, name] = Tabs[i];
        const std::string path = std::string("Items/") + name;
        // The index picks the tab button and the name picks the item area: entry 2 is RimColor, so
        // it uses Tabs/Tab2 and Items/RimColor. Reordering Tabs without the layout would pair
        // buttons with the wrong items.
        const std::string tabPath = "Tabs/Tab" + std::to_string(i);
        // Pushed before the check for the item area, so tabButtons keeps the same indices as Tabs
        // even when an area is absent.
        manager->tabButtons.push_back(ScreenWiring::Ref<engine::Button>(view, tabPath));
        auto* tab = ScreenWiring::Add<CustomizationTabButton>(view, tabPath);
        engine::GameObject* toggleTemplate = ShowsPicture(type) ? pictureTemplate : colourTemplate;
        engine::GameObject* part = ScreenWiring::Find(view, path);
        if (part == nullptr) {
            continue;
        }
        // Body paint is the one tab shown in groups, so it gets the grouped manager with its
        // holders and delimiters; the others use the plain one.
        if (type == CustomizationType::BodyColor) {
            auto* paints = part->AddComponent<BodyColorCustomizationSubViewManager>();
            WireSubView(*paints, view, path, type, toggleTemplate, tab);
            // GetGroupEnum's value indexes this list, so the names must stand in the order of the
            // ColorMaterialType values; swapping two would put paints under the wrong group.
            for (const char* group : {"Metallic", "Gradient", "Matte"}) {
                const std::string holder = path + "/Content/" + group;
                paints->holders.push_back(
                    {ScreenWiring::TransformAt(view, holder),
                     engine::WeakRef<LayoutHelperManager>(ScreenWiring::AddLayoutHelper(view, holder))});
            }
            // Three holders have two gaps: Delimiter0 stands between Metallic and Gradient,
            // Delimiter1 between Gradient and Matte.
            for (const char* delimiter : {"Delimiter0", "Delimiter1"}) {
                paints->delimiters.push_back(engine::WeakRef<engine::GameObject>(
                    ScreenWiring::Find(view, path + "/Content/" + delimiter)));
            }
        } else {
            WireSubView(*part->AddComponent<CustomizationSubViewManager>(), view, path, type, toggleTemplate,
                        tab);
        }
    }

    // Without a Cart object the view is built all the same, and the manager's cart reference stays
    // empty.
    if (auto* cart = ScreenWiring::Add<CustomizationCartManager>(view, "Cart")) {
        // If this template could not be built the reference is empty, and the cart then adds no
        // lines.
        cart->cartItemToInstantiate = engine::WeakRef<engine::GameObject>(BuildCartLineTemplate(view));
        cart->cartItemParentTransform = ScreenWiring::TransformAt(view, "Cart/Panel/Lines");
        cart->layoutHelperManager =
            engine::WeakRef<LayoutHelperManager>(ScreenWiring::AddLayoutHelper(view, "Cart/Panel/Lines"));
        if (auto* cash = ScreenWiring::Add<PriceUI>(view, "Cart/Panel/Totals/Cash")) {
            cash->priceText = ScreenWiring::Ref<engine::Text>(view, "Cart/Panel/Totals/Cash");
            cart->cashPriceUI = engine::WeakRef<PriceUI>(cash);
        }
        if (auto* gold = ScreenWiring::Add<PriceUI>(view, "Cart/Panel/Totals/Gold")) {
            gold->priceText = ScreenWiring::Ref<engine::Text>(view, "Cart/Panel/Totals/Gold");
            cart->goldPriceUI = engine::WeakRef<PriceUI>(gold);
        }
        // A plain text and not a PriceUI, because the cart writes several currencies into it as
        // one string.
        cart->otherPricesText = ScreenWiring::Ref<engine::Text>(view, "Cart/Panel/Totals/Other");
        cart->purchaseButton =
            engine::WeakRef<engine::GameObject>(ScreenWiring::Find(view, "Cart/Panel/Buy"));
        // The panel is a child of the object that holds the cart manager. Were it that object
        // itself, hiding an empty cart would disable the manager too, and it would stop hearing
        // about tried-on items.
        cart->canvas = engine::WeakRef<engine::GameObject>(ScreenWiring::Find(view, "Cart/Panel"));
        manager->customizationCartManager = engine::WeakRef<CustomizationCartManager>(cart);
    }
}

} // namespace Zentavo::UI
