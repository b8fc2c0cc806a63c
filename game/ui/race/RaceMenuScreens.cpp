/*
 * Assembles the race menu views and two popups by attaching components to layout nodes and filling
 * their references. Register files one builder per name, and each builder later receives the root
 * object it has to furnish. Nodes are looked up by path, and most absent ones leave an empty
 * reference for the component to check. BuildRaceCategoryView adds several kinds of race button
 * and card row, from which RaceCategoryUIViewManager picks when it is enabled. BuildPreRaceView
 * also reaches outside its own view and hangs countdown labels on the camera rigs of the race
 * scene.
 */
#include "game/ui/race/RaceMenuScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIPopup.h"
#include "game/catalogue/AllRaceListHolders_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/cameras/CameraRigManager.h"
#include "game/race/cameras/CameraRigRaceCamera_Base.h"
#include "game/race/cinematic/CinematicController.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/shell/ui/widgets/UnbiasedTimerNewUI.h"
#include "game/ui/garage/CarInfoUI.h"
#include "game/ui/garage/store/ScreenWiring.h"
#include "game/ui/race/BeforeRaceStartCanvas.h"
#include "game/ui/race/BossTauntPopup.h"
#include "game/ui/race/BossTauntPopupInfo.h"
#include "game/ui/race/CameraMovementController3DMap.h"
#include "game/ui/race/CareerCardsController.h"
#include "game/ui/race/CareerCategoryButton.h"
#include "game/ui/race/CategoryButton.h"
#include "game/ui/race/CategoryButtonWithStock.h"
#include "game/ui/race/CategoryRaceCardsController.h"
#include "game/ui/race/Countdown3DObjects.h"
#include "game/ui/race/DifficultyUI.h"
#include "game/ui/race/MapUIViewManager.h"
#include "game/ui/race/ObjectiveUI.h"
#include "game/ui/race/PauseGameEvent.h"
#include "game/ui/race/PauseUIView.h"
#include "game/ui/race/DailyCarDeliveryRaceButton.h"
#include "game/ui/race/RaceButton.h"
#include "game/ui/race/SponsoredRaceButton.h"
#include "game/ui/race/TimeLimitedRaceButton.h"
#include "game/ui/race/RaceCategoryUIViewManager.h"
#include "game/ui/race/RequirementUI.h"
#include "game/ui/race/SkipButtonUI.h"
#include "game/ui/race/ThreeDMapViewManager.h"
#include "game/ui/race/WarningForOverridenRaceValues.h"
#include "game/ui/race/WhereToGetPopUp.h"
#include "game/ui/garage/GarageCarsScreens.h"
#include "game/tutorial/ReferenceComponent.h"

#include <memory>
#include <string>

namespace Zentavo::UI {

namespace {

using engine::GameObject;
using engine::Transform;

// A missing node and a node without the component both give an empty reference, so callers can
// wire optional widgets without a check. The price is that a mistyped path raises no error here.
template <class T> engine::WeakRef<T> Get(Transform& root, std::string_view path) {
    Transform* found = root.Find(path);
    return engine::WeakRef<T>(found != nullptr ? found->GetComponent<T>() : nullptr);
}

// The counterpart of Get for nodes that are switched on and off as a whole, with the same empty
// result when the path is not found.
engine::WeakRef<GameObject> Object(Transform& root, std::string_view path) {
    Transform* found = root.Find(path);
    return engine::WeakRef<GameObject>(found != nullptr ? found->gameObject() : nullptr);
}

// The four dots and the word of a badge included under path.
DifficultyUI* AddBadge(Transform& root, const std::string& path) {
    // The badge is a child of the given place: the path "Difficulty" looks for
    // "Difficulty/DifficultyBadge". Without it the caller gets null and stores an empty reference.
    Transform* badge = root.Find(path + "/DifficultyBadge");
    if (badge == nullptr) {
        return nullptr;
    }
    auto* difficulty = badge->gameObject()->AddComponent<DifficultyUI>();
    difficulty->difficultyText = Get<engine::Text>(*badge, "Word");
    // The node number is also the array index, so Dot0 fills slot 0 and so on up to DotCount - 1.
    // A missing dot leaves its own slot empty without shifting the others.
    for (int i = 0; i < DifficultyUI::DotCount; ++i) {
        difficulty->difficultyImages[static_cast<std::size_t>(i)] =
            Get<engine::Image>(*badge, "Dot" + std::to_string(i));
    }
    return difficulty;
}

// Creates one map button from the shared layout, with a component chosen by the kind of category.
// The fields common to the kinds are filled through the CategoryButton base, and the returned
// pointer belongs to the object placed under parent.
CategoryButton* MakeCategoryButton(Transform& parent, const engine::UILayout& layout,
                                   CarSystem::RaceCategoryListHolder_SO& category) {
    GameObject* object = layout.Instantiate(&parent, true);
    object->name = category.name;
    Transform& root = *object->transform();
    if (engine::Text* name = Get<engine::Text>(root, "Name").get()) {
        name->SetText(category.CategoryName());
    }
    if (engine::Text* carClass = Get<engine::Text>(root, "Class").get()) {
        carClass->SetText(std::string(Common::EnumName(category.CarClass())));
    }
    CategoryButton* button = nullptr;
    // The holder's type is tested before its category, so a time-limited holder gets the stock
    // button whatever RaceCategory it reports.
    if (dynamic_cast<CarSystem::TimeLimitedRaceCategoryListHolder_SO*>(&category) != nullptr) {
        auto* stocked = object->AddComponent<CategoryButtonWithStock>();
        UnbiasedTimerNewUI* timer = ScreenWiring::AddTimer(*object, "Timer/CountdownTimer");
        if (timer != nullptr) {
            // The countdown shows only while the stock refills.
            timer->gameObjectsActiveWhenTimerIsActive.emplace_back(Object(root, "Timer"));
        }
        // The timer may be null when the layout has no such node; the button then holds an empty
        // reference.
        stocked->unbiasedTimerUI = engine::WeakRef<UnbiasedTimerNewUI>(timer);
        button = stocked;
    } else if (category.RaceCategory() == CarSystem::RaceCategory::Career) {
        auto* career = object->AddComponent<CareerCategoryButton>();
        career->bossImage = Get<engine::Image>(root, "Boss");
        button = career;
    } else {
        button = object->AddComponent<CategoryButton>();
    }
    if (engine::GameObject* boss = Object(root, "Boss").get()) {
        // Only the career has a boss to show.
        boss->SetActive(dynamic_cast<CareerCategoryButton*>(button) != nullptr);
    }
    button->raceCategoryListHolder = &category;
    button->priceText = Get<engine::Text>(root, "Price");
    button->priceBG = Get<engine::Image>(root, "PriceBG");
    button->raceCountText = Get<engine::Text>(root, "RaceCountBG/RaceCount");
    button->raceCountBG = Object(root, "RaceCountBG");
    button->difficulty = engine::WeakRef<DifficultyUI>(AddBadge(root, "Difficulty"));
    // Activation stays last, so that whatever it sets off in the button finds the category and the
    // references already in place.
    object->SetActive(true);
    return button;
}

// The layout groups and fitters at and below path, rebuilt on demand.
LayoutHelperManager* AddLayoutHelper(Transform& root, std::string_view path) {
    // An empty path means the root itself. The map's content and the card row use this, as they
    // already hold the node they want.
    Transform* part = path.empty() ? &root : root.Find(path);
    if (part == nullptr) {
        return nullptr;
    }
    auto* helper = part->gameObject()->AddComponent<LayoutHelperManager>();
    helper->_rectTransform =
        engine::WeakRef<engine::RectTransform>(part->GetComponent<engine::RectTransform>());
    // Groups are collected before fitters, into one list. The search happens once, here, so
    // anything added below this node afterwards is not in the list.
    for (auto* group : part->gameObject()->GetComponentsInChildren<engine::LayoutGroup>(true)) {
        helper->layoutGroups.emplace_back(group);
    }
    for (auto* fitter : part->gameObject()->GetComponentsInChildren<engine::ContentSizeFitter>(true)) {
        helper->layoutGroups.emplace_back(fitter);
    }
    return helper;
}

// T decides the button's real type, and ChooseRaceButton later tells the entries apart by exactly
// that, although the list stores them as RaceButton. A layout without the node adds no entry, so
// the manager cannot choose that kind.
template <class T>
void AddRaceButton(RaceCategoryUIViewManager& manager, Transform& tree, const std::string& path) {
    Transform* race = tree.Find(path);
    if (race == nullptr) {
        return;
    }
    auto* button = race->gameObject()->AddComponent<T>();
    button->currencyText = Get<engine::Text>(*race, "RaceButtonBody/Price");
    button->difficulty = engine::WeakRef<DifficultyUI>(AddBadge(*race, "RaceButtonBody/Difficulty"));
    manager.raceButtons.emplace_back(button);
}

// Above a start place, in metres, and the canvas units per metre of the labels hung there.
constexpr float CountdownLabelHeight = 2.5f;
// At 0.01 a label laid out 200 units wide spans 2 metres, as long as its parents are not scaled.
constexpr float CountdownLabelScale = 0.01f;

// One countdown object of a rig: a place that the countdown moves to a racer's start, carrying its
// label (a layout hung in the world) above it.
Transform* AddCountdownObject(Transform& countdown, const char* name, const char* layoutName,
                              Countdown3DObjects::RacerType racer, Countdown3DObjects& objects) {
    GameObject* place = GameObject::Create(name, &countdown);
    std::string error;
    const auto layout = engine::UILayout::Load(layoutName, &error);
    // Without the layout nothing is added to countDownObjects and the caller gets null, which it
    // takes as a sign to leave the texts unwired.
    if (!layout) {
        engine::Debug::LogError("Countdown objects: " + error);
        return nullptr;
    }
    GameObject* label = layout->Instantiate(place->transform(), true);
    // World space makes the label part of the scene, so it stands over the racer instead of being
    // drawn flat on the screen.
    label->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::WorldSpace;
    label->transform()->SetLocalPosition({0.0f, CountdownLabelHeight, 0.0f});
    label->transform()->SetLocalScale({CountdownLabelScale, CountdownLabelScale, CountdownLabelScale});
    label->SetActive(true);
    // The list holds the place and not the label. The countdown can then put the place at the
    // start position itself, and the label keeps its 2.5 metres above it as a child. The label is
    // what gets returned, because the text nodes are found below it.
    objects.countDownObjects.push_back({engine::WeakRef<Transform>(place->transform()), racer});
    return label->transform();
}

// The countdown objects of every race camera rig: the objective over the player's start and, in a
// race against a rival, a mark over the rival's. The rig switches them on when the scene is ready to
// play; a skipped opening (but a drag race's) and the start take them away.
void PlaceCountdownObjects() {
    using InGameSystem::CameraRigManager;
    using InGameSystem::CameraRigRaceCamera_Base;
    using InGameSystem::CinematicController;
    const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
    auto* cameras =
        registry != nullptr ? dynamic_cast<CameraRigManager*>(registry->CameraRigManager()) : nullptr;
    // Covers both a missing registry and a manager of another type. Past this point registry
    // cannot be null, which the next line relies on.
    if (cameras == nullptr) {
        return;
    }
    const InGameSystem::ActiveRaceVariablesHolder_SO* holder = registry->ActiveRaceVariablesHolder();
    // A negative opponent index means there is no rival, so index 0 already counts as one.
    const bool hasRival = holder != nullptr && holder->GetAIOpponentIndex() >= 0;
    // Each rig stands beside the cinematic controller of the same kind of track. The pairs must
    // stay matched, because the controller is given the countdown object of the rig next to it.
    const std::pair<engine::WeakRef<CameraRigRaceCamera_Base>, engine::WeakRef<CinematicController>> rigs[] =
        {{cameras->_cameraRigRaceCameraStreet, cameras->streetRaceTrackCinematicController},
         {cameras->_cameraRigRaceCameraDrag, cameras->dragRaceTrackCinematicController},
         {cameras->_cameraRigRaceCameraDrift, cameras->driftRaceTrackCinematicController}};
    for (const auto& [rig, cinematic] : rigs) {
        GameObject* countdown = rig ? rig->countdown3DObjects.get() : nullptr;
        // A rig that already carries the component was furnished by an earlier build of the view.
        // Skipping it avoids a second set of labels over the same starts.
        if (countdown == nullptr || countdown->GetComponent<Countdown3DObjects>() != nullptr) {
            continue;
        }
        auto* objects = countdown->AddComponent<Countdown3DObjects>();
        // Only the player's label has a verb and a target to fill in; the rival's is placed as it
        // is.
        if (Transform* label = AddCountdownObject(*countdown->transform(), "Player Countdown", "Countdown3D",
                                                  Countdown3DObjects::RacerType::Player, *objects)) {
            objects->targetVerbText = Get<engine::Text>(*label, "Verb");
            objects->targetText = Get<engine::Text>(*label, "Target");
        }
        if (hasRival) {
            AddCountdownObject(*countdown->transform(), "Rival Countdown", "Countdown3DRival",
                               Countdown3DObjects::RacerType::Opponent, *objects);
        }
        countdown->AddComponent<BeforeRaceStartCanvas>();
        // The cinematic reference can be empty even when its rig exists. The labels are placed all
        // the same, and only this link is left out.
        if (cinematic) {
            cinematic->countdown3DObjects = countdown;
        }
    }
}

} // namespace

// Stores the builders without running them, so it has to be called before the first of these views
// or popups is requested. The view names are the lookup keys. The popup names serve twice: as
// template keys here and as layout names inside their builders.
void RaceMenuScreens::Register() {
    Managers::ScreenBuilders::Register("MapView", BuildMapView);
    Managers::ScreenBuilders::Register("MapCarView", BuildMapCarView);
    Managers::ScreenBuilders::Register("RaceCategoryView", BuildRaceCategoryView);
    Managers::ScreenBuilders::Register("PauseView", BuildPauseView);
    Managers::ScreenBuilders::Register("PreRaceView", BuildPreRaceView);
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::BossTauntPopup),
                                      BuildBossTauntPopup);
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::WhereToGetPopUp),
                                      BuildWhereToGetPopUp);
}

// The manager owns the PauseGameEvent through the unique_ptr, so it lives as long as the manager
// keeps it in viewComponentDatas.
void RaceMenuScreens::BuildPauseView(GameObject& view) {
    auto* manager = view.AddComponent<PauseUIView>();
    manager->trailToggle = Object(*view.transform(), "Panel/Trail");
    // The race stands still while the pause view is up.
    manager->viewComponentDatas.push_back(std::make_unique<PauseGameEvent>());
}

// The three nodes are independent and optional: a layout without a skip panel, for instance, still
// gets its start canvas and warning.
void RaceMenuScreens::BuildPreRaceView(GameObject& view) {
    Transform& tree = *view.transform();
    view.AddComponent<PlaceholderViewManager>();
    if (Transform* start = tree.Find("Start")) {
        start->gameObject()->AddComponent<BeforeRaceStartCanvas>();
    }
    if (Transform* warning = tree.Find("OverrideWarning")) {
        auto* check = warning->gameObject()->AddComponent<WarningForOverridenRaceValues>();
        // The text sits on the warning node itself, so it is taken from there directly and not
        // through a child path.
        check->text = engine::WeakRef<engine::Text>(warning->GetComponent<engine::Text>());
    }
    if (Transform* panel = tree.Find("SkipPanel")) {
        auto* skip = panel->gameObject()->AddComponent<SkipButtonUI>();
        skip->skipButton = Object(*panel, "Skip");
    }
    // Works on the race scene's rigs, not on this view, and returns quietly when no camera manager
    // is registered yet.
    PlaceCountdownObjects();
}

// Fills the map with one button per race category, in the order the catalogue lists them. If the
// content node, the race lists or the button layout is missing, the error is logged and the view
// keeps its camera and ripple but has no buttons.
void RaceMenuScreens::BuildMapView(GameObject& view) {
    Transform& tree = *view.transform();
    auto* manager = view.AddComponent<ThreeDMapViewManager>();
    auto* camera = view.AddComponent<CameraMovementController3DMap>();
    manager->cameraMovementController3DMap = engine::WeakRef<CameraMovementController3DMap>(camera);
    manager->rippleAnimation = Object(tree, "Ripple");
    Transform* content = tree.Find("Categories/Viewport/Content");
    const CarSystem::AllRaceListHolders_SO* lists = CarSystem::AllRaceListHolders_SO::Instance();
    if (content == nullptr || lists == nullptr) {
        engine::Debug::LogError("Map view: no category list in the layout or no race lists in the content");
        return;
    }
    std::string error;
    // Loaded once before the loop and instantiated for each category.
    const auto layout = engine::UILayout::Load("CategoryButton", &error);
    if (!layout) {
        engine::Debug::LogError("Map view: " + error);
        return;
    }
    bool careerMarked = false;
    for (CarSystem::RaceCategoryListHolder_SO* category : lists->Items()) {
        if (category == nullptr) {
            continue;
        }
        CategoryButton* button = MakeCategoryButton(*content, *layout, *category);
        // The flag lets only the first career in the list carry the tutorial reference. With
        // careers at positions 0 and 3, the one at 0 gets it, so the order of the race lists
        // decides where a new player is led.
        if (!careerMarked && category->RaceCategory() == CarSystem::RaceCategory::Career) {
            // The first category a new player is led to open: the career of the lowest class.
            Zentavo::Tutorial::ReferenceComponent::Attach(*button->gameObject(), "map.category_button");
            careerMarked = true;
        }
        // The button goes into both lists: allCategoryButtons keeps it under its own type,
        // uiElements among the view's general elements.
        manager->allCategoryButtons.emplace_back(button);
        manager->uiElements.emplace_back(button);
    }
    // Has to follow the loop, because AddLayoutHelper collects the layout groups present at the
    // moment of the call. Made earlier, the helper would miss those inside the buttons.
    manager->layoutHelperManager = engine::WeakRef<LayoutHelperManager>(AddLayoutHelper(*content, ""));
}

// Adds a car information panel to the map. The manager is attached before the panel is looked up,
// so without a panel the view still has a manager, but one with an empty carInfoUI.
void RaceMenuScreens::BuildMapCarView(GameObject& view) {
    Transform& tree = *view.transform();
    auto* manager = view.AddComponent<MapUIViewManager>();
    Transform* panel = tree.Find("CarInfo");
    if (panel == nullptr) {
        engine::Debug::LogError("Map car view: no car information in the layout");
        return;
    }
    auto* info = panel->gameObject()->AddComponent<CarInfoUI>();
    info->carInfoBaseUI.carNameText = Get<engine::Text>(*panel, "CarName");
    // The Class node is the coloured background and its Label child the text, so the two paths
    // overlap on purpose.
    info->carInfoBaseUI.carClassText = Get<engine::Text>(*panel, "Class/Label");
    info->carInfoBaseUI.carClassBG = Get<engine::Image>(*panel, "Class");
    manager->carInfoUI = engine::WeakRef<CarUI_ElementBase>(info);
    manager->uiElements.emplace_back(info);
}

// Wires the category view, leaving the choice between alternatives to the manager. Here the race
// buttons and card rows are only gathered into raceButtons and cardsControllers; which of them is
// shown depends on the category selected at the time the view is enabled.
void RaceMenuScreens::BuildRaceCategoryView(GameObject& view) {
    Transform& tree = *view.transform();
    auto* manager = view.AddComponent<RaceCategoryUIViewManager>();
    manager->carClassBG = Get<engine::Image>(tree, "TopBar/ClassBadge");
    manager->carClassText = Get<engine::Text>(tree, "TopBar/ClassBadge/Class");
    manager->categoryNameText = Get<engine::Text>(tree, "TopBar/Name");
    manager->categoryInfoText = Get<engine::Text>(tree, "TopBar/Info");
    manager->selectCarButton = Get<engine::Button>(tree, "SelectCar");
    GarageCarsScreens::AddSelectCarButton(view);
    manager->gotoStoreButton = Object(tree, "GoToStore");
    if (engine::Button* store = Get<engine::Button>(tree, "GoToStore").get()) {
        // The click handler holds a weak reference instead of the raw pointer, so a click that
        // arrives after the manager is gone does nothing.
        const engine::WeakRef<RaceCategoryUIViewManager> owner(manager);
        store->onClick.Subscribe(manager, [owner] {
            if (RaceCategoryUIViewManager* live = owner.get()) {
                live->OnGoToStoreButtonClick();
            }
        });
    }
    manager->bonusRewards = Object(tree, "Bonus");
    manager->blueprint = Object(tree, "Bonus/Marks/Blueprint");
    manager->performancePart = Object(tree, "Bonus/Marks/PerformancePart");
    manager->customizationItem = Object(tree, "Bonus/Marks/CustomizationItem");
    // These panels change size with the active race. A missing one adds an empty entry, which
    // RebuildLayouts skips.
    for (const char* panel : {"Details/Objectives", "Details/Requirements", "Bonus/Marks"}) {
        manager->layoutHelperManagers.emplace_back(AddLayoutHelper(tree, panel));
    }

    if (Transform* cards = tree.Find("Cards")) {
        auto* controller = cards->gameObject()->AddComponent<CategoryRaceCardsController>();
        controller->activeRaceCashRewardText = Get<engine::Text>(tree, "Reward");
        controller->layoutHelperManager = engine::WeakRef<LayoutHelperManager>(AddLayoutHelper(*cards, ""));
        // The numbered cards serve as the starting value. ChooseCardsController clears it and
        // chooses again from cardsControllers, which is why the controller must be in that list as
        // well.
        manager->raceCardsController = engine::WeakRef<CategoryCardsControllerBase>(controller);
        manager->cardsControllers.push_back(manager->raceCardsController);
    }
    if (Transform* career = tree.Find("CareerCards")) {
        auto* controller = career->gameObject()->AddComponent<CareerCardsController>();
        // Both card controllers refer to the same reward text, which lies outside their own nodes.
        // They can share it because the manager activates only the kind that fits the category.
        controller->activeRaceCashRewardText = Get<engine::Text>(tree, "Reward");
        // Boss0 to Boss3 and Progress0 to Progress3 are added in step, so the same index in both
        // lists leads to nodes with the same number.
        for (int i = 0; i < 4; ++i) {
            controller->mediumBossImages.push_back(Get<engine::Image>(*career, "Boss" + std::to_string(i)));
            controller->progressIcons.push_back(Get<engine::Image>(*career, "Progress" + std::to_string(i)));
        }
        controller->bigBossImage = Get<engine::Image>(*career, "BigBoss");
        controller->rippleAnimation = Object(*career, "Ripple");
        if (Transform* rewards = career->Find("RewardCars")) {
            controller->carRewardContent = engine::WeakRef<Transform>(rewards);
        }
        manager->cardsControllers.emplace_back(controller);
    }
    if (Transform* objectives = tree.Find("Details/Objectives")) {
        auto* panel = objectives->gameObject()->AddComponent<ObjectiveUI>();
        // Three entries are added even if a node is missing, so the position in the list still
        // matches the number in the node's name.
        for (int i = 0; i < 3; ++i) {
            panel->objectiveDetailUis.push_back(
                Get<engine::Text>(*objectives, "Objective" + std::to_string(i)));
        }
        manager->objectiveUI = engine::WeakRef<ObjectiveUI>(panel);
    }
    if (Transform* requirements = tree.Find("Details/Requirements")) {
        auto* panel = requirements->gameObject()->AddComponent<RequirementUI>();
        for (int i = 0; i < 3; ++i) {
            const std::string line = "Requirement" + std::to_string(i);
            // One line gives three references. For i = 1 they are the text at "Requirement1/Text",
            // the image at "Requirement1/Check" and the image on "Requirement1" itself, in the
            // order the aggregate expects.
            panel->requirementDetailUis.push_back({Get<engine::Text>(*requirements, line + "/Text"),
                                                   Get<engine::Image>(*requirements, line + "/Check"),
                                                   Get<engine::Image>(*requirements, line)});
        }
        panel->orText = Object(*requirements, "Or");
        manager->requirementUI = engine::WeakRef<RequirementUI>(panel);
    }
    // Adds one button of each kind, so that ChooseRaceButton finds a candidate for whichever
    // category is opened. A new kind of button needs both a line here and a rule there.
    AddRaceButton<RaceButton>(*manager, tree, "RaceButton");
    // The tutorial reference goes on the plain button's node alone, so the start step can be found
    // only in categories that use that button.
    if (Transform* start = tree.Find("RaceButton")) {
        Zentavo::Tutorial::ReferenceComponent::Attach(*start->gameObject(), "map.start_button");
    }
    AddRaceButton<TimeLimitedRaceButton>(*manager, tree, "TimeLimitedRaceButton");
    AddRaceButton<SponsoredRaceButton>(*manager, tree, "SponsoredRaceButton");
    AddRaceButton<DailyCarDeliveryRaceButton>(*manager, tree, "DailyCarDeliveryRaceButton");
}

// Builds the popup in two stages: first the stretched root and the popup component, then the
// layout and its references. If the layout cannot be filled in or has no panel, the component
// stays on the root with its references empty.
void RaceMenuScreens::BuildBossTauntPopup(GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the root follow its parent: under a
    // parent of 1920 by 1080 it is 1920 by 1080 too.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    auto* popup = root.AddComponent<BossTauntPopup>();
    if (!Managers::ScreenBuilders::FillFromLayout(root,
                                                  std::string(Helper::PopUpNameStrings::BossTauntPopup))) {
        return;
    }
    // The path starts with the layout's own root, which has the popup's name and sits below the
    // object passed in.
    Transform* panel = root.transform()->Find("BossTauntPopup/Panel");
    if (panel == nullptr) {
        return;
    }
    auto* info = panel->gameObject()->AddComponent<BossTauntPopupInfo>();
    info->imageAddressableAtlas = Get<engine::Image>(*panel, "Portrait");
    info->nameText = Get<engine::Text>(*panel, "Name");
    info->messageText = Get<engine::Text>(*panel, "Message");
    info->infoType = Get<engine::Text>(*panel, "Kind");
    popup->bossTauntPopupInfo = engine::WeakRef<BossTauntPopupInfo>(info);
    popup->nextButton = Get<engine::Button>(*panel, "Next");
    // The engine's popup keeps its own list of buttons, so Next is entered there as well as in the
    // game's component.
    if (engine::UIPopup* engineSide = root.GetComponent<engine::UIPopup>()) {
        engineSide->buttons.emplace_back(popup->nextButton);
    }
}

// Follows the same two stages as the boss popup, but the references go straight into the popup
// component, and the close button is connected here.
void RaceMenuScreens::BuildWhereToGetPopUp(GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    auto* popup = root.AddComponent<WhereToGetPopUp>();
    if (!Managers::ScreenBuilders::FillFromLayout(root,
                                                  std::string(Helper::PopUpNameStrings::WhereToGetPopUp))) {
        return;
    }
    Transform* panel = root.transform()->Find("WhereToGetPopUp/Panel");
    if (panel == nullptr) {
        return;
    }
    popup->headerText = Get<engine::Text>(*panel, "Header");
    // Find may return null, which gives an empty reference like the ones from Get.
    popup->contentTransform = engine::WeakRef<Transform>(panel->Find("Sources"));
    const engine::WeakRef<engine::Button> close = Get<engine::Button>(*panel, "Close");
    if (engine::Button* button = close.get()) {
        // The popup is passed as the subscriber along with its member function, so the click calls
        // Close on this very popup.
        button->onClick.Subscribe(popup, &WhereToGetPopUp::Close);
    }
    if (engine::UIPopup* engineSide = root.GetComponent<engine::UIPopup>()) {
        // The same reference is listed with the engine's popup, and is added even when the layout
        // has no Close node.
        engineSide->buttons.emplace_back(close);
    }
}

} // namespace Zentavo::UI
