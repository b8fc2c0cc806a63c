/*
 * Assembles the store's pages from named layouts. Register ties view names and card template names
 * to builder functions; a view builder then adds components to the objects it finds by path, fills
 * in their references and lists the elements with the view's manager. Card builders run later,
 * when a lister asks StoreItemCards for a template, and leave the offer itself to the card's Init.
 * The paths are a contract with the layouts: renaming an object there means changing the string
 * here.
 */
#include "game/ui/garage/store/StoreScreens.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "game/economy/cards/LocalCurrencyCard.h"
#include "game/economy/store/CardReward.h"
#include "game/economy/store/StoreItem.h"
#include "game/foundation/text/CurrencyStringConverter.h"
#include "game/shell/autoplay/StoreVisit.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/ui/widgets/SpriteUIAddressableAtlas.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/shell/ui/widgets/UnbiasedTimerNewUI.h"
#include "game/ui/garage/daily/DailyRewardsScreens.h"
#include "game/ui/garage/season/SeasonPassScreens.h"
#include "game/ui/garage/spend/FuelUI.h"
#include "game/ui/garage/spend/SpendPopUpTemplates.h"
#include "game/ui/garage/spend/SpendCurrencyButtonWithCallBack.h"
#include "game/ui/garage/store/AllCarStoreCarButton.h"
#include "game/ui/garage/store/AllCarStoreClassSetterButton.h"
#include "game/ui/garage/store/AllCarStoreManufacturerSetterButton.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"
#include "game/ui/garage/store/CarOfTheDayPanel.h"
#include "game/ui/garage/store/CarsStoreViewManager.h"
#include "game/ui/garage/unlock/CarUnlockSceneMainViewManager.h"
#include "game/ui/garage/store/FreeRewardsStoreItemLister.h"
#include "game/ui/garage/store/FreeRewardsStoreItemUI.h"
#include "game/ui/garage/store/FreeRewardsStoreItems_SO.h"
#include "game/ui/garage/store/FreeRewardsViewManager.h"
#include "game/ui/garage/store/LocalCurrencyStoreItemUI.h"
#include "game/ui/garage/store/OffersStoreViewManager.h"
#include "game/ui/garage/store/PackStoreItemUI.h"
#include "game/ui/garage/store/ScreenWiring.h"
#include "game/ui/garage/store/SeasonPassRewardStoreItemUI.h"
#include "game/ui/garage/store/StoreButtonUI.h"
#include "game/ui/garage/store/StoreItemBuyButton.h"
#include "game/ui/garage/store/StoreItemCards.h"
#include "game/ui/garage/store/StoreSceneStoreItemLister.h"
#include "game/ui/garage/store/StoreViewManager.h"
#include "game/tutorial/ReferenceComponent.h"

#include <string>

namespace Zentavo::UI {

namespace {

// A card from its layout, still asleep; nullptr when the layout cannot be used (reported).
engine::GameObject* CardFromLayout(const std::string& layoutName, engine::Transform* parent) {
    // Load writes its reason here for the log. The nullptr goes back through the card builder and
    // StoreItemCards::Create to the lister, which leaves that offer's slot empty.
    std::string error;
    const auto layout = engine::UILayout::Load(layoutName, &error);
    if (!layout) {
        engine::Debug::LogError("Store card: " + error);
        return nullptr;
    }
    return layout->Instantiate(parent, true);
}

// Both paths start at the card, not at the button, which is why callers write "BuyButton/Price"
// for the price. An empty path means the card's own object. If no button could be added the result
// is nullptr, and the caller's weak reference is simply empty.
StoreItemBuyButton* AddBuyButton(engine::GameObject& card, std::string_view path,
                                 std::string_view pricePath) {
    auto* buy = ScreenWiring::Add<StoreItemBuyButton>(card, path);
    if (buy != nullptr) {
        buy->priceText = ScreenWiring::Ref<engine::Text>(card, pricePath);
    }
    return buy;
}

StoreItemUI* BuildCurrencyCard(engine::Transform* parent) {
    engine::GameObject* card = CardFromLayout("StoreItem_Default", parent);
    if (card == nullptr) {
        return nullptr;
    }
    // The offer is not known yet at this point: the builder only receives the parent, and the
    // lister calls Init with the offer once the finished card is returned.
    auto* ui = card->AddComponent<LocalCurrencyStoreItemUI>();
    ui->useCurrencyIcon = true;
    ui->amountText = ScreenWiring::Ref<engine::Text>(*card, "Amount");
    if (auto* icon = ScreenWiring::Add<SpriteUIAddressableAtlas>(*card, "Icon")) {
        // The atlas component is added to the same object that holds the picture, so it needs a
        // reference to that Image to draw into. The card in turn refers to the atlas component,
        // not to the Image.
        icon->image = ScreenWiring::Ref<engine::Image>(*card, "Icon");
        ui->image = engine::WeakRef<SpriteUIAddressableAtlas>(icon);
    }
    ui->storeItemBuyButton =
        engine::WeakRef<StoreItemBuyButton>(AddBuyButton(*card, "BuyButton", "BuyButton/Price"));
    if (StoreItemBuyButton* buy = ui->storeItemBuyButton.get();
        buy != nullptr && parent != nullptr &&
        parent->GetComponentsInChildren<PackStoreItemUI>(true).size() == 1) {
        Zentavo::Tutorial::ReferenceComponent::Attach(*buy->gameObject(), "store.pack_buy_button");
    }
    // The card is activated only after its references are filled in, so nothing on it wakes half
    // wired. Keep new wiring above this call.
    card->SetActive(true);
    return ui;
}

StoreItemUI* BuildPackCard(engine::Transform* parent) {
    engine::GameObject* card = CardFromLayout("StoreItem_Pack", parent);
    if (card == nullptr) {
        return nullptr;
    }
    auto* ui = card->AddComponent<PackStoreItemUI>();
    // Unlike the currency card, this one refers to the Image directly, with no atlas component in
    // between.
    ui->image = ScreenWiring::Ref<engine::Image>(*card, "Image");
    ui->storeItemBuyButton =
        engine::WeakRef<StoreItemBuyButton>(AddBuyButton(*card, "BuyButton", "BuyButton/Price"));
    card->SetActive(true);
    return ui;
}

// A step of the free-rewards ladder: the whole card is its buy button, live only while it is the
// step to take.
StoreItemUI* BuildFreeCard(engine::Transform* parent) {
    engine::GameObject* card = CardFromLayout("StoreItem_Free", parent);
    if (card == nullptr) {
        return nullptr;
    }
    // The card is a plain StoreItemUI; what is special to the ladder sits in a second component on
    // the same object.
    auto* ui = card->AddComponent<StoreItemUI>();
    auto* ladder = card->AddComponent<FreeRewardsStoreItemUI>();
    // The empty path picks the card's root object, which carries both the button and the
    // background image.
    ladder->button = ScreenWiring::Ref<engine::Button>(*card, "");
    ladder->imageForColor = ScreenWiring::Ref<engine::Image>(*card, "");
    ladder->indexText = ScreenWiring::Ref<engine::Text>(*card, "Index");
    ladder->nameText = ScreenWiring::Ref<engine::Text>(*card, "Name");
    ladder->claimedGO = engine::WeakRef<engine::GameObject>(ScreenWiring::Find(*card, "Claimed"));
    // Being in this list is what ties the ladder part to the card: StoreItemUI passes the offer,
    // the enable and the disable on to it. Without this line it would get none of them from the
    // card.
    ui->extendedUIs.emplace_back(ladder);
    // The buy button goes on the root as well, while the price text is a child of its own.
    ui->storeItemBuyButton = engine::WeakRef<StoreItemBuyButton>(AddBuyButton(*card, "", "Price"));
    card->SetActive(true);
    return ui;
}

// What an offer gives, one line per reward: currencies with their icon, a pack or card by name.
std::string ContentsOf(const StoreSystem::StoreItem& item) {
    // Lines are joined with a break between them and none at the end: rewards that yield "A",
    // nothing and "B" give "A\nB". An offer without rewards gives an empty string.
    std::string lines;
    for (const auto& reward : item.Rewards()) {
        std::string line;
        // A dynamic_cast of a null pointer yields null, so an empty reward lands in the else
        // branch, where it is tested before use.
        if (const auto* cardReward = dynamic_cast<const StoreSystem::CardReward*>(reward.get())) {
            const auto& card = cardReward->GetCard();
            if (const auto* currency = dynamic_cast<const StoreSystem::LocalCurrencyCard*>(card.get())) {
                // The converter takes the currency type as a plain int, hence the cast of the
                // enum.
                line = Common::CurrencyStringConverter::ToCurrencyWithIcon(
                    currency->CardObject(), static_cast<int>(currency->LocalCurrencyType()));
            } else if (card != nullptr) {
                line = card->Name();
            }
        } else if (reward != nullptr && reward->RewardType() == Common::RewardType::PackReward) {
            line = reward->Name();
        }
        // Rewards of other kinds, and cards without a name, leave the line empty and are dropped
        // here, so the text has no blank rows.
        if (!line.empty()) {
            lines += (lines.empty() ? "" : "\n") + line;
        }
    }
    return lines;
}

// One premium reward among several is enough. BuildOffersStoreView uses the answer to choose the
// card's component, so an offer that mixes the pass with other rewards still gets the season pass
// card.
bool GivesElitePass(const StoreSystem::StoreItem& item) {
    for (const auto& reward : item.Rewards()) {
        if (reward != nullptr && reward->RewardType() == Common::RewardType::SeasonPassPremium) {
            return true;
        }
    }
    return false;
}

// Makes one maker's button under the given parent. The function itself is handed to the cars
// page's manager as its prefab, so its signature has to fit that field.
AllCarStoreManufacturerSetterButton* BuildManufacturerButton(engine::Transform* parent) {
    engine::GameObject* object = CardFromLayout("AllCarStoreManufacturerButton", parent);
    if (object == nullptr) {
        return nullptr;
    }
    auto* button = object->AddComponent<AllCarStoreManufacturerSetterButton>();
    // Despite its name, buttonText refers to an Image, the maker's icon; the written name goes
    // into nameText.
    button->buttonText = ScreenWiring::Ref<engine::Image>(*object, "Icon");
    button->nameText = ScreenWiring::Ref<engine::Text>(*object, "Name");
    object->SetActive(true);
    return button;
}

// Serves as the tile prefab of the all-cars page. It sets up the picture only; which car the tile
// stands for is not decided here.
AllCarStoreCarButton* BuildCarTile(engine::Transform* parent) {
    engine::GameObject* tile = CardFromLayout("AllCarStoreTile", parent);
    if (tile == nullptr) {
        return nullptr;
    }
    auto* button = tile->AddComponent<AllCarStoreCarButton>();
    button->carImage = ScreenWiring::Ref<engine::Image>(*tile, "Picture");
    tile->SetActive(true);
    return button;
}

// Common to the cash, gold and fuel views, which differ only in the category. The manager is added
// before the strip is looked up, so a view without the strip still has a manager, just with no
// lister in it.
void AddLister(engine::GameObject& view, StoreSystem::StoreCategory category) {
    auto* manager = view.AddComponent<StoreViewManager>();
    auto* lister = ScreenWiring::Add<StoreSceneStoreItemLister>(view, "Strip/StoreItemStrip");
    if (lister == nullptr) {
        return;
    }
    // Category and parent must be in place before the lister's FirstInit, which reads both, once,
    // to choose the offers and spawn the cards. Changing them later would not rebuild the list.
    lister->storeCategory = category;
    lister->spawnTransform = ScreenWiring::TransformAt(view, "Strip/StoreItemStrip/Viewport/Content");
    lister->layoutHelperManager = engine::WeakRef<LayoutHelperManager>(
        ScreenWiring::AddLayoutHelper(view, "Strip/StoreItemStrip/Viewport/Content"));
    manager->uiElements.emplace_back(lister);
}

} // namespace

// Has to run before a store view is built or a lister makes its cards, as both go by the names
// entered here.
void StoreScreens::Register() {
    // Ties the ladder's asset type to its resource name, the same name BuildFreeRewardsView loads
    // it by.
    engine::AssetTypes::Register<FreeRewardsStoreItems_SO>(
        std::string(FreeRewardsStoreItems_SO::ResourceName));
    // The key is what an offer returns from StorePrefab. In these three cases it equals the name
    // of the layout that the builder loads, but the two strings are looked up separately.
    StoreItemCards::Register("StoreItem_Default", BuildCurrencyCard);
    StoreItemCards::Register("StoreItem_Pack", BuildPackCard);
    StoreItemCards::Register("StoreItem_Free", BuildFreeCard);
    Managers::ScreenBuilders::Register("StoreView", BuildStoreView);
    // The lambda adapts AddLister to a builder that takes only the view, by fixing the category.
    Managers::ScreenBuilders::Register(
        "CashStoreView", [](engine::GameObject& view) { AddLister(view, StoreSystem::StoreCategory::CASH); });
    Managers::ScreenBuilders::Register(
        "GoldStoreView", [](engine::GameObject& view) { AddLister(view, StoreSystem::StoreCategory::GOLD); });
    Managers::ScreenBuilders::Register(
        "FuelStoreView", [](engine::GameObject& view) { AddLister(view, StoreSystem::StoreCategory::FUEL); });
    Managers::ScreenBuilders::Register("FreeRewardsView", BuildFreeRewardsView);
    Managers::ScreenBuilders::Register("CarsStoreView", BuildCarsStoreView);
    Managers::ScreenBuilders::Register("OffersStoreView", BuildOffersStoreView);
    Managers::ScreenBuilders::Register("AllCarsStoreView", BuildAllCarsStoreView);
    Managers::ScreenBuilders::Register("CarUnlockView", BuildCarUnlockView);
    SpendPopUpTemplates::Register();
    DailyRewardsScreens::Register();
    SeasonPassScreens::Register();
    Autoplay::StoreVisit::Register();
}

void StoreScreens::BuildStoreView(engine::GameObject& view) {
    // The parts below are wired independently of each other: if the layout lacks one, it is left
    // out of the manager's elements and the others still work.
    auto* manager = view.AddComponent<StoreViewManager>();
    if (auto* balances = ScreenWiring::Add<StoreButtonUI>(view, "TopBar/Balances")) {
        balances->cashText = ScreenWiring::Ref<engine::Text>(view, "TopBar/Balances/Cash/Value");
        balances->goldText = ScreenWiring::Ref<engine::Text>(view, "TopBar/Balances/Gold/Value");
        manager->uiElements.emplace_back(balances);
    }
    if (auto* fuel = ScreenWiring::Add<FuelUI>(view, "TopBar/Balances/Fuel")) {
        fuel->fuelValueText = ScreenWiring::Ref<engine::Text>(view, "TopBar/Balances/Fuel/Value");
        manager->uiElements.emplace_back(fuel);
    }
    if (auto* daily = ScreenWiring::Add<CarOfTheDayPanel>(view, "CarOfTheDay")) {
        daily->carInfoBaseUI.carNameText = ScreenWiring::Ref<engine::Text>(view, "CarOfTheDay/Name");
        daily->carInfoBaseUI.carBrandText = ScreenWiring::Ref<engine::Text>(view, "CarOfTheDay/Brand");
        daily->carInfoBaseUI.carClassText = ScreenWiring::Ref<engine::Text>(view, "CarOfTheDay/Class/Label");
        daily->carInfoBaseUI.carClassBG = ScreenWiring::Ref<engine::Image>(view, "CarOfTheDay/Class");
        // The click handler holds a weak reference, as it belongs to the button and may outlive
        // the panel. A click after the panel is gone then does nothing.
        const engine::WeakRef<CarOfTheDayPanel> panel(daily);
        ScreenWiring::OnClick(view, "CarOfTheDay/CheckOut", [panel] {
            if (CarOfTheDayPanel* live = panel.get()) {
                live->OnCheckOutClicked();
            }
        });
        manager->uiElements.emplace_back(daily);
    }
}

void StoreScreens::BuildCarsStoreView(engine::GameObject& view) {
    auto* manager = view.AddComponent<CarsStoreViewManager>();
    // Each letter is both the last part of the object's path and the partner of its enum value, so
    // "E" wires "Classes/E" to CarClass::E.
    const std::pair<const char*, Common::CarClass> classes[] = {{"E", Common::CarClass::E},
                                                                {"D", Common::CarClass::D},
                                                                {"C", Common::CarClass::C},
                                                                {"B", Common::CarClass::B},
                                                                {"A", Common::CarClass::A}};
    for (const auto& [name, carClass] : classes) {
        if (auto* button =
                ScreenWiring::Add<AllCarStoreClassSetterButton>(view, std::string("Classes/") + name)) {
            // A class whose object is not in the layout gets no button, and the loop goes on with
            // the next one.
            button->carClass = carClass;
            manager->uiElements.emplace_back(button);
        }
    }
    manager->carManufacturerParent = ScreenWiring::TransformAt(view, "Makers");
    // A builder function takes the place of a prefab here: nothing is made now, and the manager
    // calls it with a parent for each button it needs.
    manager->allCarStoreManufacturerSetterButtonPrefab = BuildManufacturerButton;
    // The makers' buttons are made at the page's first showing, before its elements wake, so the
    // grid is laid out with them.
    if (LayoutHelperManager* grid = ScreenWiring::AddLayoutHelper(view, "Makers")) {
        manager->uiElements.emplace_back(grid);
    }
}

// Each place under "Offers" is the card of the store item it is named after; the card of the elite
// season pass also shows whether it was taken.
void StoreScreens::BuildOffersStoreView(engine::GameObject& view) {
    auto* manager = view.AddComponent<OffersStoreViewManager>();
    engine::GameObject* offers = ScreenWiring::Find(view, "Offers");
    if (offers == nullptr) {
        return;
    }
    for (int i = 0; i < offers->transform()->childCount(); ++i) {
        engine::GameObject& place = *offers->transform()->GetChild(i)->gameObject();
        // The object's name is the resource name, so renaming a place in the layout changes which
        // offer it sells. A name without a matching item is logged, and that place gets no card
        // component.
        auto* item = engine::Resources::Load<StoreSystem::StoreItem>(place.name);
        if (item == nullptr) {
            engine::Debug::LogError("Store offers: no store item \"" + place.name + "\"");
            continue;
        }
        // Held as the common base, so the offer, the buy button and the manager entry are set once
        // below for both kinds of card.
        SelfInitStoreItemUI* card = nullptr;
        if (GivesElitePass(*item)) {
            auto* elite = place.AddComponent<SeasonPassRewardStoreItemUI>();
            elite->lockImage = ScreenWiring::Ref<engine::Image>(place, "Picture/Lock");
            // Find is used instead of Ref because the card switches the price's whole object on
            // and off, not just its text component.
            elite->priceText =
                engine::WeakRef<engine::GameObject>(ScreenWiring::Find(place, "BuyButton/Price"));
            card = elite;
        } else {
            card = place.AddComponent<SelfInitStoreItemUI>();
            // The contents text is optional: a place without one keeps whatever its layout shows.
            // The elite card is not given this text at all.
            if (engine::Text* contents = ScreenWiring::Get<engine::Text>(place, "Contents")) {
                contents->SetText(ContentsOf(*item));
            }
        }
        // Needed before the card's FirstInit, which passes this field to Init. The buy button
        // below is needed by then too, since Init copies the offer into it.
        card->storeItem_field = item;
        card->storeItemBuyButton =
            engine::WeakRef<StoreItemBuyButton>(AddBuyButton(place, "BuyButton", "BuyButton/Price"));
        manager->uiElements.emplace_back(card);
    }
}

void StoreScreens::BuildFreeRewardsView(engine::GameObject& view) {
    auto* manager = view.AddComponent<FreeRewardsViewManager>();
    auto* lister = ScreenWiring::Add<FreeRewardsStoreItemLister>(view, "Ladder");
    if (lister == nullptr) {
        return;
    }
    // Without the asset the page is still wired, but the lister is given no ladder items here.
    if (const auto* ladder =
            engine::Resources::Load<FreeRewardsStoreItems_SO>(FreeRewardsStoreItems_SO::ResourceName)) {
        lister->ladderStoreItems = ladder->StoreItems();
    }
    lister->spawnTransform = ScreenWiring::TransformAt(view, "Ladder/Content");
    lister->layoutHelperManager =
        engine::WeakRef<LayoutHelperManager>(ScreenWiring::AddLayoutHelper(view, "Ladder/Content"));
    // The lister gets the claim object's RectTransform, not its button, since it is the position
    // that it works with.
    lister->buyButtonMover = ScreenWiring::Ref<engine::RectTransform>(view, "Ladder/Claim");
    if (UnbiasedTimerNewUI* timer = ScreenWiring::AddTimer(view, "TimerPanel/Timer/CountdownTimer")) {
        // The timer is given the whole panel, not just the countdown text, so the panel's other
        // contents go with it.
        timer->gameObjectsActiveWhenTimerIsActive.emplace_back(ScreenWiring::Find(view, "TimerPanel"));
        lister->unbiasedTimerUIFreeRewardsStore = engine::WeakRef<UnbiasedTimerNewUI>(timer);
    }
    manager->uiElements.emplace_back(lister);
}

} // namespace Zentavo::UI

namespace Zentavo::UI {

void StoreScreens::BuildAllCarsStoreView(engine::GameObject& view) {
    auto* manager = view.AddComponent<AllCarsStoreViewManager>();
    manager->carInfo.carNameText = ScreenWiring::Ref<engine::Text>(view, "CarInfo/Name");
    manager->carInfo.carBrandText = ScreenWiring::Ref<engine::Text>(view, "CarInfo/Brand");
    manager->carInfo.carClassText = ScreenWiring::Ref<engine::Text>(view, "CarInfo/Class/Label");
    manager->carInfo.carClassBG = ScreenWiring::Ref<engine::Image>(view, "CarInfo/Class");
    // The order here fixes the index in both arrays: "Tabs/Drag" is entry 1 of the buttons and of
    // the images. The manager goes by that index, so reordering the tabs changes what each one
    // filters.
    const char* tabs[] = {"Tabs/Drift", "Tabs/Drag", "Tabs/Street"};
    for (std::size_t i = 0; i < 3; ++i) {
        manager->raceTypeFilterButtons[i] = ScreenWiring::Ref<engine::Button>(view, tabs[i]);
        manager->raceTypeFilterImages[i] = ScreenWiring::Ref<engine::Image>(view, tabs[i]);
    }
    // Only the function is stored; tiles are made when the manager calls it with a parent.
    manager->allCarStoreCarButtonPrefab = BuildCarTile;
    manager->scrollViewContent = ScreenWiring::TransformAt(view, "Strip/Cars/Viewport/Content");
    manager->scrollViewLayoutHelperManager = engine::WeakRef<LayoutHelperManager>(
        ScreenWiring::AddLayoutHelper(view, "Strip/Cars/Viewport/Content"));
    manager->leftButton = ScreenWiring::Ref<engine::Button>(view, "Strip/Left");
    manager->rightButton = ScreenWiring::Ref<engine::Button>(view, "Strip/Right");
    // If the layout has no "Buy" object, the manager's buyButton stays empty and the rest of the
    // page is still wired.
    if (auto* buy = ScreenWiring::Add<SpendCurrencyButtonWithCallBack>(view, "Buy")) {
        buy->priceText = ScreenWiring::Ref<engine::Text>(view, "Buy/Price");
        manager->buyButton = engine::WeakRef<SpendCurrencyButtonWithCallBack>(buy);
    }
    // The same object is referred to twice, once as a whole to show or hide it and once as the
    // button to press.
    manager->getBlueprintButtonGO =
        engine::WeakRef<engine::GameObject>(ScreenWiring::Find(view, "Blueprint"));
    manager->getBlueprintButton = ScreenWiring::Ref<engine::Button>(view, "Blueprint");
    // The frame lies beside "Content" under the viewport, not inside it, so it is not one of the
    // children that the content's layout arranges.
    manager->selectedCarFrame =
        ScreenWiring::Ref<engine::RectTransform>(view, "Strip/Cars/Viewport/Selected");
}

} // namespace Zentavo::UI

namespace Zentavo::UI {

// This page adds nothing to the manager's list of elements: the manager works directly on the
// texts, the class image and the button it is given here.
void StoreScreens::BuildCarUnlockView(engine::GameObject& view) {
    auto* manager = view.AddComponent<CarUnlockSceneMainViewManager>();
    manager->headerText = ScreenWiring::Ref<engine::Text>(view, "Header");
    manager->carInfoUI.carNameText = ScreenWiring::Ref<engine::Text>(view, "CarInfo/Name");
    manager->carInfoUI.carBrandText = ScreenWiring::Ref<engine::Text>(view, "CarInfo/Brand");
    manager->carInfoUI.carClassText = ScreenWiring::Ref<engine::Text>(view, "CarInfo/Class/Label");
    manager->carInfoUI.carClassBG = ScreenWiring::Ref<engine::Image>(view, "CarInfo/Class");
    manager->nextButton = ScreenWiring::Ref<engine::Button>(view, "Next");
}

} // namespace Zentavo::UI
