/*
 * Gives store tests a user interface to act on above the economy world. Set-up loads the
 * translations and registers the store's screens first, then creates the canvas and subscribes the
 * recording listeners. Tests show a view or a popup, reach its parts by path to read texts or
 * press buttons, and look at the wallet, the queue and the purchase count for the outcome. The
 * interface half can be stopped and started by itself, which is how a restart in the middle of a
 * test gets a new canvas and new listeners.
 */
#pragma once

// The game's own content on a storage that outlives restarts, with a canvas, the store's screens
// registered, the translations loaded and the popups that are asked for recorded.

#include "economy/EconomyTestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIMessages.h"
#include "engine/ui/UIPopup.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/ui/ElementPool.h"
#include "game/shell/ui/LocalCurrencyNotAvailablePopupData.h"
#include "game/shell/ui/PopUpBase.h"
#include "game/shell/ui/PopUpReference.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/shell/ui/ViewManagerBase.h"
#include "game/ui/garage/store/StoreItemCards.h"
#include "game/ui/garage/store/StoreScreens.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace StoreTest {

using EconomyTest::LocalCurrencyType;

// Holds the data as it was handed to the queue; a test has to cast it to the type that the popup
// of that name expects.
struct QueuedPopup {
    std::string name;
    std::any data;
};

class World : public EconomyTest::World {
protected:
    std::string Folder() const override { return EconomyTest::ContentFolder(); }

    // The economy comes first because the rest builds on its content, and the interface starts
    // last, once texts and screen builders are in place.
    void SetUp() override {
        EconomyTest::World::SetUp();
        engine::Localization::Clear();
        engine::Localization::LoadContent();
        Zentavo::UI::StoreScreens::Register();
        StartUI();
    }

    // Takes things down in the opposite order: the interface goes while the builders, card
    // templates and texts it came from are still registered, and the economy goes last.
    void TearDown() override {
        StopUI();
        Zentavo::Managers::ScreenBuilders::Clear();
        Zentavo::UI::StoreItemCards::Clear();
        engine::UIPopup::ClearTemplates();
        engine::Localization::Clear();
        EconomyTest::World::TearDown();
    }

    // Translations and registered screens stay as they are. The queue starts empty again, but the
    // purchase count carries on, so a test sees the purchases from both sides of the restart.
    void Restart() {
        StopUI();
        EconomyTest::World::Restart();
        StartUI();
    }

    // A view of the store as the store scene builds it, shown.
    engine::GameObject* ShowView(const std::string& viewName,
                                 const std::function<void(engine::GameObject&)>& beforeShowing = {}) {
        const auto layout = engine::UILayout::Load(viewName);
        EXPECT_TRUE(layout.has_value()) << viewName;
        engine::GameObject* view = layout->Instantiate(canvas->transform(), true);
        view->name = viewName;
        // The builder runs before the hook and before the view is activated, so the hook can
        // already change the parts that the builder added. A view without a builder is shown as
        // its layout made it.
        if (const auto* builder = Zentavo::Managers::ScreenBuilders::Find(viewName)) {
            (*builder)(*view);
        }
        if (beforeShowing) {
            beforeShowing(*view);
        }
        view->SetActive(true);
        if (auto* manager = view->GetComponent<Zentavo::UI::ViewManagerBase>()) {
            // The manager is started by hand, after activation. A test that wants to hide the view
            // calls OnDisableInit on the manager in the same way.
            manager->OnEnableInit();
        }
        return view;
    }

    // A popup from its registered template, given its data and shown, as the popup manager does.
    template <class T> T* ShowPopup(const std::string& name, std::any data) {
        auto reference = std::make_shared<Zentavo::UI::PopUpReference>(
            name, std::move(data), false, 100, false, false, nullptr, nullptr, nullptr);
        // Keeps the reference, and with it the popup, beyond this call; the list is emptied when
        // the interface stops.
        shownPopups.push_back(reference);
        // This call fills in UiPopup, so the popup can only be read afterwards.
        reference->OnEnableInit();
        engine::UIPopup* popup = reference->UiPopup.get();
        EXPECT_NE(popup, nullptr) << name;
        if (popup == nullptr) {
            return nullptr;
        }
        popup->Show();
        auto* manager = popup->GetComponent<T>();
        EXPECT_NE(manager, nullptr) << name;
        return manager;
    }

    // An empty path means the root itself. A path that leads nowhere fails the test with the full
    // path in the message and returns null.
    static engine::GameObject* Part(const engine::GameObject& root, const std::string& path) {
        engine::Transform* found = path.empty() ? root.transform() : root.transform()->Find(path);
        EXPECT_NE(found, nullptr) << root.name << "/" << path;
        return found != nullptr ? found->gameObject() : nullptr;
    }
    static std::string TextAt(const engine::GameObject& root, const std::string& path) {
        engine::GameObject* part = Part(root, path);
        const auto* text = part != nullptr ? part->GetComponent<engine::Text>() : nullptr;
        // The marker keeps a missing text apart from one that is there but empty.
        return text != nullptr ? text->text() : "<no text>";
    }
    static bool Press(const engine::GameObject& root, const std::string& path) {
        engine::GameObject* part = Part(root, path);
        auto* button = part != nullptr ? part->GetComponent<engine::Button>() : nullptr;
        // False covers a missing part, a part without a button and a button that refuses the
        // press, such as one that is not interactable.
        return button != nullptr && button->Press();
    }

    // Replaces the balances instead of adding to them. All four arguments are doubles, so mind the
    // order: (100, 149, 0, 0) is 100 cash and 149 gold.
    void SetWallet(double cash, double gold, double tickets, double fuel) {
        TheWallet().Set(LocalCurrencyType::CASH, cash);
        TheWallet().Set(LocalCurrencyType::GOLD, gold);
        TheWallet().Set(LocalCurrencyType::TICKET, tickets);
        TheWallet().Set(LocalCurrencyType::FUEL, fuel);
    }

    std::vector<std::string> QueuedNames() const {
        std::vector<std::string> names;
        for (const auto& popup : queued) {
            names.push_back(popup.name);
        }
        return names;
    }

    engine::GameObject* canvas = nullptr;
    std::vector<std::shared_ptr<Zentavo::UI::PopUpReference>> shownPopups;
    std::vector<QueuedPopup> queued;
    // Counts announced purchases over the whole test; starting the interface does not reset it.
    int purchases = 0;

private:
    void StartUI() {
        queued.clear();
        Zentavo::UI::EventManager::OnAddPopUpToQueue.Subscribe(
            this, [this](const std::string& name, const std::any& data, bool, bool, int, bool) {
                queued.push_back({name, data});
                // The empty reference tells the caller that no popup was made, so popups asked for
                // here are recorded but not shown.
                return Zentavo::UI::PopUpReferencePtr();
            });
        Zentavo::StoreSystem::EventManager::OnStoreItemBuyed.Subscribe(
            this, [this](Zentavo::StoreSystem::StoreItem*, const auto&) { ++purchases; });
        canvas = engine::GameObject::Create("Canvas");
        // Views are laid out against this size, so positions read in tests depend on it.
        canvas->AddComponent<engine::RectTransform>()->sizeDelta = {1920.0f, 1080.0f};
        canvas->AddComponent<engine::Canvas>();
        engine::UIPopup::SetPopupLayer(canvas->transform());
    }
    void StopUI() {
        // Popups are released first, while the popup layer and the canvas are still set.
        shownPopups.clear();
        Zentavo::UI::EventManager::ClearAllListeners();
        engine::UIMessages::ClearAllListeners();
        Zentavo::UI::ElementPool::Clear();
        engine::UIPopup::SetPopupLayer(nullptr);
        canvas = nullptr;
    }
};

} // namespace StoreTest
