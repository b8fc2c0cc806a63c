#include "game/ui/garage/PerformancePartsScreens.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIMessages.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/shell/ui/widgets/SpriteUIAddressableAtlas.h"
#include "game/ui/garage/AdvantagesUI.h"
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

GameObject* Child(const GameObject& root, const std::string& path) {
    engine::Transform* found = root.transform()->Find(path);
    if (found == nullptr) {
        engine::Debug::LogError("Parts inventory: no element \"" + path + "\" under " + root.name);
        return nullptr;
    }
    return found->gameObject();
}

template <class T> T* ChildComponent(const GameObject& root, const std::string& path) {
    GameObject* object = Child(root, path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

LayoutHelperManager* AddLayoutHelper(GameObject& object) {
    auto* helper = object.AddComponent<LayoutHelperManager>();
    helper->_rectTransform = object.GetComponent<engine::RectTransform>();
    if (auto* group = object.GetComponent<engine::LayoutGroup>()) {
        helper->layoutGroups.emplace_back(group);
    }
    return helper;
}

template <class Toggle> Toggle* AddMakerToggle(GameObject& object) {
    auto* maker = object.AddComponent<Toggle>();
    maker->toggle = object.GetComponent<engine::Toggle>();
    maker->countHide = Child(object, "Count");
    maker->countText = ChildComponent<engine::Text>(object, "Count/Label");
    if (engine::Transform* logo = object.transform()->Find("Logo")) {
        maker->logoImage = logo->gameObject()->GetComponent<engine::Image>();
    }
    // A maker's toggle names its maker; the every-maker one keeps its own text.
    if (engine::Transform* name = object.transform()->Find("Name");
        name != nullptr && !std::is_same_v<Toggle, PerformancePartManufacturerTypeFilterToggleBase>) {
        maker->nameText = name->gameObject()->GetComponent<engine::Text>();
    }
    maker->onMark = Child(object, "Selected");
    return maker;
}

} // namespace

PerformancePartManufacturerTypeFilterToggle*
PerformancePartsScreens::AddManufacturerToggle(GameObject& object) {
    return AddMakerToggle<PerformancePartManufacturerTypeFilterToggle>(object);
}

void PerformancePartsScreens::Register() {
    Managers::ScreenBuilders::Register(ViewName, BuildPerformancePartsView);
}

void PerformancePartsScreens::BuildPerformancePartsView(GameObject& view) {
    auto* manager = view.AddComponent<PerformancePartsViewManager>();
    if (GameObject* header = Child(view, "Header")) {
        manager->headerText = ChildComponent<engine::Text>(*header, "Name");
        if (GameObject* icon = Child(*header, "Icon")) {
            auto* picture = icon->AddComponent<SpriteUIAddressableAtlas>();
            picture->image = icon->GetComponent<engine::Image>();
            manager->upgradeBigIcon = picture;
        }
        if (GameObject* marks = Child(*header, "Advantages")) {
            auto* advantages = marks->AddComponent<AdvantagesUI>();
            const char* stats[] = {"TopSpeed", "Acceleration", "Handling", "Nitro"};
            for (std::size_t stat = 0; stat < std::size(stats); ++stat) {
                if (GameObject* mark = Child(*marks, stats[stat])) {
                    advantages->advantages[stat] = AddLayoutHelper(*mark);
                }
            }
            advantages->advantagesLayoutHelperManager = AddLayoutHelper(*marks);
            manager->advantagesUI = advantages;
        }
    }
    for (int type = 0; type < PerformancePartsViewManager::UpgradeTypeCount; ++type) {
        GameObject* tab = Child(view, "Types/Type" + std::to_string(type));
        if (tab == nullptr) {
            continue;
        }
        auto* filter = tab->AddComponent<PerformancePartUpgradeTypeFilterToggle>();
        filter->toggle = tab->GetComponent<engine::Toggle>();
        filter->hideCount = Child(*tab, "Count");
        filter->countText = ChildComponent<engine::Text>(*tab, "Count/Label");
        filter->onMark = Child(*tab, "Selected");
        manager->performancePartUpgradeTypeFilters[static_cast<std::size_t>(type)] = filter;
    }
    if (GameObject* makers = Child(view, "Makers/Viewport/Content")) {
        manager->manufacturerTogglesParent = makers->transform();
        manager->manufacturersToggleGroup = makers->GetComponent<engine::ToggleGroup>();
        manager->layoutHelperManagerManufacturerTypes = AddLayoutHelper(*makers);
        if (GameObject* all = Child(*makers, "All")) {
            manager->allManufacturersToggle =
                AddMakerToggle<PerformancePartManufacturerTypeFilterToggleBase>(*all);
        }
        if (GameObject* maker = Child(*makers, "Maker")) {
            manager->performancePartManufacturerTypeFilterTogglePrefab = AddManufacturerToggle(*maker);
        }
    }
    if (GameObject* parts = Child(view, "Parts")) {
        manager->performancePartsTransform = parts->transform();
        manager->layoutHelperManagerPerformanceParts = AddLayoutHelper(*parts);
        if (GameObject* entryObject = Child(*parts, "Entry")) {
            auto* entry = entryObject->AddComponent<PerformancePartInInventoryView>();
            entry->performancePartDetailUI.countText = ChildComponent<engine::Text>(*entryObject, "Count");
            if (GameObject* chipObject = Child(*entryObject, "Chip")) {
                auto* chip = chipObject->AddComponent<PerformancePartSlotUI>();
                chip->classText = ChildComponent<engine::Text>(*chipObject, "Class/Label");
                chip->classBG = ChildComponent<engine::Image>(*chipObject, "Class");
                chip->rarityText = ChildComponent<engine::Text>(*chipObject, "Rarity");
                chip->manufacturerText = ChildComponent<engine::Text>(*chipObject, "Maker");
                entry->performancePartSlotUI = chip;
            }
            manager->performancePartPrefab = entry;
        }
    }
    manager->noPartsInfo = Child(view, "None");
    if (GameObject* fitOn = Child(view, "FitOn")) {
        auto* button = fitOn->AddComponent<SelectPerformancePartButton>();
        button->button = fitOn->GetComponent<engine::Button>();
        button->carNameText = ChildComponent<engine::Text>(*fitOn, "CarName");
        button->backAction = [] {
            engine::UIMessages::Send(engine::ButtonMessage{BackButtonName, BackButtonCategory});
        };
        manager->selectPerformancePartButton = button;
    }
}

} // namespace Zentavo::UI
