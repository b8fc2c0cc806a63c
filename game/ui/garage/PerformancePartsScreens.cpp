/*
 * Wires the parts inventory view: Register hands over the builder under the view's name, and the
 * builder adds components to the layout's objects and stores references to them in the view
 * manager. Objects are found by name and path, so renaming one in the layout means changing it
 * here too. The header, type filters, maker toggles, part entry and fit button are wired in turn,
 * each under its own test, so a block that is not found leaves its fields unset while the others
 * are still wired.
 */
#include "game/ui/garage/PerformancePartsScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIMessages.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/shell/ui/widgets/SpriteUIAddressableAtlas.h"
#include "game/ui/garage/AdvantagesUI.h"
#include "game/ui/garage/GarageScreenParts.h"
#include "game/ui/garage/PerformancePartInInventoryView.h"
#include "game/ui/garage/PerformancePartManufacturerTypeFilterToggle.h"
#include "game/ui/garage/PerformancePartUpgradeTypeFilterToggle.h"
#include "game/ui/garage/PerformancePartsViewManager.h"
#include "game/ui/garage/SelectPerformancePartButton.h"

#include <string>
#include <type_traits>

namespace Zentavo::UI {

namespace {

using engine::GameObject;

const GarageScreenParts Layout{"Parts inventory"};

// Serves both the maker toggles and the every-maker one. The test on the type is a plain if, so
// its body is compiled for both, and each type must have all the fields named here, nameText
// included.
template <class Toggle> Toggle* AddMakerToggle(GameObject& object) {
    auto* maker = object.AddComponent<Toggle>();
    maker->toggle = object.GetComponent<engine::Toggle>();
    maker->countHide = Layout.Child(object, "Count");
    maker->countText = Layout.ChildComponent<engine::Text>(object, "Count/Label");
    // Looked up with Find and tested, so a toggle may go without a logo.
    if (engine::Transform* logo = object.transform()->Find("Logo")) {
        maker->logoImage = logo->gameObject()->GetComponent<engine::Image>();
    }
    // A maker's toggle names its maker; the every-maker one keeps its own text.
    if (engine::Transform* name = object.transform()->Find("Name");
        name != nullptr && !std::is_same_v<Toggle, PerformancePartManufacturerTypeFilterToggleBase>) {
        maker->nameText = name->gameObject()->GetComponent<engine::Text>();
    }
    maker->onMark = Layout.Child(object, "Selected");
    return maker;
}

} // namespace

PerformancePartManufacturerTypeFilterToggle*
PerformancePartsScreens::AddManufacturerToggle(GameObject& object) {
    // Gives callers elsewhere the maker wiring, as the template itself can be used only in this
    // file.
    return AddMakerToggle<PerformancePartManufacturerTypeFilterToggle>(object);
}

void PerformancePartsScreens::Register() {
    // The builder is passed as a function; the wiring is done when it is called with a view, not
    // here.
    Managers::ScreenBuilders::Register(ViewName, BuildPerformancePartsView);
}

void PerformancePartsScreens::BuildPerformancePartsView(GameObject& view) {
    auto* manager = view.AddComponent<PerformancePartsViewManager>();
    if (GameObject* header = Layout.Child(view, "Header")) {
        manager->headerText = Layout.ChildComponent<engine::Text>(*header, "Name");
        if (GameObject* icon = Layout.Child(*header, "Icon")) {
            // The new component gets the Image already on the icon, and the manager holds the
            // component rather than the Image.
            auto* picture = icon->AddComponent<SpriteUIAddressableAtlas>();
            picture->image = icon->GetComponent<engine::Image>();
            manager->upgradeBigIcon = picture;
        }
        if (GameObject* marks = Layout.Child(*header, "Advantages")) {
            auto* advantages = marks->AddComponent<AdvantagesUI>();
            // The order sets the index in advantages: TopSpeed is 0 and Nitro is 3. Reordering the
            // names would put a stat's mark under another index.
            const char* stats[] = {"TopSpeed", "Acceleration", "Handling", "Nitro"};
            for (std::size_t stat = 0; stat < std::size(stats); ++stat) {
                if (GameObject* mark = Layout.Child(*marks, stats[stat])) {
                    advantages->advantages[stat] = GarageScreenParts::AddLayoutHelper(*mark);
                }
            }
            advantages->advantagesLayoutHelperManager = GarageScreenParts::AddLayoutHelper(*marks);
            manager->advantagesUI = advantages;
        }
    }
    for (int type = 0; type < PerformancePartsViewManager::UpgradeTypeCount; ++type) {
        // The number in the object's name is also the index in the filter list, so Types/Type2
        // fills entry 2.
        GameObject* tab = Layout.Child(view, "Types/Type" + std::to_string(type));
        if (tab == nullptr) {
            // A missing tab leaves its own entry unset, and the later tabs keep their numbers.
            continue;
        }
        auto* filter = tab->AddComponent<PerformancePartUpgradeTypeFilterToggle>();
        filter->toggle = tab->GetComponent<engine::Toggle>();
        filter->hideCount = Layout.Child(*tab, "Count");
        filter->countText = Layout.ChildComponent<engine::Text>(*tab, "Count/Label");
        filter->onMark = Layout.Child(*tab, "Selected");
        manager->performancePartUpgradeTypeFilters[static_cast<std::size_t>(type)] = filter;
    }
    if (GameObject* makers = Layout.Child(view, "Makers/Viewport/Content")) {
        manager->manufacturerTogglesParent = makers->transform();
        manager->manufacturersToggleGroup = makers->GetComponent<engine::ToggleGroup>();
        manager->layoutHelperManagerManufacturerTypes = GarageScreenParts::AddLayoutHelper(*makers);
        if (GameObject* all = Layout.Child(*makers, "All")) {
            manager->allManufacturersToggle =
                AddMakerToggle<PerformancePartManufacturerTypeFilterToggleBase>(*all);
        }
        if (GameObject* maker = Layout.Child(*makers, "Maker")) {
            // A single Maker object is wired here and kept as the prefab, so what is set on it is
            // the starting point for toggles made from it.
            manager->performancePartManufacturerTypeFilterTogglePrefab = AddManufacturerToggle(*maker);
        }
    }
    if (GameObject* parts = Layout.Child(view, "Parts")) {
        manager->performancePartsTransform = parts->transform();
        manager->layoutHelperManagerPerformanceParts = GarageScreenParts::AddLayoutHelper(*parts);
        if (GameObject* entryObject = Layout.Child(*parts, "Entry")) {
            auto* entry = entryObject->AddComponent<PerformancePartInInventoryView>();
            // The detail part is a plain struct inside the entry, not a component, so its text is
            // set through the entry.
            entry->performancePartDetailUI.countText =
                Layout.ChildComponent<engine::Text>(*entryObject, "Count");
            if (GameObject* chipObject = Layout.Child(*entryObject, "Chip")) {
                // The rarity image, maker icon and fitting effect are not set on this chip.
                // PerformancePartSlotUI tests each of those references before use, so the chip
                // shows just its texts and class colour.
                auto* chip = chipObject->AddComponent<PerformancePartSlotUI>();
                chip->classText = Layout.ChildComponent<engine::Text>(*chipObject, "Class/Label");
                chip->classBG = Layout.ChildComponent<engine::Image>(*chipObject, "Class");
                chip->rarityText = Layout.ChildComponent<engine::Text>(*chipObject, "Rarity");
                chip->manufacturerText = Layout.ChildComponent<engine::Text>(*chipObject, "Maker");
                entry->performancePartSlotUI = chip;
            }
            manager->performancePartPrefab = entry;
        }
    }
    manager->noPartsInfo = Layout.Child(view, "None");
    if (GameObject* fitOn = Layout.Child(view, "FitOn")) {
        auto* button = fitOn->AddComponent<SelectPerformancePartButton>();
        button->button = fitOn->GetComponent<engine::Button>();
        button->carNameText = Layout.ChildComponent<engine::Text>(*fitOn, "CarName");
        // Captures nothing, so it does not depend on how long the view lives. It sends the back
        // button's message instead of closing the view itself.
        button->backAction = [] {
            engine::UIMessages::Send(engine::ButtonMessage{BackButtonName, BackButtonCategory});
        };
        manager->selectPerformancePartButton = button;
    }
}

} // namespace Zentavo::UI
