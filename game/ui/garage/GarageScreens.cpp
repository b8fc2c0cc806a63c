#include "game/ui/garage/GarageScreens.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIPopup.h"
#include "game/catalogue/garage/GarageSceneBuilder.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/shell/autoplay/GarageVisit.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/ui/garage/CarInfoUI.h"
#include "game/ui/garage/GarageCarsScreens.h"
#include "game/ui/garage/CinematicCanvasController.h"
#include "game/ui/garage/GarageInventoryPopup.h"
#include "game/ui/garage/GarageIsFullPopUp.h"
#include "game/ui/garage/GarageMoveYourCarPopUp.h"
#include "game/ui/garage/MainMenuViewManager.h"
#include "game/ui/garage/OpenCarShowRoomOnNewCar.h"
#include "game/ui/garage/OpenGarageInventoryButton.h"
#include "game/ui/garage/StarUpPopUp.h"
#include "game/ui/garage/CarDPSSlider.h"
#include "game/ui/garage/CarStatSlider.h"
#include "game/ui/garage/CarStatSlidersUI.h"
#include "game/ui/garage/CardCountProgressorUI.h"
#include "game/ui/garage/CardElementParentContainer.h"
#include "game/ui/garage/EnableLowestUpgradeTypeOnUpgrade.h"
#include "game/ui/garage/UpgradeCarButton.h"
#include "game/ui/garage/AdvantagesUI.h"
#include "game/ui/garage/PerformancePartInPopUpUI.h"
#include "game/ui/garage/PerformancePartSlotUI.h"
#include "game/ui/garage/PerformancePartUI.h"
#include "game/ui/garage/PerformancePartsManagerUI.h"
#include "game/ui/garage/PerformancePartManufacturerTypeFilterToggle.h"
#include "game/ui/garage/PerformancePartsScreens.h"
#include "game/ui/garage/SelectPerformancePartPopUp.h"
#include "game/ui/garage/UpgradeSubUIViewManager.h"
#include "game/ui/garage/UpgradeTypeButton.h"
#include "game/ui/garage/UpgradeViewManager.h"
#include "engine/ui/Slider.h"
#include "game/shell/ui/ButtonWithPrice.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/shell/ui/widgets/SpriteUIAddressableAtlas.h"
#include "engine/ui/LayoutGroup.h"
#include "game/shell/ui/widgets/CounterTimeTextSetter.h"
#include "game/shell/ui/widgets/TextAnimator.h"
#include "game/shell/ui/widgets/UnbiasedTimerNewUI.h"
#include "game/ui/garage/spend/SkipCooldownButton.h"
#include "game/ui/garage/StarUpReadyButton.h"
#include "game/tutorial/ReferenceComponent.h"

#include <string>

namespace Zentavo::UI {

namespace {

using engine::GameObject;

// Popups dim the scene behind them.
constexpr engine::Color PopupBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
constexpr int CarSlots = 6;

GameObject* Child(const GameObject& root, const std::string& path) {
    engine::Transform* found = root.transform()->Find(path);
    if (found == nullptr) {
        engine::Debug::LogError("Garage screens: no element \"" + path + "\" under " + root.name);
        return nullptr;
    }
    return found->gameObject();
}

template <class T> T* ChildComponent(const GameObject& root, const std::string& path) {
    GameObject* object = Child(root, path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// Runs the layout group on the object when asked (layouts do no work by themselves).
LayoutHelperManager* AddLayoutHelper(GameObject& object) {
    auto* helper = object.AddComponent<LayoutHelperManager>();
    helper->_rectTransform = object.GetComponent<engine::RectTransform>();
    if (auto* group = object.GetComponent<engine::LayoutGroup>()) {
        helper->layoutGroups.emplace_back(group);
    }
    return helper;
}

// The information block of a card or panel laid out like GarageCarCard / GarageCarInfoPanel.
CarInfoBaseUI InfoBlockAt(const GameObject& root, const std::string& path) {
    CarInfoBaseUI block;
    const std::string at = path + "/";
    block.carNameText = ChildComponent<engine::Text>(root, at + "Name");
    block.carBrandText = ChildComponent<engine::Text>(root, at + "Brand");
    block.carClassText = ChildComponent<engine::Text>(root, at + "Class/Label");
    block.carClassBG = ChildComponent<engine::Image>(root, at + "Class");
    block.carVPText = ChildComponent<engine::Text>(root, at + "VP");
    // The car's picture, when the layout has one.
    if (engine::Transform* found = root.transform()->Find(at + "Picture")) {
        auto* picture = found->gameObject()->AddComponent<SpriteUIAddressableAtlas>();
        picture->image = found->gameObject()->GetComponent<engine::Image>();
        block.carImage = picture;
    }
    return block;
}

// The information panel laid out like GarageCarInfoPanel, at path.
CarInfoUI* AddCarInfoPanel(GameObject& view, const std::string& path) {
    GameObject* panel = Child(view, path);
    if (panel == nullptr) {
        return nullptr;
    }
    auto* info = panel->AddComponent<CarInfoUI>();
    info->carInfoBaseUI = InfoBlockAt(view, path + "/Panel");
    info->carInfoBaseUI.carTypeText = ChildComponent<engine::Text>(view, path + "/Panel/RaceType");
    for (int i = 0; i < CarSlots; ++i) {
        info->carInfoBaseUI.starManager.starImages.emplace_back(
            ChildComponent<engine::Image>(view, path + "/Panel/Stars/Star" + std::to_string(i)));
    }
    if (GameObject* stars = Child(view, path + "/Panel/Stars")) {
        info->layoutHelperManagers.emplace_back(AddLayoutHelper(*stars));
    }
    return info;
}

void WireMainMenuCarInfo(GameObject& view, MainMenuViewManager& manager) {
    CarInfoUI* info = AddCarInfoPanel(view, "CarInfoCanvas/CarInfo");
    if (info == nullptr) {
        return;
    }
    manager.carInfoUI = info;
    manager.uiElements.emplace_back(info);
    if (GameObject* canvasObject = Child(view, "CarInfoCanvas")) {
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        auto* cinematic = canvasObject->AddComponent<CinematicCanvasController>();
        cinematic->canvas = canvas;
        manager.uiElements.emplace_back(cinematic);
    }
}

void WireCarButtons(GameObject& view, MainMenuViewManager& manager) {
    manager.previousCarButton = ChildComponent<engine::Button>(view, "PreviousCar");
    manager.nextCarButton = ChildComponent<engine::Button>(view, "NextCar");
    manager.previousCarButtonElements.emplace_back(Child(view, "PreviousCar/GarageMark"));
    manager.nextCarButtonElements.emplace_back(Child(view, "NextCar/GarageMark"));
    manager.starUpReadyButton = Child(view, "StarUpReady");
    manager.seasonPassButton = Child(view, "SeasonPass");
    if (GameObject* starUp = Child(view, "StarUpReady")) {
        manager.uiElements.emplace_back(starUp->AddComponent<StarUpReadyButton>());
    }
    if (GameObject* garage = Child(view, "Garage")) {
        auto* open = garage->AddComponent<OpenGarageInventoryButton>();
        manager.uiElements.emplace_back(open);
    }
}

void AddPopupBackdrop(GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    root.AddComponent<engine::Image>()->color = PopupBackdrop;
}

// The close button of a popup hides it.
template <class Popup> void WireClose(GameObject& panel, Popup& popup) {
    if (auto* close = ChildComponent<engine::Button>(panel, "Close")) {
        close->onClick.Subscribe(engine::WeakRef<Popup>(&popup), &Popup::Close);
    }
}

SelectGarageToggleController* AddSelector(GameObject& panel) {
    GameObject* garages = Child(panel, "Garages");
    if (garages == nullptr) {
        return nullptr;
    }
    auto* controller = garages->AddComponent<SelectGarageToggleController>();
    controller->layoutHelperManager = AddLayoutHelper(*garages);
    controller->toggleGroup = garages->GetComponent<engine::ToggleGroup>();
    if (GameObject* toggleObject = Child(panel, "Garages/GarageToggle")) {
        auto* toggle = toggleObject->AddComponent<SelectGarageToggle>();
        toggle->toggle = toggleObject->GetComponent<engine::Toggle>();
        toggle->text = ChildComponent<engine::Text>(*toggleObject, "Label");
        toggle->target = toggleObject->GetComponent<engine::Image>();
        controller->togglePrefab = toggle;
    }
    if (GameObject* lockedObject = Child(panel, "Garages/LockedGarage")) {
        auto* locked = lockedObject->AddComponent<LockedGarageButton>();
        locked->button = lockedObject->GetComponent<engine::Button>();
        locked->text = ChildComponent<engine::Text>(*lockedObject, "Label");
        controller->lockedGarageButtonPrefab = locked;
    }
    return controller;
}

template <class Card>
Card* AddCard(GameObject& panel, int slot, std::vector<engine::WeakRef<GameObject>>& empties) {
    const std::string at = "Cars/Slot" + std::to_string(slot);
    empties.emplace_back(Child(panel, at + "/Empty"));
    GameObject* cardObject = Child(panel, at + "/Card");
    if (cardObject == nullptr) {
        return nullptr;
    }
    auto* card = cardObject->AddComponent<Card>();
    card->carInfoBaseUI = InfoBlockAt(panel, at + "/Card/Card");
    if (auto* button = cardObject->GetComponent<engine::Button>()) {
        button->onClick.Subscribe(engine::WeakRef<Card>(card), &Card::OnClick);
    }
    return card;
}

constexpr int UpgradeTypes = 6;
constexpr const char* StatBarNames[] = {"TopSpeed", "Acceleration", "Handling", "Nitro"};

template <class Bar> Bar* AddStatBar(GameObject& stats, const std::string& name) {
    GameObject* object = Child(stats, name);
    if (object == nullptr) {
        return nullptr;
    }
    auto* bar = object->AddComponent<Bar>();
    bar->actualValueSlider = ChildComponent<engine::Slider>(*object, "Actual");
    bar->valueWithUpgradeSlider = ChildComponent<engine::Slider>(*object, "WithUpgrade");
    bar->maxValueSlider = ChildComponent<engine::Slider>(*object, "Max");
    bar->statEffectValueText = ChildComponent<engine::Text>(*object, "Effect");
    if (auto* value = ChildComponent<engine::Text>(*object, "Value")) {
        bar->valueText = value;
        auto* animator = value->gameObject()->AddComponent<TextAnimator>();
        animator->SetText(value);
    }
    return bar;
}

CarStatSlidersUI* AddStatBars(GameObject& panel) {
    GameObject* stats = Child(panel, "Stats");
    if (stats == nullptr) {
        return nullptr;
    }
    auto* bars = stats->AddComponent<CarStatSlidersUI>();
    engine::WeakRef<CarStatSlider_Base>* slots[] = {&bars->topSpeedSlider, &bars->accelerationSlider,
                                                    &bars->handlingSlider, &bars->nitroSlider};
    for (int stat = 0; stat < 4; ++stat) {
        if (auto* bar = AddStatBar<CarStatSlider>(*stats, StatBarNames[stat])) {
            bar->carStatType = static_cast<Common::CarStatType>(stat);
            *slots[stat] = bar;
        }
    }
    if (auto* dps = AddStatBar<CarDPSSlider>(*stats, "DPS")) {
        dps->header = Child(*stats, "DPSHeader");
        bars->dpsSlider = dps;
    }
    return bars;
}

UpgradeCarButton* AddUpgradeButton(GameObject& area) {
    GameObject* object = Child(area, "UpgradeButton");
    if (object == nullptr) {
        return nullptr;
    }
    auto* upgrade = object->AddComponent<UpgradeCarButton>();
    upgrade->button = object->GetComponent<engine::Button>();
    auto* price = object->AddComponent<ButtonWithPrice>();
    price->priceText = ChildComponent<engine::Text>(*object, "Price");
    upgrade->buttonWithPrice = price;
    if (GameObject* timer = Child(area, "Timer")) {
        upgrade->counterTimer = timer;
        auto* texts = timer->AddComponent<CounterTimeTextSetter>();
        texts->timerTextElements.firstTimeText = ChildComponent<engine::Text>(*timer, "First");
        texts->timerTextElements.firstTimeUnitText = ChildComponent<engine::Text>(*timer, "FirstUnit");
        texts->timerTextElements.secondTimeText = ChildComponent<engine::Text>(*timer, "Second");
        texts->timerTextElements.secondTimeUnitText = ChildComponent<engine::Text>(*timer, "SecondUnit");
        texts->timerTextElements.thirdTimeText = ChildComponent<engine::Text>(*timer, "Third");
        texts->timerTextElements.thirdTimeUnitText = ChildComponent<engine::Text>(*timer, "ThirdUnit");
        auto* countdown = timer->AddComponent<UnbiasedTimerNewUI>();
        countdown->counterTimeTextSetter = texts;
        upgrade->unbiasedTimerProxyWithUpgradeVariable = countdown;
    }
    if (GameObject* skip = Child(area, "Skip")) {
        auto* button = skip->AddComponent<SkipCooldownButton>();
        button->button = skip->GetComponent<engine::Button>();
        upgrade->skipCooldownButton = button;
    }
    return upgrade;
}

PerformancePartSlotUI* AddChip(GameObject& chipObject) {
    auto* chip = chipObject.AddComponent<PerformancePartSlotUI>();
    chip->classText = ChildComponent<engine::Text>(chipObject, "Class/Label");
    chip->classBG = ChildComponent<engine::Image>(chipObject, "Class");
    chip->rarityText = ChildComponent<engine::Text>(chipObject, "Rarity");
    chip->manufacturerText = ChildComponent<engine::Text>(chipObject, "Maker");
    return chip;
}

PerformancePartsManagerUI* AddPartsBlock(GameObject& panel) {
    GameObject* block = Child(panel, "Parts");
    if (block == nullptr) {
        return nullptr;
    }
    auto* parts = block->AddComponent<PerformancePartsManagerUI>();
    parts->upgradeTypeNameText = ChildComponent<engine::Text>(*block, "Name");
    parts->stageText = ChildComponent<engine::Text>(*block, "Stage");
    if (GameObject* marks = Child(*block, "Advantages")) {
        auto* advantages = marks->AddComponent<AdvantagesUI>();
        const char* stats[] = {"TopSpeed", "Acceleration", "Handling", "Nitro"};
        for (std::size_t stat = 0; stat < std::size(stats); ++stat) {
            if (GameObject* mark = Child(*marks, stats[stat])) {
                advantages->advantages[stat] = AddLayoutHelper(*mark);
            }
        }
        parts->advantagesUI = advantages;
    }
    for (int slot = 0; slot < PerformancePartsManagerUI::SlotCount; ++slot) {
        GameObject* slotObject = Child(*block, "Slots/Slot" + std::to_string(slot));
        if (slotObject == nullptr) {
            continue;
        }
        auto* slotButton = slotObject->AddComponent<PerformancePartUI>();
        slotButton->button = slotObject->GetComponent<engine::Button>();
        slotButton->image = slotObject->GetComponent<engine::Image>();
        slotButton->emptyChipImage = Child(*slotObject, "Empty");
        slotButton->unlockStageText = ChildComponent<engine::Text>(*slotObject, "Unlock");
        if (GameObject* chipObject = Child(*slotObject, "Chip")) {
            slotButton->chip = AddChip(*chipObject);
        }
        parts->upgradePartUIList[static_cast<std::size_t>(slot)] = slotButton;
    }
    GarageCarsScreens::AddFreeSlotMark(*block, *parts);
    return parts;
}

void AddCardStatus(GameObject& view, UpgradeViewManager& manager) {
    GameObject* status = Child(view, "CardStatus");
    if (status == nullptr) {
        return;
    }
    auto* container = status->AddComponent<CardElementParentContainer>();
    container->messageText = ChildComponent<engine::Text>(*status, "Message");
    if (GameObject* bar = Child(*status, "Bar")) {
        auto* progress = bar->AddComponent<CardCountProgressorUI>();
        progress->slider = bar->GetComponent<engine::Slider>();
        progress->cardCountText = ChildComponent<engine::Text>(*status, "Count");
        container->cardCountProgressorUI = progress;
    }
    manager.carCardElementParentContainer = status;
}

} // namespace

void GarageScreens::BuildUpgradeView(GameObject& view) {
    auto* manager = view.AddComponent<UpgradeViewManager>();
    if (CarInfoUI* info = AddCarInfoPanel(view, "CarInfo")) {
        manager->carUIs.emplace_back(info);
        manager->uiElements.emplace_back(info);
    }
    auto* lowest = view.AddComponent<EnableLowestUpgradeTypeOnUpgrade>();
    // The tutorials point at the type buttons by their place under this holder, ENGINE first.
    if (GameObject* types = Child(view, "Types")) {
        Zentavo::Tutorial::ReferenceComponent::Attach(*types, "upgrade.type_buttons");
    }
    for (int type = 0; type < UpgradeTypes; ++type) {
        GameObject* tab = Child(view, "Types/Type" + std::to_string(type));
        if (tab == nullptr) {
            continue;
        }
        auto* typeButton = tab->AddComponent<UpgradeTypeButton>();
        typeButton->upgradeType = static_cast<Common::CarUpgradeType>(type);
        typeButton->button = tab->GetComponent<engine::Button>();
        typeButton->levelText = ChildComponent<engine::Text>(*tab, "Icon/Level");
        typeButton->notificationIcon = ChildComponent<engine::Image>(*tab, "Icon");
        lowest->uiButtons[static_cast<std::size_t>(type)] = typeButton->button;
        manager->selectedTypeMarks[static_cast<std::size_t>(type)] = Child(*tab, "Selected");
        manager->carUIs.emplace_back(typeButton);
        manager->uiElements.emplace_back(typeButton);
    }
    manager->uiElements.emplace_back(lowest);
    GarageCarsScreens::AddUpgradeMarks(view, *manager);
    for (const char* name : {"VP/Current", "VP/Next"}) {
        if (auto* text = ChildComponent<engine::Text>(view, name)) {
            text->gameObject()->AddComponent<TextAnimator>()->SetText(text);
        }
    }
    manager->currentVPText = ChildComponent<engine::Text>(view, "VP/Current");
    manager->nextVPText = ChildComponent<engine::Text>(view, "VP/Next");
    AddCardStatus(view, *manager);
    if (GameObject* starUp = Child(view, "StarUp")) {
        manager->uiElements.emplace_back(starUp->AddComponent<StarUpReadyButton>());
        manager->starUpButton = starUp;
    }
    if (auto* close = ChildComponent<engine::Button>(view, "CloseUpgrade")) {
        close->onClick.Subscribe(engine::WeakRef<UpgradeViewManager>(manager),
                                 &UpgradeViewManager::BackFromUpgrade);
    }
}

void GarageScreens::BuildUpgradeSubView(GameObject& view, Common::CarUpgradeType type) {
    auto* manager = view.AddComponent<UpgradeSubUIViewManager>();
    manager->carUpgradeType = type;
    GameObject* panel = Child(view, "Body/Panel");
    if (panel == nullptr) {
        return;
    }
    if (CarStatSlidersUI* bars = AddStatBars(*panel)) {
        manager->carStatSlidersUI = bars;
        manager->uiElements.emplace_back(bars);
    }
    if (PerformancePartsManagerUI* parts = AddPartsBlock(*panel)) {
        manager->performancePartsManagerUI = parts;
        manager->uiElements.emplace_back(parts);
        // The tutorials point at the slots by their place under this holder.
        if (GameObject* slots = Child(*panel, "Parts/Slots")) {
            Zentavo::Tutorial::ReferenceComponent::Attach(*slots, "upgrade.slot_holder");
        }
    }
    if (GameObject* area = Child(*panel, "UpgradeArea")) {
        manager->upgradeArea = area;
        if (UpgradeCarButton* upgrade = AddUpgradeButton(*area)) {
            Zentavo::Tutorial::ReferenceComponent::Attach(*upgrade->gameObject(), "upgrade.buy_button");
            manager->upgradeCarButton = upgrade;
            manager->uiElements.emplace_back(upgrade);
            if (SkipCooldownButton* skip = upgrade->skipCooldownButton.get()) {
                manager->uiElements.emplace_back(skip);
            }
        }
    }
}

void GarageScreens::Register() {
    Autoplay::GarageVisit::Register();
    Managers::ScreenBuilders::Register("MainMenuView", BuildMainMenuView);
    Managers::ScreenBuilders::Register("UpgradeView", BuildUpgradeView);
    for (int type = 0; type < UpgradeTypes; ++type) {
        Managers::ScreenBuilders::Register(
            "UpgradeSubView_" + std::to_string(type), [type](GameObject& view) {
                BuildUpgradeSubView(view, static_cast<Common::CarUpgradeType>(type));
            });
    }
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::GarageInventoryPopUp),
                                      BuildGarageInventoryPopup);
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::GarageMoveYourCarPopUp),
                                      BuildGarageMoveYourCarPopup);
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::GarageIsFullPopUp),
                                      BuildGarageIsFullPopup);
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::StarUpPopUp), BuildStarUpPopup);
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::SelectPerformancePartPopUp),
                                      BuildSelectPerformancePartPopup);
}

void GarageScreens::BuildMainMenuView(GameObject& view) {
    // The main menu stands in the garage: the garage scene is built with it.
    CarSystem::GarageSceneBuilder::Build();
    auto* manager = view.AddComponent<MainMenuViewManager>();
    WireMainMenuCarInfo(view, *manager);
    WireCarButtons(view, *manager);
    GarageCarsScreens::AddMenuMarks(view, *manager);
    auto* showRoom = view.AddComponent<OpenCarShowRoomOnNewCar>();
    manager->uiElements.emplace_back(showRoom);
    // The buttons the tutorials point at.
    for (const auto& [path, reference] :
         {std::pair{"Race", "main.race_button"}, std::pair{"Upgrade", "main.upgrade_button"},
          std::pair{"Garage", "main.garage_button"}, std::pair{"Store", "main.store_button"}}) {
        if (GameObject* button = Child(view, path)) {
            Zentavo::Tutorial::ReferenceComponent::Attach(*button, reference);
        }
    }
}

void GarageScreens::BuildGarageInventoryPopup(GameObject& root) {
    AddPopupBackdrop(root);
    if (!Managers::ScreenBuilders::FillFromLayout(root, "GarageInventoryPopUp")) {
        root.AddComponent<PlaceholderPopUp>();
        return;
    }
    GameObject& panel = *Child(root, "GarageInventoryPopUp");
    auto* popup = root.AddComponent<GarageInventoryPopup>();
    popup->selectGarageToggleController = AddSelector(panel);
    for (int slot = 0; slot < CarSlots; ++slot) {
        popup->carCards.emplace_back(AddCard<CarCardInGarageInventory>(panel, slot, popup->emptyGOs));
    }
    if (GameObject* cars = Child(panel, "Cars")) {
        AddLayoutHelper(*cars)->EnableAndDisableLayoutImmediately();
    }
    WireClose(panel, *popup);
}

void GarageScreens::BuildGarageMoveYourCarPopup(GameObject& root) {
    AddPopupBackdrop(root);
    if (!Managers::ScreenBuilders::FillFromLayout(root, "GarageMoveYourCarPopUp")) {
        root.AddComponent<PlaceholderPopUp>();
        return;
    }
    GameObject& panel = *Child(root, "GarageMoveYourCarPopUp");
    auto* popup = root.AddComponent<GarageMoveYourCarPopUp>();
    popup->selectGarageToggleController = AddSelector(panel);
    if (GameObject* carObject = Child(panel, "Car")) {
        auto* card = carObject->AddComponent<CarCardUIBase>();
        card->carInfoBaseUI = InfoBlockAt(panel, "Car/Card");
        popup->cardUIBase = card;
    }
    WireClose(panel, *popup);
}

void GarageScreens::BuildGarageIsFullPopup(GameObject& root) {
    AddPopupBackdrop(root);
    if (!Managers::ScreenBuilders::FillFromLayout(root, "GarageIsFullPopUp")) {
        root.AddComponent<PlaceholderPopUp>();
        return;
    }
    GameObject& panel = *Child(root, "GarageIsFullPopUp");
    auto* popup = root.AddComponent<GarageIsFullPopUp>();
    popup->headerText = ChildComponent<engine::Text>(panel, "Title");
    popup->selectedCarFrame = Child(panel, "Cars/SelectedFrame");
    for (int slot = 0; slot < CarSlots; ++slot) {
        popup->carCards.emplace_back(AddCard<CarCardInGarageIsFullPopUp>(panel, slot, popup->emptyGOs));
    }
    if (GameObject* cars = Child(panel, "Cars")) {
        AddLayoutHelper(*cars)->EnableAndDisableLayoutImmediately();
    }
    WireClose(panel, *popup);
}

void GarageScreens::BuildStarUpPopup(GameObject& root) {
    AddPopupBackdrop(root);
    if (!Managers::ScreenBuilders::FillFromLayout(root, "StarUpPopUp")) {
        root.AddComponent<PlaceholderPopUp>();
        return;
    }
    GameObject& panel = *Child(root, "StarUpPopUp");
    auto* popup = root.AddComponent<StarUpPopUp>();
    if (GameObject* carObject = Child(panel, "Car")) {
        auto* card = carObject->AddComponent<CarCardUIBase>();
        card->carInfoBaseUI = InfoBlockAt(panel, "Car/Card");
        popup->cardUIBase = card;
    }
    if (auto* starUp = ChildComponent<engine::Button>(panel, "StarUp")) {
        starUp->onClick.Subscribe(engine::WeakRef<StarUpPopUp>(popup), &StarUpPopUp::StarUp);
    }
    WireClose(panel, *popup);
}

void GarageScreens::BuildSelectPerformancePartPopup(GameObject& root) {
    AddPopupBackdrop(root);
    if (!Managers::ScreenBuilders::FillFromLayout(root, "SelectPerformancePartPopUp")) {
        root.AddComponent<PlaceholderPopUp>();
        return;
    }
    GameObject& panel = *Child(root, "SelectPerformancePartPopUp");
    auto* popup = root.AddComponent<SelectPerformancePartPopUp>();
    popup->noPerformancePartsInfo = Child(panel, "None");
    if (GameObject* list = Child(panel, "Parts")) {
        popup->performancePartsHolder = list;
        popup->hasPerformancePartsInfo = list;
        popup->performancePartsLayoutHelperManager = AddLayoutHelper(*list);
    }
    if (GameObject* makers = Child(panel, "Makers")) {
        popup->manufacturerTogglesHolder = makers;
        popup->manufacturerTogglesGroup = makers->GetComponent<engine::ToggleGroup>();
        popup->manufacturersLayoutHelperManager = AddLayoutHelper(*makers);
        if (GameObject* maker = Child(*makers, "Maker")) {
            popup->performancePartManufacturerTypeFilterPrefab =
                PerformancePartsScreens::AddManufacturerToggle(*maker);
        }
    }
    if (GameObject* entryObject = Child(panel, "Parts/Entry")) {
        auto* entry = entryObject->AddComponent<PerformancePartInPopUpUI>();
        entry->button = entryObject->GetComponent<engine::Button>();
        entry->performancePartDetailUI.countText = ChildComponent<engine::Text>(*entryObject, "Count");
        if (GameObject* chipObject = Child(*entryObject, "Chip")) {
            entry->performancePartSlotUI = AddChip(*chipObject);
        }
        popup->performancePartInPopUpPrefab = entry;
    }
    WireClose(panel, *popup);
}

} // namespace Zentavo::UI
