/*
 * Keeps the garage's parts list in step with two choices, an upgrade type and a maker. FirstInit
 * counts the owned parts, connects the filters and makes the maker toggles; a filter's callback
 * then lands in SetCarUpgradeType or SetManufacturer, which store the choice and call FillList.
 * FillList rebuilds the list from the catalogue with views taken from ElementPool. While
 * OnEnableInit runs, onEnablesCalled holds FillList back, so choices announced meanwhile don't
 * rebuild the list one by one and a single fill follows near the end. OnDisableInit gives the
 * views back and releases the icon.
 */
#include "game/ui/garage/PerformancePartsViewManager.h"

#include "engine/assets/address/AssetReference.h"
#include "engine/core/GameObject.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllPerformanceParts_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/parts/PerformancePartListHelper.h"
#include "game/foundation/constants/UpgradeUIElementsConstantsHolder_SO.h"
#include "game/shell/ui/ElementBaseInstantiationHelper.h"
#include "game/shell/ui/ElementPool.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/shell/ui/widgets/SpriteUIAddressableAtlas.h"
#include "game/ui/garage/AdvantagesUI.h"
#include "game/ui/garage/PerformancePartInInventoryView.h"
#include "game/ui/garage/PerformancePartManufacturerTypeFilterToggle.h"
#include "game/ui/garage/PerformancePartUpgradeTypeFilterToggle.h"
#include "game/ui/garage/SelectPerformancePartButton.h"

#include <algorithm>
#include <string>

namespace Zentavo::UI {

namespace {

using Parts = CarSystem::PerformancePartListHelper;

// Turns the enum value into an array index without checking it. PartsCount and CountParts compare
// the result with the array size; a negative value would become a huge std::size_t and fail that
// same test.
std::size_t Index(Common::CarUpgradeType type) {
    return static_cast<std::size_t>(type);
}

template <class T> void EnableIfAlive(const engine::WeakRef<T>& element) {
    if (T* alive = element.get()) {
        alive->OnEnableInit();
    }
}

// Passes over an element that is gone or not enabled, so OnDisableInit reaches only those whose
// enabling is still in effect.
template <class T> void DisableIfEnabled(const engine::WeakRef<T>& element) {
    if (T* alive = element.get(); alive != nullptr && alive->Enabled()) {
        alive->OnDisableInit();
    }
}

} // namespace

int PerformancePartsViewManager::PartsCount(Common::CarUpgradeType type) const {
    return Index(type) < perfPartsUpgradeTypeCount.size() ? perfPartsUpgradeTypeCount[Index(type)] : 0;
}

int PerformancePartsViewManager::PartsCount(Common::CarUpgradeType type,
                                            CarSystem::CarManufacturer manufacturer) const {
    if (Index(type) >= perfPartsCount.size()) {
        return 0;
    }
    const auto& row = perfPartsCount[Index(type)];
    // A maker with no owned part of this type has no entry in the row. With {A: 2} in it, asking
    // for B gives 0, and find, unlike operator[], adds nothing to the map.
    const auto found = row.find(manufacturer);
    return found != row.end() ? found->second : 0;
}

void PerformancePartsViewManager::FirstInit() {
    ViewManagerBase::FirstInit();
    // The counts come first: each type filter is given its number in Init below, and
    // SetDefaultToggles picks the starting type from them.
    CountParts();
    // The callbacks hold a weak reference instead of a plain this, so a filter that outlives the
    // manager finds null and does nothing.
    const engine::WeakRef<PerformancePartsViewManager> self(this);
    for (std::size_t i = 0; i < performancePartUpgradeTypeFilters.size(); ++i) {
        if (PerformancePartUpgradeTypeFilterToggle* filter = performancePartUpgradeTypeFilters[i].get()) {
            // The array position becomes the filter's type, so a filter placed in the wrong slot
            // would show and choose another type's parts.
            filter->carUpgradeType = static_cast<Common::CarUpgradeType>(i);
            filter->Init(
                [self](Common::CarUpgradeType type) {
                    if (PerformancePartsViewManager* alive = self.get()) {
                        alive->SetCarUpgradeType(type);
                    }
                },
                perfPartsUpgradeTypeCount[i]);
        }
    }
    if (PerformancePartManufacturerTypeFilterToggleBase* all = allManufacturersToggle.get()) {
        all->Init([self](CarSystem::CarManufacturer manufacturer, bool every) {
            if (PerformancePartsViewManager* alive = self.get()) {
                alive->SetManufacturer(manufacturer, every);
            }
        });
    }
    // The maker toggles have to exist before SetDefaultToggles walks through them and before the
    // layout is brought up to date.
    MakeManufacturerToggles();
    SetDefaultToggles();
    if (LayoutHelperManager* layout = layoutHelperManagerManufacturerTypes.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
}

// Enters each owned part in both tables, so a type's total equals the sum of its row: two parts of
// maker A and one of B for type 1 give perfPartsCount[1] = {A: 2, B: 1} and
// perfPartsUpgradeTypeCount[1] = 3. The counters aren't reset here, so a second run would add the
// same parts again.
void PerformancePartsViewManager::CountParts() {
    const CarSystem::AllPerformanceParts_SO* catalogue = CarSystem::AllPerformanceParts_SO::Instance();
    if (catalogue == nullptr) {
        return;
    }
    for (const CarSystem::PerformancePart* part : Parts::FilterIfUserHas(catalogue->AllParts())) {
        const std::size_t type = Index(part->RelatedUpgradeType());
        if (type < perfPartsCount.size()) {
            ++perfPartsCount[type][part->CarManufacturer()];
            ++perfPartsUpgradeTypeCount[type];
        }
    }
}

void PerformancePartsViewManager::MakeManufacturerToggles() {
    const PerformancePartManufacturerTypeFilterToggle* prefab =
        performancePartManufacturerTypeFilterTogglePrefab.get();
    const CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance();
    if (prefab == nullptr) {
        return;
    }
    // The parts that fit any car first, then each maker of the catalogue once, in catalogue order.
    std::vector<CarSystem::CarManufacturer> makers{CarSystem::CarManufacturer::GENERIC};
    if (cars != nullptr) {
        // The search drops repeats but keeps the order: cars of makers A, B, A give GENERIC, A, B.
        // Without a car catalogue only the GENERIC toggle is made.
        for (const CarSystem::CarDatabase_SO* car : cars->AllCars()) {
            if (std::find(makers.begin(), makers.end(), car->Manufacturer()) == makers.end()) {
                makers.push_back(car->Manufacturer());
            }
        }
    }
    const engine::WeakRef<PerformancePartsViewManager> self(this);
    for (const CarSystem::CarManufacturer maker : makers) {
        auto* made = ElementBaseInstantiationHelper::InstantiateElementBase<
            PerformancePartManufacturerTypeFilterToggle>(
            *prefab,
            [&](PerformancePartManufacturerTypeFilterToggle* toggle) {
                toggle->gameObject()->name = "Maker" + std::to_string(static_cast<int>(maker));
                toggle->SetManufacturer(maker);
                toggle->Init([self](CarSystem::CarManufacturer manufacturer, bool every) {
                    if (PerformancePartsViewManager* alive = self.get()) {
                        alive->SetManufacturer(manufacturer, every);
                    }
                });
            },
            manufacturerTogglesParent.get(), false);
        // The object is switched on only after the helper has returned, with the maker and the
        // callback already handed over through the setup function.
        made->gameObject()->SetActive(true);
        // The toggle is turned off before it joins the group, so a new member doesn't compete with
        // one that is already on; no callback is told of it.
        if (engine::Toggle* toggle = made->toggle.get()) {
            toggle->SetIsOnWithoutNotify(false);
            toggle->SetGroup(manufacturersToggleGroup.get());
        }
        performancePartManufacturerTypeFilterToggles.emplace_back(made);
    }
}

// Turns on the first type filter that has owned parts and turns the others off. Counts of 0, 0, 3,
// 1, 0, 0 put type 2 on, leave type 3 selectable and make the rest unselectable. If every count is
// 0, no filter is on and carUpgradeType keeps its earlier value. The callbacks aren't notified,
// which is why carUpgradeType is written directly.
void PerformancePartsViewManager::SetDefaultToggles() {
    bool chosen = false;
    for (std::size_t i = 0; i < performancePartUpgradeTypeFilters.size(); ++i) {
        PerformancePartUpgradeTypeFilterToggle* filter = performancePartUpgradeTypeFilters[i].get();
        engine::Toggle* toggle = filter != nullptr ? filter->toggle.get() : nullptr;
        if (toggle == nullptr) {
            continue;
        }
        toggle->SetInteractable(perfPartsUpgradeTypeCount[i] > 0);
        const bool first = !chosen && perfPartsUpgradeTypeCount[i] > 0;
        toggle->SetIsOnWithoutNotify(first);
        if (first) {
            chosen = true;
            carUpgradeType = static_cast<Common::CarUpgradeType>(i);
        }
    }
    // This depends on the type chosen just above. It stops at the first maker with a part of that
    // type, as the toggles share one group; OnEnableInit later moves the choice to the every-maker
    // filter.
    for (const auto& entry : performancePartManufacturerTypeFilterToggles) {
        PerformancePartManufacturerTypeFilterToggle* maker = entry.get();
        if (maker != nullptr && maker->toggle.get() != nullptr &&
            PartsCount(carUpgradeType, maker->CarManufacturer()) > 0) {
            maker->toggle->SetIsOnWithoutNotify(true);
            break;
        }
    }
}

void PerformancePartsViewManager::OnEnableInit() {
    // Cleared at each opening, because the flag is still true from the previous one and FillList
    // would otherwise run for each filter that announces its choice.
    onEnablesCalled = false;
    ViewManagerBase::OnEnableInit();
    EnableIfAlive(advantagesUI);
    // Filters that are on tell their choice as they are enabled; the list waits until all are.
    for (const auto& filter : performancePartUpgradeTypeFilters) {
        EnableIfAlive(filter);
    }
    EnableIfAlive(allManufacturersToggle);
    for (const auto& maker : performancePartManufacturerTypeFilterToggles) {
        EnableIfAlive(maker);
    }
    // With a count of 0 SetDefaultToggles left this type's filter off, so SetCarUpgradeType has to
    // be called by hand.
    if (perfPartsUpgradeTypeCount[Index(carUpgradeType)] == 0) {
        // Nothing owned: the header still names a type.
        SetCarUpgradeType(carUpgradeType);
    }
    // The list opens with the parts of every maker, and the every-maker filter shows it.
    carManufacturer = CarSystem::CarManufacturer::GENERIC;
    allManufacturers = true;
    if (PerformancePartManufacturerTypeFilterToggleBase* all = allManufacturersToggle.get();
        all != nullptr && all->toggle.get() != nullptr) {
        // Turning it on turns the group's others off.
        all->toggle->SetIsOnWithoutNotify(true);
        // The toggle was changed without notifying, so the marks of this filter and of the maker
        // filters have to be refreshed explicitly.
        all->RefreshOnMark();
        for (const auto& entry : performancePartManufacturerTypeFilterToggles) {
            if (PerformancePartManufacturerTypeFilterToggle* maker = entry.get()) {
                maker->RefreshOnMark();
            }
        }
    }
    // This must come before FillList, which returns at once while the flag is false.
    onEnablesCalled = true;
    FillList();
    if (SelectPerformancePartButton* fitOn = selectPerformancePartButton.get()) {
        const CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance();
        // The active car is looked up at each opening, so a change made since the last one is
        // picked up. Without a catalogue or an active car the button gets null and false.
        CarSystem::CarDatabase_SO* active = cars != nullptr ? cars->ActiveCarDatabase() : nullptr;
        fitOn->OnEnableInit();
        fitOn->SetCarDatabase(active, active != nullptr);
    }
}

void PerformancePartsViewManager::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    DisableIfEnabled(advantagesUI);
    if (SpriteUIAddressableAtlas* icon = upgradeBigIcon.get()) {
        icon->ReleaseAddressable();
    }
    for (const auto& filter : performancePartUpgradeTypeFilters) {
        DisableIfEnabled(filter);
    }
    DisableIfEnabled(allManufacturersToggle);
    for (const auto& maker : performancePartManufacturerTypeFilterToggles) {
        DisableIfEnabled(maker);
    }
    DisableIfEnabled(selectPerformancePartButton);
    // The views go back to the pool on closing; the next OnEnableInit fills the list again.
    EmptyList();
}

// Stores the type before anything that reads it, then updates the advantages, icon, header, list
// and filter counts. The maker choice is kept, so a type without parts of that maker leaves the
// list empty and brings up noPartsInfo.
void PerformancePartsViewManager::SetCarUpgradeType(Common::CarUpgradeType type) {
    carUpgradeType = type;
    if (AdvantagesUI* advantages = advantagesUI.get()) {
        advantages->SetAdvantages(type);
    }
    const auto& constants =
        Common::UpgradeUIElementsConstantsHolder_SO::Instance().UpgradeTypeUIElementDict();
    // A type without an entry leaves the previous icon and header standing, and an entry without a
    // sprite name leaves just the icon.
    if (const auto entry = constants.find(type); entry != constants.end()) {
        if (SpriteUIAddressableAtlas* icon = upgradeBigIcon.get();
            icon != nullptr && !entry->second.Sprite().empty()) {
            icon->Init(engine::AssetReferenceT<engine::Sprite>(entry->second.Sprite()), "Object");
        }
        if (engine::Text* header = headerText.get()) {
            header->SetText(entry->second.LocalizedString());
        }
    }
    FillList();
    // The every-maker filter shows the type's total, while each maker filter shows its share: 3
    // here against 2 and 1 for two makers.
    if (PerformancePartManufacturerTypeFilterToggleBase* all = allManufacturersToggle.get()) {
        all->SetCount(PartsCount(type));
    }
    for (const auto& entry : performancePartManufacturerTypeFilterToggles) {
        if (PerformancePartManufacturerTypeFilterToggle* maker = entry.get()) {
            maker->SetCount(PartsCount(type, maker->CarManufacturer()));
        }
    }
}

// The manufacturer has no effect on the list while all is true. Both fields are set before
// FillList because it reads them together.
void PerformancePartsViewManager::SetManufacturer(CarSystem::CarManufacturer manufacturer, bool all) {
    carManufacturer = manufacturer;
    allManufacturers = all;
    FillList();
}

// Views came from ElementPool::Spawn, so they are despawned instead of destroyed. The references
// are dropped afterwards, or the next fill would despawn the same views again.
void PerformancePartsViewManager::EmptyList() {
    for (const auto& entry : performancePartInInventoryViews) {
        if (PerformancePartInInventoryView* shown = entry.get()) {
            ElementPool::Despawn(*shown->gameObject());
        }
    }
    performancePartInInventoryViews.clear();
}

void PerformancePartsViewManager::FillList() {
    if (!onEnablesCalled) {
        return;
    }
    EmptyList();
    const CarSystem::AllPerformanceParts_SO* catalogue = CarSystem::AllPerformanceParts_SO::Instance();
    const PerformancePartInInventoryView* prefab = performancePartPrefab.get();
    if (catalogue != nullptr && prefab != nullptr) {
        // The list is narrowed by type, then by maker if one is chosen, then by ownership: ten
        // parts of the type, four of the maker and two of those owned give two entries. Ownership
        // is asked anew at each fill and not read from the count tables.
        auto parts = Parts::FilterByUpgradeType(catalogue->AllParts(), carUpgradeType);
        if (!allManufacturers) {
            parts = Parts::FilterByManufacturer(parts, carManufacturer);
        }
        for (const CarSystem::PerformancePart* part : Parts::FilterIfUserHas(parts)) {
            engine::GameObject* object =
                ElementPool::Spawn(*prefab->gameObject(), performancePartsTransform.get());
            auto* entry =
                object != nullptr ? object->GetComponent<PerformancePartInInventoryView>() : nullptr;
            if (entry == nullptr) {
                continue;
            }
            // The number is the count of views already listed, so the names run Part0, Part1 and
            // so on without gaps even when a spawn was passed over.
            object->name = "Part" + std::to_string(performancePartInInventoryViews.size());
            entry->Init(*part);
            performancePartInInventoryViews.emplace_back(entry);
        }
    }
    // The test is on the views made, so the notice also appears when the catalogue or the prefab
    // is absent.
    if (engine::GameObject* none = noPartsInfo.get()) {
        none->SetActive(performancePartInInventoryViews.empty());
    }
    if (LayoutHelperManager* layout = layoutHelperManagerPerformanceParts.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
}

} // namespace Zentavo::UI
