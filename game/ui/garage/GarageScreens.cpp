/*
 * Turns layouts into working garage screens: the builders find laid-out objects by path, add the
 * components that drive them and connect those to each other. Register hands the builders to the
 * screen and popup registries under fixed names. A view builder adds its view manager, then stores
 * the elements it makes there; a popup builder adds the backdrop, fills the root from a layout and
 * sets the fields of the popup component. Helpers that return a component give nullptr when its
 * object is missing, and the callers test for that or store the empty result.
 */
#include "game/ui/garage/GarageScreens.h"

#include "engine/core/GameObject.h"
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
#include "game/ui/garage/GarageScreenParts.h"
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
// Card slots in a garage popup, Cars/Slot0 to Cars/Slot5. AddCarInfoPanel counts its stars with it
// too, so a new value changes both.
constexpr int CarSlots = 6;

// Shared by the helpers and builders below; its text opens the log line for a missing part. It is
// constructed during static initialisation, so no builder may run before that.
const GarageScreenParts Layout{"Garage screens"};

// The information block of a card or panel laid out like GarageCarCard / GarageCarInfoPanel.
CarInfoBaseUI InfoBlockAt(const GameObject& root, const std::string& path) {
    // A block comes back even for a wrong path: missing texts and images are logged one by one and
    // leave their fields empty.
    CarInfoBaseUI block;
    // The path Car/Card, for example, leads to Car/Card/Name and Car/Card/Class/Label.
    const std::string at = path + "/";
    block.carNameText = Layout.ChildComponent<engine::Text>(root, at + "Name");
    block.carBrandText = Layout.ChildComponent<engine::Text>(root, at + "Brand");
    block.carClassText = Layout.ChildComponent<engine::Text>(root, at + "Class/Label");
    block.carClassBG = Layout.ChildComponent<engine::Image>(root, at + "Class");
    block.carVPText = Layout.ChildComponent<engine::Text>(root, at + "VP");
    // The car's picture, when the layout has one.
    if (engine::Transform* found = root.transform()->Find(at + "Picture")) {
        // The picture is optional, which is why it is found with a plain Find: Layout.Child would
        // log its absence as an error.
        auto* picture = found->gameObject()->AddComponent<SpriteUIAddressableAtlas>();
        picture->image = found->gameObject()->GetComponent<engine::Image>();
        block.carImage = picture;
    }
    return block;
}

// The information panel laid out like GarageCarInfoPanel, at path.
CarInfoUI* AddCarInfoPanel(GameObject& view, const std::string& path) {
    // CarInfoUI sits on this object, while the texts it shows are one level lower, under Panel.
    GameObject* panel = Layout.Child(view, path);
    if (panel == nullptr) {
        return nullptr;
    }
    auto* info = panel->AddComponent<CarInfoUI>();
    // This assignment replaces the whole block, so the race type and the stars have to be set
    // after it.
    info->carInfoBaseUI = InfoBlockAt(view, path + "/Panel");
    info->carInfoBaseUI.carTypeText = Layout.ChildComponent<engine::Text>(view, path + "/Panel/RaceType");
    // Reads Star0 to Star5. A missing star still adds an entry, so entry i stays star i.
    for (int i = 0; i < CarSlots; ++i) {
        info->carInfoBaseUI.starManager.starImages.emplace_back(
            Layout.ChildComponent<engine::Image>(view, path + "/Panel/Stars/Star" + std::to_string(i)));
    }
    if (GameObject* stars = Layout.Child(view, path + "/Panel/Stars")) {
        info->layoutHelperManagers.emplace_back(GarageScreenParts::AddLayoutHelper(*stars));
    }
    return info;
}

// Wires the information panel and then the canvas around it. Without the panel it stops early, and
// the canvas gets no controller either.
void WireMainMenuCarInfo(GameObject& view, MainMenuViewManager& manager) {
    CarInfoUI* info = AddCarInfoPanel(view, "CarInfoCanvas/CarInfo");
    if (info == nullptr) {
        return;
    }
    manager.carInfoUI = info;
    manager.uiElements.emplace_back(info);
    if (GameObject* canvasObject = Layout.Child(view, "CarInfoCanvas")) {
        // The canvas goes on the parent of the panel. The controller switches this component, not
        // the object, so CarInfoUI below it is not deactivated.
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        auto* cinematic = canvasObject->AddComponent<CinematicCanvasController>();
        cinematic->canvas = canvas;
        manager.uiElements.emplace_back(cinematic);
    }
}

void WireCarButtons(GameObject& view, MainMenuViewManager& manager) {
    manager.previousCarButton = Layout.ChildComponent<engine::Button>(view, "PreviousCar");
    manager.nextCarButton = Layout.ChildComponent<engine::Button>(view, "NextCar");
    // Both lists get an entry even when the mark is missing from the layout, so whoever walks them
    // has to allow for empty references.
    manager.previousCarButtonElements.emplace_back(Layout.Child(view, "PreviousCar/GarageMark"));
    manager.nextCarButtonElements.emplace_back(Layout.Child(view, "NextCar/GarageMark"));
    // The manager gets the plain objects here; StarUpReady is looked up again below to receive its
    // component, so its absence is logged twice.
    manager.starUpReadyButton = Layout.Child(view, "StarUpReady");
    manager.seasonPassButton = Layout.Child(view, "SeasonPass");
    if (GameObject* starUp = Layout.Child(view, "StarUpReady")) {
        manager.uiElements.emplace_back(starUp->AddComponent<StarUpReadyButton>());
    }
    if (GameObject* garage = Layout.Child(view, "Garage")) {
        auto* open = garage->AddComponent<OpenGarageInventoryButton>();
        manager.uiElements.emplace_back(open);
    }
}

// Stretches the root over its whole parent, with anchors in opposite corners and no extra size,
// and tints it. The popup builders call this before they try the layout, so a placeholder popup
// dims the scene as well.
void AddPopupBackdrop(GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    root.AddComponent<engine::Image>()->color = PopupBackdrop;
}

// The close button of a popup hides it.
template <class Popup> void WireClose(GameObject& panel, Popup& popup) {
    // Expects the button directly under the panel and a Close method without arguments on the
    // popup. The weak reference means the click handler does not keep the popup alive.
    if (auto* close = Layout.ChildComponent<engine::Button>(panel, "Close")) {
        close->onClick.Subscribe(engine::WeakRef<Popup>(&popup), &Popup::Close);
    }
}

// Builds the garage selector shared by the inventory and the move popup. The children GarageToggle
// and LockedGarage become the controller's two prefabs, and a missing child leaves its prefab
// field empty. The popups hand the controller their callback later, in FirstInit.
SelectGarageToggleController* AddSelector(GameObject& panel) {
    GameObject* garages = Layout.Child(panel, "Garages");
    if (garages == nullptr) {
        return nullptr;
    }
    auto* controller = garages->AddComponent<SelectGarageToggleController>();
    controller->layoutHelperManager = GarageScreenParts::AddLayoutHelper(*garages);
    // The group is expected on the Garages object itself, next to the layout group the helper
    // uses.
    controller->toggleGroup = garages->GetComponent<engine::ToggleGroup>();
    if (GameObject* toggleObject = Layout.Child(panel, "Garages/GarageToggle")) {
        auto* toggle = toggleObject->AddComponent<SelectGarageToggle>();
        toggle->toggle = toggleObject->GetComponent<engine::Toggle>();
        toggle->text = Layout.ChildComponent<engine::Text>(*toggleObject, "Label");
        toggle->target = toggleObject->GetComponent<engine::Image>();
        controller->togglePrefab = toggle;
    }
    if (GameObject* lockedObject = Layout.Child(panel, "Garages/LockedGarage")) {
        auto* locked = lockedObject->AddComponent<LockedGarageButton>();
        locked->button = lockedObject->GetComponent<engine::Button>();
        locked->text = Layout.ChildComponent<engine::Text>(*lockedObject, "Label");
        controller->lockedGarageButtonPrefab = locked;
    }
    return controller;
}

// Card can be any type with carInfoBaseUI and OnClick, which lets one helper serve both garage
// popups. Slot 2 leads to Cars/Slot2/Empty and Cars/Slot2/Card, with the card's texts below
// Cars/Slot2/Card/Card.
template <class Card>
Card* AddCard(GameObject& panel, int slot, std::vector<engine::WeakRef<GameObject>>& empties) {
    const std::string at = "Cars/Slot" + std::to_string(slot);
    // Added before the card is looked up, and the callers add the returned pointer even when it is
    // nullptr. So emptyGOs and carCards both keep their index equal to the slot number, which the
    // popups rely on when they compare it with the car count.
    empties.emplace_back(Layout.Child(panel, at + "/Empty"));
    GameObject* cardObject = Layout.Child(panel, at + "/Card");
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

// Number of type tabs and of sub-view builders. The loops cast 0 to 5 straight to CarUpgradeType,
// so the enum has to number its types the same way.
constexpr int UpgradeTypes = 6;
// The position of a name is cast to CarStatType, and the slots array in AddStatBars follows the
// same order. Reordering one without the others would put values on the wrong bar.
constexpr const char* StatBarNames[] = {"TopSpeed", "Acceleration", "Handling", "Nitro"};

// Serves CarStatSlider and CarDPSSlider, which share the field names used here. The name is that
// of the bar's object under Stats, and its sliders and texts are looked up below that object.
template <class Bar> Bar* AddStatBar(GameObject& stats, const std::string& name) {
    GameObject* object = Layout.Child(stats, name);
    if (object == nullptr) {
        return nullptr;
    }
    auto* bar = object->AddComponent<Bar>();
    bar->actualValueSlider = Layout.ChildComponent<engine::Slider>(*object, "Actual");
    bar->valueWithUpgradeSlider = Layout.ChildComponent<engine::Slider>(*object, "WithUpgrade");
    bar->maxValueSlider = Layout.ChildComponent<engine::Slider>(*object, "Max");
    bar->statEffectValueText = Layout.ChildComponent<engine::Text>(*object, "Effect");
    // The value text and its animator go together: the animator is added to the text's own object
    // and given that text. Without the text neither is set, but the bar is still returned.
    if (auto* value = Layout.ChildComponent<engine::Text>(*object, "Value")) {
        bar->valueText = value;
        auto* animator = value->gameObject()->AddComponent<TextAnimator>();
        animator->SetText(value);
    }
    return bar;
}

CarStatSlidersUI* AddStatBars(GameObject& panel) {
    GameObject* stats = Layout.Child(panel, "Stats");
    if (stats == nullptr) {
        return nullptr;
    }
    auto* bars = stats->AddComponent<CarStatSlidersUI>();
    // Pointers to the four fields let the loop fill them by index: stat 2 builds the Handling bar,
    // marks it as CarStatType 2 and stores it in handlingSlider. A missing bar leaves its field
    // empty.
    engine::WeakRef<CarStatSlider_Base>* slots[] = {&bars->topSpeedSlider, &bars->accelerationSlider,
                                                    &bars->handlingSlider, &bars->nitroSlider};
    for (int stat = 0; stat < 4; ++stat) {
        if (auto* bar = AddStatBar<CarStatSlider>(*stats, StatBarNames[stat])) {
            bar->carStatType = static_cast<Common::CarStatType>(stat);
            *slots[stat] = bar;
        }
    }
    // Kept out of the loop because it has a type of its own and gets no carStatType. Its header
    // stands beside the bar under Stats, not inside it.
    if (auto* dps = AddStatBar<CarDPSSlider>(*stats, "DPS")) {
        dps->header = Layout.Child(*stats, "DPSHeader");
        bars->dpsSlider = dps;
    }
    return bars;
}

// The button, the timer and the skip button lie side by side under area. Without the button
// nothing is wired; a missing Timer or Skip just leaves that reference of the button empty.
UpgradeCarButton* AddUpgradeButton(GameObject& area) {
    GameObject* object = Layout.Child(area, "UpgradeButton");
    if (object == nullptr) {
        return nullptr;
    }
    auto* upgrade = object->AddComponent<UpgradeCarButton>();
    upgrade->button = object->GetComponent<engine::Button>();
    auto* price = object->AddComponent<ButtonWithPrice>();
    price->priceText = Layout.ChildComponent<engine::Text>(*object, "Price");
    upgrade->buttonWithPrice = price;
    if (GameObject* timer = Layout.Child(area, "Timer")) {
        upgrade->counterTimer = timer;
        auto* texts = timer->AddComponent<CounterTimeTextSetter>();
        texts->timerTextElements.firstTimeText = Layout.ChildComponent<engine::Text>(*timer, "First");
        texts->timerTextElements.firstTimeUnitText = Layout.ChildComponent<engine::Text>(*timer, "FirstUnit");
        texts->timerTextElements.secondTimeText = Layout.ChildComponent<engine::Text>(*timer, "Second");
        texts->timerTextElements.secondTimeUnitText =
            Layout.ChildComponent<engine::Text>(*timer, "SecondUnit");
        texts->timerTextElements.thirdTimeText = Layout.ChildComponent<engine::Text>(*timer, "Third");
        texts->timerTextElements.thirdTimeUnitText = Layout.ChildComponent<engine::Text>(*timer, "ThirdUnit");
        // Completes a chain: the upgrade button refers to the countdown, the countdown to the text
        // setter, and the setter to the six value and unit texts.
        auto* countdown = timer->AddComponent<UnbiasedTimerNewUI>();
        countdown->counterTimeTextSetter = texts;
        upgrade->unbiasedTimerProxyWithUpgradeVariable = countdown;
    }
    // Stored on the upgrade button, from where BuildUpgradeSubView picks it up and adds it to the
    // view's elements.
    if (GameObject* skip = Layout.Child(area, "Skip")) {
        auto* button = skip->AddComponent<SkipCooldownButton>();
        button->button = skip->GetComponent<engine::Button>();
        upgrade->skipCooldownButton = button;
    }
    return upgrade;
}

// Used for the part slots and for the entry of the part-choice popup, so both layouts need the
// same children: Class with its Label, Rarity and Maker.
PerformancePartSlotUI* AddChip(GameObject& chipObject) {
    auto* chip = chipObject.AddComponent<PerformancePartSlotUI>();
    chip->classText = Layout.ChildComponent<engine::Text>(chipObject, "Class/Label");
    chip->classBG = Layout.ChildComponent<engine::Image>(chipObject, "Class");
    chip->rarityText = Layout.ChildComponent<engine::Text>(chipObject, "Rarity");
    chip->manufacturerText = Layout.ChildComponent<engine::Text>(chipObject, "Maker");
    return chip;
}

// Wires the part slots of one upgrade type together with the advantage marks and the free-slot
// mark. The result is nullptr just when the Parts object is missing; gaps inside the block leave
// single fields empty.
PerformancePartsManagerUI* AddPartsBlock(GameObject& panel) {
    GameObject* block = Layout.Child(panel, "Parts");
    if (block == nullptr) {
        return nullptr;
    }
    auto* parts = block->AddComponent<PerformancePartsManagerUI>();
    parts->upgradeTypeNameText = Layout.ChildComponent<engine::Text>(*block, "Name");
    parts->stageText = Layout.ChildComponent<engine::Text>(*block, "Stage");
    if (GameObject* marks = Layout.Child(*block, "Advantages")) {
        auto* advantages = marks->AddComponent<AdvantagesUI>();
        const char* stats[] = {"TopSpeed", "Acceleration", "Handling", "Nitro"};
        // The index picks both the name and the array entry, so Acceleration goes to entry 1. What
        // is stored is the layout helper added to the mark, not the mark itself.
        for (std::size_t stat = 0; stat < std::size(stats); ++stat) {
            if (GameObject* mark = Layout.Child(*marks, stats[stat])) {
                advantages->advantages[stat] = GarageScreenParts::AddLayoutHelper(*mark);
            }
        }
        parts->advantagesUI = advantages;
    }
    for (int slot = 0; slot < PerformancePartsManagerUI::SlotCount; ++slot) {
        GameObject* slotObject = Layout.Child(*block, "Slots/Slot" + std::to_string(slot));
        if (slotObject == nullptr) {
            // Skipping leaves this position of upgradePartUIList empty, so slot 2 stays at index 2
            // even when slot 1 is missing.
            continue;
        }
        auto* slotButton = slotObject->AddComponent<PerformancePartUI>();
        slotButton->button = slotObject->GetComponent<engine::Button>();
        slotButton->image = slotObject->GetComponent<engine::Image>();
        slotButton->emptyChipImage = Layout.Child(*slotObject, "Empty");
        slotButton->unlockStageText = Layout.ChildComponent<engine::Text>(*slotObject, "Unlock");
        if (GameObject* chipObject = Layout.Child(*slotObject, "Chip")) {
            slotButton->chip = AddChip(*chipObject);
        }
        parts->upgradePartUIList[static_cast<std::size_t>(slot)] = slotButton;
    }
    // Goes over the same slots again for their Fill objects, hides them and stores the resulting
    // mark in parts, which therefore has to exist by now.
    GarageCarsScreens::AddFreeSlotMark(*block, *parts);
    return parts;
}

// Wires the card progress display of the upgrade view. Without the CardStatus object the manager's
// reference to it stays empty.
void AddCardStatus(GameObject& view, UpgradeViewManager& manager) {
    GameObject* status = Layout.Child(view, "CardStatus");
    if (status == nullptr) {
        return;
    }
    auto* container = status->AddComponent<CardElementParentContainer>();
    container->messageText = Layout.ChildComponent<engine::Text>(*status, "Message");
    if (GameObject* bar = Layout.Child(*status, "Bar")) {
        auto* progress = bar->AddComponent<CardCountProgressorUI>();
        progress->slider = bar->GetComponent<engine::Slider>();
        // The count text is a neighbour of the bar under CardStatus, although the progress
        // component on the bar owns the reference.
        progress->cardCountText = Layout.ChildComponent<engine::Text>(*status, "Count");
        container->cardCountProgressorUI = progress;
    }
    // The manager gets the whole object, not the container component, and gets it even when the
    // bar is missing.
    manager.carCardElementParentContainer = status;
}

} // namespace

// Builds the frame around the six upgrade types: car panel, type tabs, marks, VP texts, card
// status and the star-up and close buttons. The body for a single type comes from
// BuildUpgradeSubView.
void GarageScreens::BuildUpgradeView(GameObject& view) {
    auto* manager = view.AddComponent<UpgradeViewManager>();
    if (CarInfoUI* info = AddCarInfoPanel(view, "CarInfo")) {
        // The panel goes into two of the manager's lists, carUIs and uiElements, and so do the
        // type buttons below.
        manager->carUIs.emplace_back(info);
        manager->uiElements.emplace_back(info);
    }
    // Created before the tabs so that the loop can fill its button array, but added to uiElements
    // after them.
    auto* lowest = view.AddComponent<EnableLowestUpgradeTypeOnUpgrade>();
    // The tutorials point at the type buttons by their place under this holder, ENGINE first.
    if (GameObject* types = Layout.Child(view, "Types")) {
        Zentavo::Tutorial::ReferenceComponent::Attach(*types, "upgrade.type_buttons");
    }
    // The number is the tab name, the enum value and the array index in one: 4 reads Types/Type4
    // and fills entry 4 of uiButtons and selectedTypeMarks. A missing tab leaves those entries
    // empty, and an upgrade that makes this type the cheapest then presses nothing.
    for (int type = 0; type < UpgradeTypes; ++type) {
        GameObject* tab = Layout.Child(view, "Types/Type" + std::to_string(type));
        if (tab == nullptr) {
            continue;
        }
        auto* typeButton = tab->AddComponent<UpgradeTypeButton>();
        typeButton->upgradeType = static_cast<Common::CarUpgradeType>(type);
        typeButton->button = tab->GetComponent<engine::Button>();
        typeButton->levelText = Layout.ChildComponent<engine::Text>(*tab, "Icon/Level");
        typeButton->notificationIcon = Layout.ChildComponent<engine::Image>(*tab, "Icon");
        // Copies the reference set three lines up, so the button has to be assigned first.
        lowest->uiButtons[static_cast<std::size_t>(type)] = typeButton->button;
        manager->selectedTypeMarks[static_cast<std::size_t>(type)] = Layout.Child(*tab, "Selected");
        manager->carUIs.emplace_back(typeButton);
        manager->uiElements.emplace_back(typeButton);
    }
    manager->uiElements.emplace_back(lowest);
    GarageCarsScreens::AddUpgradeMarks(view, *manager);
    // The animators are put on the same two text objects that the manager's fields below point to.
    for (const char* name : {"VP/Current", "VP/Next"}) {
        if (auto* text = Layout.ChildComponent<engine::Text>(view, name)) {
            text->gameObject()->AddComponent<TextAnimator>()->SetText(text);
        }
    }
    manager->currentVPText = Layout.ChildComponent<engine::Text>(view, "VP/Current");
    manager->nextVPText = Layout.ChildComponent<engine::Text>(view, "VP/Next");
    AddCardStatus(view, *manager);
    // One object plays two parts: its StarUpReadyButton joins the elements, and the manager refers
    // to the object itself through starUpButton.
    if (GameObject* starUp = Layout.Child(view, "StarUp")) {
        manager->uiElements.emplace_back(starUp->AddComponent<StarUpReadyButton>());
        manager->starUpButton = starUp;
    }
    if (auto* close = Layout.ChildComponent<engine::Button>(view, "CloseUpgrade")) {
        close->onClick.Subscribe(engine::WeakRef<UpgradeViewManager>(manager),
                                 &UpgradeViewManager::BackFromUpgrade);
    }
}

// Builds the body for one upgrade type: stat bars, part slots and the upgrade area. The three are
// independent of each other, so a layout without one of them still gets the rest.
void GarageScreens::BuildUpgradeSubView(GameObject& view, Common::CarUpgradeType type) {
    auto* manager = view.AddComponent<UpgradeSubUIViewManager>();
    manager->carUpgradeType = type;
    // Everything below hangs on this panel. Without it the view keeps a manager that knows its
    // type and has no elements.
    GameObject* panel = Layout.Child(view, "Body/Panel");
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
        if (GameObject* slots = Layout.Child(*panel, "Parts/Slots")) {
            Zentavo::Tutorial::ReferenceComponent::Attach(*slots, "upgrade.slot_holder");
        }
    }
    if (GameObject* area = Layout.Child(*panel, "UpgradeArea")) {
        // Set before the button is looked for, so the manager knows the area even when it holds no
        // upgrade button.
        manager->upgradeArea = area;
        if (UpgradeCarButton* upgrade = AddUpgradeButton(*area)) {
            Zentavo::Tutorial::ReferenceComponent::Attach(*upgrade->gameObject(), "upgrade.buy_button");
            manager->upgradeCarButton = upgrade;
            manager->uiElements.emplace_back(upgrade);
            // AddUpgradeButton leaves this reference empty when the layout has no Skip object;
            // then there is nothing to add.
            if (SkipCooldownButton* skip = upgrade->skipCooldownButton.get()) {
                manager->uiElements.emplace_back(skip);
            }
        }
    }
}

// Ties names to builders; no screen is built here. The names passed to ScreenBuilders and the
// PopUpNameStrings constants are what other code asks for, so changing one means changing its
// users as well.
void GarageScreens::Register() {
    Autoplay::GarageVisit::Register();
    Managers::ScreenBuilders::Register("MainMenuView", BuildMainMenuView);
    Managers::ScreenBuilders::Register("UpgradeView", BuildUpgradeView);
    for (int type = 0; type < UpgradeTypes; ++type) {
        // Registers UpgradeSubView_0 to UpgradeSubView_5. The lambda captures type by value
        // because it runs after the loop, when the variable no longer exists.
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
    // Added ahead of the wiring helpers, since they store what they find in it.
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
        // The four buttons are direct children of the view. A missing one is logged and gets no
        // reference, and the loop goes on with the rest.
        if (GameObject* button = Layout.Child(view, path)) {
            Zentavo::Tutorial::ReferenceComponent::Attach(*button, reference);
        }
    }
}

// Builds the popup that lists a garage's cars: the selector, six card slots and the close button.
// Its fields must be set before GarageInventoryPopup::FirstInit runs, because that skips a
// controller it doesn't find.
void GarageScreens::BuildGarageInventoryPopup(GameObject& root) {
    AddPopupBackdrop(root);
    // Without a usable layout the root gets a placeholder popup instead, and none of the wiring
    // below is attempted.
    if (!Managers::ScreenBuilders::FillFromLayout(root, "GarageInventoryPopUp")) {
        root.AddComponent<PlaceholderPopUp>();
        return;
    }
    // Relies on the filled layout having an object with the layout's own name directly under root;
    // the result is used without a test. The other popup builders here do the same.
    GameObject& panel = *Layout.Child(root, "GarageInventoryPopUp");
    auto* popup = root.AddComponent<GarageInventoryPopup>();
    popup->selectGarageToggleController = AddSelector(panel);
    for (int slot = 0; slot < CarSlots; ++slot) {
        popup->carCards.emplace_back(AddCard<CarCardInGarageInventory>(panel, slot, popup->emptyGOs));
    }
    if (GameObject* cars = Layout.Child(panel, "Cars")) {
        // One pass places the slots. Showing a garage later switches the Empty and Card children
        // inside the slots, not the slots themselves, so the grid keeps its shape.
        GarageScreenParts::AddLayoutHelper(*cars)->EnableAndDisableLayoutImmediately();
    }
    WireClose(panel, *popup);
}

// Builds the popup for picking a car's new garage: one card for the car and the same selector the
// inventory uses.
void GarageScreens::BuildGarageMoveYourCarPopup(GameObject& root) {
    AddPopupBackdrop(root);
    if (!Managers::ScreenBuilders::FillFromLayout(root, "GarageMoveYourCarPopUp")) {
        root.AddComponent<PlaceholderPopUp>();
        return;
    }
    GameObject& panel = *Layout.Child(root, "GarageMoveYourCarPopUp");
    auto* popup = root.AddComponent<GarageMoveYourCarPopUp>();
    popup->selectGarageToggleController = AddSelector(panel);
    // The card sits on Car and its texts below Car/Card. If Car is missing, the popup still works
    // as a selector, because FirstInit tests the card before using it.
    if (GameObject* carObject = Layout.Child(panel, "Car")) {
        auto* card = carObject->AddComponent<CarCardUIBase>();
        card->carInfoBaseUI = InfoBlockAt(panel, "Car/Card");
        popup->cardUIBase = card;
    }
    WireClose(panel, *popup);
}

// Builds the popup for choosing the car to swap with. It uses the same slot paths as the inventory
// popup, with a card type that carries out the swap.
void GarageScreens::BuildGarageIsFullPopup(GameObject& root) {
    AddPopupBackdrop(root);
    if (!Managers::ScreenBuilders::FillFromLayout(root, "GarageIsFullPopUp")) {
        root.AddComponent<PlaceholderPopUp>();
        return;
    }
    GameObject& panel = *Layout.Child(root, "GarageIsFullPopUp");
    auto* popup = root.AddComponent<GarageIsFullPopUp>();
    popup->headerText = Layout.ChildComponent<engine::Text>(panel, "Title");
    // The frame starts out under Cars; ShowCards hides it and moves it onto the moving car's card
    // when there is one.
    popup->selectedCarFrame = Layout.Child(panel, "Cars/SelectedFrame");
    for (int slot = 0; slot < CarSlots; ++slot) {
        popup->carCards.emplace_back(AddCard<CarCardInGarageIsFullPopUp>(panel, slot, popup->emptyGOs));
    }
    if (GameObject* cars = Layout.Child(panel, "Cars")) {
        GarageScreenParts::AddLayoutHelper(*cars)->EnableAndDisableLayoutImmediately();
    }
    WireClose(panel, *popup);
}

// Builds the star-up popup: a card for the car, the button that triggers StarUp and the close
// button.
void GarageScreens::BuildStarUpPopup(GameObject& root) {
    AddPopupBackdrop(root);
    if (!Managers::ScreenBuilders::FillFromLayout(root, "StarUpPopUp")) {
        root.AddComponent<PlaceholderPopUp>();
        return;
    }
    GameObject& panel = *Layout.Child(root, "StarUpPopUp");
    auto* popup = root.AddComponent<StarUpPopUp>();
    if (GameObject* carObject = Layout.Child(panel, "Car")) {
        auto* card = carObject->AddComponent<CarCardUIBase>();
        card->carInfoBaseUI = InfoBlockAt(panel, "Car/Card");
        popup->cardUIBase = card;
    }
    // The button shares its path name with the popup's action: a layout without StarUp still
    // opens, but offers nothing except Close.
    if (auto* starUp = Layout.ChildComponent<engine::Button>(panel, "StarUp")) {
        starUp->onClick.Subscribe(engine::WeakRef<StarUpPopUp>(popup), &StarUpPopUp::StarUp);
    }
    WireClose(panel, *popup);
}

// Builds the part-choice popup: a parts list, a row of maker filters and one sample entry that
// serves as prefab for the list.
void GarageScreens::BuildSelectPerformancePartPopup(GameObject& root) {
    AddPopupBackdrop(root);
    if (!Managers::ScreenBuilders::FillFromLayout(root, "SelectPerformancePartPopUp")) {
        root.AddComponent<PlaceholderPopUp>();
        return;
    }
    GameObject& panel = *Layout.Child(root, "SelectPerformancePartPopUp");
    auto* popup = root.AddComponent<SelectPerformancePartPopUp>();
    popup->noPerformancePartsInfo = Layout.Child(panel, "None");
    if (GameObject* list = Layout.Child(panel, "Parts")) {
        // The same object is both the parent for the entries and the block that stands for having
        // parts; None is its counterpart.
        popup->performancePartsHolder = list;
        popup->hasPerformancePartsInfo = list;
        popup->performancePartsLayoutHelperManager = GarageScreenParts::AddLayoutHelper(*list);
    }
    if (GameObject* makers = Layout.Child(panel, "Makers")) {
        popup->manufacturerTogglesHolder = makers;
        popup->manufacturerTogglesGroup = makers->GetComponent<engine::ToggleGroup>();
        popup->manufacturersLayoutHelperManager = GarageScreenParts::AddLayoutHelper(*makers);
        // Looked up below Makers, so this child is the sample toggle inside the row that holds the
        // filters.
        if (GameObject* maker = Layout.Child(*makers, "Maker")) {
            popup->performancePartManufacturerTypeFilterPrefab =
                PerformancePartsScreens::AddManufacturerToggle(*maker);
        }
    }
    // The sample entry lies inside the Parts list itself. It is wired completely before it is
    // stored as the prefab.
    if (GameObject* entryObject = Layout.Child(panel, "Parts/Entry")) {
        auto* entry = entryObject->AddComponent<PerformancePartInPopUpUI>();
        entry->button = entryObject->GetComponent<engine::Button>();
        entry->performancePartDetailUI.countText = Layout.ChildComponent<engine::Text>(*entryObject, "Count");
        if (GameObject* chipObject = Layout.Child(*entryObject, "Chip")) {
            entry->performancePartSlotUI = AddChip(*chipObject);
        }
        popup->performancePartInPopUpPrefab = entry;
    }
    WireClose(panel, *popup);
}

} // namespace Zentavo::UI
