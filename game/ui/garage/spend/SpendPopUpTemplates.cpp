/*
 * Builds three popups in code on top of their layouts. Register ties each popup name to a build
 * function, and that function receives the popup's root object. A build function first lets
 * FillPopup load the layout of the same name, then adds the popup's component and connects it to
 * the layout's nodes by path. The paths have to match the node names in the layout. Popups,
 * buttons and click handlers refer to each other through weak references, so none of them keeps
 * another alive.
 */
#include "game/ui/garage/spend/SpendPopUpTemplates.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPopup.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/shell/ui/widgets/UnbiasedTimerNewUI.h"
#include "game/ui/garage/spend/CurrencySkipCooldown.h"
#include "game/ui/garage/spend/FuelCurrencyNotAvailablePopup.h"
#include "game/ui/garage/spend/LocalCurrencyNotAvailablePopup.h"
#include "game/ui/garage/spend/RewardedVideoSkipCooldown.h"
#include "game/ui/garage/spend/SkipCooldownPopup.h"
#include "game/ui/garage/store/BetterLocalCurrencyStoreItemLister.h"
#include "game/ui/garage/store/ScreenWiring.h"

#include <string>

namespace Zentavo::UI {

namespace {

// The popup's root fills the popup layer; its layout's root becomes its only child. nullptr when
// the layout cannot be used (reported).
engine::GameObject* FillPopup(engine::GameObject& root, std::string_view layoutName) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    // With the anchors at the parent's corners, sizeDelta is added to the parent's size, so zero
    // makes the root exactly as large as its parent at any resolution.
    rect->sizeDelta = {0.0f, 0.0f};
    if (!Managers::ScreenBuilders::FillFromLayout(root, std::string(layoutName))) {
        return nullptr;
    }
    return root.transform()->GetChild(root.transform()->childCount() - 1)->gameObject();
}

// The close button hides the popup the way the back action does.
void WireClose(engine::GameObject& root, const engine::GameObject& layout) {
    // The root must already carry its UIPopup, since it is looked up here and not added. The
    // handler holds it weakly, so a click that comes after the popup is gone does nothing.
    engine::WeakRef<engine::UIPopup> popup(root.GetComponent<engine::UIPopup>());
    ScreenWiring::OnClick(layout, "Panel/Close", [popup] {
        if (engine::UIPopup* live = popup.get()) {
            live->Hide(false);
        }
    });
}

// Serves both currency popups, as the fuel popup is passed here as a
// LocalCurrencyNotAvailablePopup too. The lister sits on the offers node and spawns its entries
// under that same node. If the lister cannot be added, the popup's reference to it is simply
// empty.
void WireOffers(LocalCurrencyNotAvailablePopup& popup, const engine::GameObject& layout) {
    popup.headerText = ScreenWiring::Ref<engine::Text>(layout, "Panel/Header");
    auto* lister = ScreenWiring::Add<BetterLocalCurrencyStoreItemLister>(layout, "Panel/Offers");
    if (lister != nullptr) {
        lister->spawnTransform = engine::WeakRef<engine::Transform>(lister->transform());
        lister->layoutHelperManager =
            engine::WeakRef<LayoutHelperManager>(ScreenWiring::AddLayoutHelper(layout, "Panel/Offers"));
    }
    popup.betterLocalCurrencyStoreItemLister = engine::WeakRef<BetterLocalCurrencyStoreItemLister>(lister);
}

} // namespace

void SpendPopUpTemplates::Register() {
    // The name given here is also the layout name used in the matching build function, so the two
    // must change together.
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::LocalCurrencyNotAvailable),
                                      BuildLocalCurrencyNotAvailable);
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::FuelCurrencyNotAvailable),
                                      BuildFuelCurrencyNotAvailable);
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::SkipCooldownPopup),
                                      BuildSkipCooldownPopup);
}

void SpendPopUpTemplates::BuildLocalCurrencyNotAvailable(engine::GameObject& root) {
    engine::GameObject* layout = FillPopup(root, Helper::PopUpNameStrings::LocalCurrencyNotAvailable);
    // The component is added before the layout is tested, so the root has its popup component even
    // when the layout fails; only the references into the layout stay unset.
    auto* popup = root.AddComponent<LocalCurrencyNotAvailablePopup>();
    if (layout == nullptr) {
        return;
    }
    WireOffers(*popup, *layout);
    WireClose(root, *layout);
}

void SpendPopUpTemplates::BuildFuelCurrencyNotAvailable(engine::GameObject& root) {
    engine::GameObject* layout = FillPopup(root, Helper::PopUpNameStrings::FuelCurrencyNotAvailable);
    auto* popup = root.AddComponent<FuelCurrencyNotAvailablePopup>();
    // This asset does not depend on the layout, so it is loaded ahead of the early return and is
    // requested even if the layout cannot be used.
    popup->mainMenuVariables_SO =
        engine::Resources::Load<Common::MainMenuVariables_SO>("MainMenuVariables_SO");
    if (layout == nullptr) {
        return;
    }
    WireOffers(*popup, *layout);
    popup->unbiasedTimerUI =
        engine::WeakRef<UnbiasedTimerNewUI>(ScreenWiring::AddTimer(*layout, "Panel/Timer/CountdownTimer"));
    WireClose(root, *layout);
}

void SpendPopUpTemplates::BuildSkipCooldownPopup(engine::GameObject& root) {
    engine::GameObject* layout = FillPopup(root, Helper::PopUpNameStrings::SkipCooldownPopup);
    auto* popup = root.AddComponent<SkipCooldownPopup>();
    if (layout == nullptr) {
        return;
    }
    const engine::WeakRef<SkipCooldownPopup> self(popup);
    popup->timerUI =
        engine::WeakRef<UnbiasedTimerNewUI>(ScreenWiring::AddTimer(*layout, "Panel/Timer/CountdownTimer"));
    // The gold and video buttons are wired independently: if one cannot be added, its block is
    // skipped and the popup still gets the other. Each button gets a weak reference back to the
    // popup, and the popup gets one to the button.
    if (auto* gold = ScreenWiring::Add<CurrencySkipCooldown>(*layout, "Panel/GoldButton")) {
        gold->currenctyText = ScreenWiring::Ref<engine::Text>(*layout, "Panel/GoldButton/Price");
        gold->currencyPerMinute = engine::Resources::Load<Common::FloatVariable>("SkipCooldownGoldPerMinute");
        gold->skipPopup = self;
        popup->currencyButton = engine::WeakRef<CurrencySkipCooldown>(gold);
    }
    if (auto* video = ScreenWiring::Add<RewardedVideoSkipCooldown>(*layout, "Panel/VideoButton")) {
        video->priceText = ScreenWiring::Ref<engine::Text>(*layout, "Panel/VideoButton/Price");
        video->rewardedInfoText = ScreenWiring::Ref<engine::LocalizedText>(*layout, "Panel/VideoButton/Info");
        video->skipPercentage = engine::Resources::Load<Common::FloatVariable>("SkipCooldownVideoShare");
        video->skipPopup = self;
        popup->rewardedButton = engine::WeakRef<RewardedVideoSkipCooldown>(video);
    }
    // Closing goes through SkipCooldownPopup::Close and not through WireClose, which would hide
    // the UIPopup directly and pass over the popup's own Close.
    ScreenWiring::OnClick(*layout, "Panel/Close", [self] {
        if (SkipCooldownPopup* live = self.get()) {
            live->Close();
        }
    });
}

} // namespace Zentavo::UI
