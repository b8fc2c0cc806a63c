/*
 * Registers the builder of the race view and, when it runs, attaches the HUD's components to an
 * existing layout tree. BuildRaceView collects the shared race data once in a RaceContext; the Add
 * functions then each look up a named part, add its element to the race type's group and hand it
 * its images, texts and variables. The street, drift and drag groups get separate elements fed
 * from the same context. Touch controls and the panel used before the start follow after the
 * groups. A part the layout lacks is skipped, but without "Hud" or "Controls" nothing is wired.
 */
#include "game/ui/race/hud/RaceHudScreens.h"

#include "game/ui/race/RaceScreenLookup.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RaceClock.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/ui/race/gameover/GameOverScreens.h"
#include "game/ui/race/hud/CarPositionsUI.h"
#include "game/ui/race/hud/CarResetUI.h"
#include "game/ui/race/hud/DialNeedleMarks.h"
#include "game/ui/race/hud/DragShiftUI.h"
#include "game/ui/race/hud/DriftScoreUI.h"
#include "game/ui/race/hud/HUDIconSetter.h"
#include "game/ui/race/hud/HudNavigationMarker.h"
#include "game/ui/race/hud/HudOnScreenButton.h"
#include "game/ui/race/hud/KMHAndMPHUI.h"
#include "game/ui/race/hud/NitroButtonController.h"
#include "game/ui/race/hud/ObjectiveCheckBoxUI.h"
#include "game/ui/race/hud/ObjectiveManagerInGameUI.h"
#include "game/ui/race/hud/RacePositionsUI.h"
#include "game/ui/race/hud/RaceTimer.h"
#include "game/ui/race/hud/RaceUIView.h"
#include "game/ui/race/hud/RpmUI.h"
#include "game/ui/race/hud/TouchControlsByDevice.h"
#include "game/ui/race/BeforeRaceTempPanel.h"
#include "game/vehicle/input/CustomOnScreenButton.h"
#include "game/vehicle/input/KARVO_MobileButtons.h"
#include "game/ui/rewards/ShowPackRewardsPopup.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"
#include "game/tutorial/ReferenceComponent.h"

#include <string>

namespace Zentavo::UI {

namespace {

using engine::GameObject;
using engine::Transform;
using InGameSystem::ActiveRaceVariablesHolder_SO;
using InGameSystem::ReferenceManager_RacingSystem;

// The keys the HUD's buttons press, the keyboard's keys of the player's controls.
constexpr const char* NitroKeyPath = "<Keyboard>/rightShift";
constexpr const char* GasKeyPath = "<Keyboard>/upArrow";
constexpr const char* BrakeKeyPath = "<Keyboard>/downArrow";
constexpr const char* LeftKeyPath = "<Keyboard>/leftArrow";
constexpr const char* RightKeyPath = "<Keyboard>/rightArrow";
constexpr const char* HandbrakeKeyPath = "<Keyboard>/space";
constexpr const char* ShiftUpKeyPath = "<Keyboard>/leftShift";
constexpr const char* ShiftDownKeyPath = "<Keyboard>/leftCtrl";

// What every element of the HUD is wired to.
struct RaceContext {
    ActiveRaceVariablesHolder_SO* holder = nullptr;
    ReferenceManager_RacingSystem* registry = nullptr;
    // Null when there is no registry; the elements then get null variables or keep their defaults.
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* player = nullptr;
    InGameSystem::RaceClock* clock = nullptr;
};

// Gathers whatever the scene offers at this moment. Nothing here is looked up again later, so the
// race's objects have to exist before the view is built, or the elements keep null pointers.
RaceContext Context() {
    RaceContext context;
    context.registry = ReferenceManager_RacingSystem::Instance();
    // The race holder has a second source, the scene builder, when no registry is present. The
    // player's values and the race sounds come from the registry alone.
    context.holder = context.registry != nullptr ? context.registry->ActiveRaceVariablesHolder()
                                                 : InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
    context.player =
        context.registry != nullptr ? context.registry->PlayerActiveCarKarvoValuesHolder() : nullptr;
    // The clock is found through the name of the managers object, so the name used to create that
    // object and this constant have to agree.
    if (const GameObject* managers =
            GameObject::Find(std::string(InGameSystem::RacingSceneBuilder::RaceManagersObjectName))) {
        context.clock = managers->GetComponent<InGameSystem::RaceClock>();
    }
    return context;
}

using RaceScreenLookup::Get;
using RaceScreenLookup::Object;
using RaceScreenLookup::Part;

// A slider draws through its "Fill" image.
void BindSliderFill(Transform* sliderObject) {
    auto* slider = sliderObject != nullptr ? sliderObject->GetComponent<engine::Slider>() : nullptr;
    Transform* fillObject = sliderObject != nullptr ? sliderObject->Find("Fill") : nullptr;
    auto* fill = fillObject != nullptr ? fillObject->GetComponent<engine::Image>() : nullptr;
    if (slider == nullptr || fill == nullptr) {
        return;
    }
    // The callback can be called after either part has been destroyed, hence the weak references
    // tested inside it.
    engine::WeakRef<engine::Image> image(fill);
    engine::WeakRef<engine::Slider> source(slider);
    // The raw value passed in is ignored, because a fill amount runs from 0 to 1 while a slider
    // may have another range: on a slider from 0 to 200, a value of 50 fills 0.25.
    slider->onValueChanged.Subscribe(fill, [image, source](float) {
        if (image && source) {
            image->SetFillAmount(source->normalizedValue());
        }
    });
    // The event reports later changes only, so the starting amount is set by hand.
    fill->SetFillAmount(slider->normalizedValue());
}

// Adds a component to the part's object and enters it in the group's lists. Every element goes
// into initElements; one derived from ElementBaseUpdate also goes into updateElements, decided at
// compile time. HUDIconSetter, for example, is in the first list only and HudNavigationMarker in
// both. A null root gives null, so callers need just one check for an absent part.
template <class T> T* AddElement(RaceTypeRelatedUIElements& group, Transform* root) {
    if (root == nullptr) {
        return nullptr;
    }
    auto* element = root->gameObject()->AddComponent<T>();
    group.initElements.emplace_back(element);
    if constexpr (std::is_base_of_v<ElementBaseUpdate, T>) {
        group.updateElements.emplace_back(element);
    }
    return element;
}

void AddTimer(RaceTypeRelatedUIElements& group, Transform& slot, const RaceContext& context) {
    Transform* root = Part(slot, "Timer");
    if (auto* timer = AddElement<RaceTimer>(group, root)) {
        timer->raceClock = context.clock;
        timer->timerMinText = Get<engine::Text>(root, "Min");
        timer->timerSecText = Get<engine::Text>(root, "Sec");
        timer->timerMiliText = Get<engine::Text>(root, "Milli");
        timer->otherRelatedTransformsToShow = {Object(root, "Panel"), Object(root, "Separator1"),
                                               Object(root, "Separator2")};
    }
}

void AddPosition(RaceTypeRelatedUIElements& group, Transform& slot, const RaceContext& context) {
    Transform* root = Part(slot, "Position");
    if (auto* position = AddElement<RacePositionsUI>(group, root)) {
        // The position is not in the context; it is an asset loaded by the name that
        // RacingSceneBuilder defines for it.
        position->myCarPosition = engine::Resources::Load<Common::IntVariable>(
            std::string(InGameSystem::RacingSceneBuilder::MyPositionName));
        const CarSystem::Race_SO_Base* race = context.holder != nullptr ? context.holder->RaceSo() : nullptr;
        // The list holds the opponents without the player, hence the added one: five opponents
        // give a total of 6. Without race data the total is 1.
        position->totalCarCount = race != nullptr ? static_cast<int>(race->AICarHolderList().size()) + 1 : 1;
        position->racePositionsText = Get<engine::Text>(root, "Position");
        position->positionLabelText = Get<engine::Text>(root, "Label");
        position->positionSlashText = Get<engine::Text>(root, "Slash");
        position->totalCarCountText = Get<engine::Text>(root, "Total");
    }
}

void AddSpeed(RaceTypeRelatedUIElements& group, Transform& slot, const RaceContext& context) {
    Transform* root = Part(slot, "Speed");
    if (auto* speed = AddElement<RpmUI>(group, root)) {
        // A null speed variable reads as 0 in the speed display, so the dial can be built without
        // a player's car.
        speed->speedVariable = context.player != nullptr ? context.player->speed : nullptr;
        const auto* settings = Common::GlobalVariablesHolder_SO::Instance().GetSettingsVariablesHolder();
        speed->isKMH = settings != nullptr ? settings->IsMetricKMH() : nullptr;
        speed->kmhValueText = Get<engine::Text>(root, "Speed");
        speed->kmhLabelText = Get<engine::Text>(root, "Unit");
        speed->RPMNeedle = engine::WeakRef<Transform>(root->Find("Needle"));
        // The marks are added to the needle's own object, and only if the layout has a needle.
        if (Transform* needle = root->Find("Needle")) {
            needle->gameObject()->AddComponent<DialNeedleMarks>();
        }
        speed->fakeRPM = context.player != nullptr ? context.player->rpm : nullptr;
        speed->gearLabel = Get<engine::Text>(root, "Gear");
    }
}

void AddNitro(RaceTypeRelatedUIElements& group, Transform& slot, const RaceContext& context) {
    Transform* root = Part(slot, "Nitro");
    auto* nitro = AddElement<NitroButtonController>(group, root);
    if (nitro == nullptr) {
        return;
    }
    nitro->nitroFillAmount = context.player != nullptr ? context.player->nitroFillAmount : nullptr;
    // This is the address of the variable the holder hands out, so the holder has to outlive the
    // controller. Without a holder it is null and the controller never leaves its waiting state by
    // polling.
    nitro->isRaceStarted = context.holder != nullptr ? &context.holder->IsRaceStarted() : nullptr;
    nitro->audioPlayerRace = context.registry != nullptr ? context.registry->AudioPlayerRace_SO() : nullptr;
    NitroButtonUI ui;
    // The fill image lies inside "Filling", the object listed below as shown during the fill, so
    // both appear and disappear together.
    ui.nitroFillImageDuringFill = Get<engine::Image>(root, "Filling/Fill");
    ui.nitroFillImageDuringNitroUse = Get<engine::Image>(root, "Use");
    ui.nitroCircleImage = Get<engine::Image>(root, "Circle");
    // The button and its graphic are on the part's root itself, not on a child. When the spent
    // button is switched off, the whole nitro part goes with it.
    ui.nitroButton = engine::WeakRef<engine::Button>(root->GetComponent<engine::Button>());
    ui.nitroGraphic = engine::WeakRef<engine::Graphic>(root->GetComponent<engine::Image>());
    ui.animator = Object(root, "Glow");
    // "Use" has two roles: its object is switched on when the nitro is full, and its image is then
    // the one that drains while the nitro burns.
    ui.animationGameObjects = {Object(root, "Use")};
    ui.itemsDuringFill = {Object(root, "Filling")};
    nitro->nitroButtonUis.push_back(ui);
    // This must be on the same object as the Button, because HudOnScreenButton looks for the
    // interactable flag among its own object's components.
    root->gameObject()->AddComponent<HudOnScreenButton>()->controlPath = NitroKeyPath;
    Zentavo::Tutorial::ReferenceComponent::Attach(*root->gameObject(), "race.nitro_button");
}

void AddProgress(RaceTypeRelatedUIElements& group, Transform& slot, const RaceContext& context) {
    Transform* root = Part(slot, "Progress");
    auto* progress = AddElement<CarPositionsUI>(group, root);
    if (progress == nullptr) {
        return;
    }
    progress->activeRaceVariablesHolder = context.holder;
    progress->roadUI = Get<engine::Slider>(root, "Road");
    // The order fixes the indices: slider 0 belongs to the player and slider 1 to the rival. Each
    // one also has its fill image bound, since moving the slider would not redraw that by itself.
    for (const char* car : {"Player", "Rival"}) {
        BindSliderFill(root->Find(car));
        progress->sliders.push_back(CarSliderUI{0.0f, Get<engine::Slider>(root, car), {}});
    }
}

void AddObjectives(RaceTypeRelatedUIElements& group, Transform& slot, const RaceContext& context) {
    Transform* root = Part(slot, "Objectives");
    auto* objectives = AddElement<ObjectiveManagerInGameUI>(group, root);
    if (objectives == nullptr) {
        return;
    }
    objectives->race = context.holder != nullptr ? context.holder->RaceSo() : nullptr;
    objectives->objectiveHeader = Object(root, "Header");
    for (const char* name : {"Box0", "Box1", "Box2"}) {
        Transform* boxRoot = Part(*root, name);
        // A box absent from the layout is left out of the list and the later ones move up: without
        // "Box1", "Box2" is second in the list and shows the second objective.
        if (boxRoot == nullptr) {
            continue;
        }
        // Added directly instead of through AddElement, because the objectives element enables and
        // disables its boxes itself. In the group's list as well, they would be driven from two
        // places.
        auto* box = boxRoot->gameObject()->AddComponent<RacingSystem::UI::ObjectiveCheckBoxUI>();
        box->text = Get<engine::Text>(boxRoot, "Text");
        box->checkImage = Object(boxRoot, "Check");
        box->notCheckedImage = Object(boxRoot, "NotChecked");
        objectives->objectiveCheckBoxUIList.emplace_back(box);
    }
}

// Puts two elements on the same root that share the two icons: HUDIconSetter chooses the sprites
// and HudNavigationMarker chooses which icon is on and where it stands.
void AddRivalMarker(RaceTypeRelatedUIElements& group, Transform& slot, const RaceContext& context) {
    Transform* root = Part(slot, "Rival");
    auto* icons = AddElement<HUDIconSetter>(group, root);
    if (icons == nullptr) {
        return;
    }
    icons->race = context.holder != nullptr ? context.holder->RaceSo() : nullptr;
    icons->onScreenIcon = Get<engine::Image>(root, "OnScreen");
    icons->offScreenIcon = Get<engine::Image>(root, "OffScreen");
    // The canvas to switch is the root itself, so hiding it hides both icons, whatever the marker
    // has set on each.
    icons->hudCanvas = engine::WeakRef<GameObject>(root->gameObject());
    if (auto* marker = AddElement<HudNavigationMarker>(group, root)) {
        // The root's rectangle is the area the marker measures against, so its size decides where
        // the edge of the screen lies for the off-screen icon.
        marker->area = engine::WeakRef<engine::RectTransform>(root->GetComponent<engine::RectTransform>());
        marker->onScreenIcon = Get<engine::RectTransform>(root, "OnScreen");
        marker->offScreenIcon = Get<engine::RectTransform>(root, "OffScreen");
        marker->activeRaceVariablesHolder = context.holder;
    }
}

void AddResetFlash(RaceTypeRelatedUIElements& group, Transform& slot, const RaceContext& context) {
    Transform* root = Part(slot, "Reset");
    if (auto* reset = AddElement<CarResetUI>(group, root)) {
        reset->image = engine::WeakRef<engine::Image>(root->GetComponent<engine::Image>());
        reset->activeRaceVariablesHolder = context.holder;
    }
}

RacingSystem::UI::DriftProgressorHolder DriftSide(Transform* root, const char* side) {
    Transform* sideRoot = root != nullptr ? Part(*root, side) : nullptr;
    // The braces fill the holder by position, so the order of these four values has to follow the
    // order of its fields.
    return {Get<engine::Image>(sideRoot, "Ring"), Get<engine::Text>(sideRoot, "Multiplier"),
            Get<engine::Text>(sideRoot, "Score"), engine::WeakRef<Transform>(sideRoot)};
}

void AddDriftScore(RaceTypeRelatedUIElements& group, Transform& slot, const RaceContext& context) {
    Transform* root = Part(slot, "DriftScore");
    auto* drift = AddElement<RacingSystem::UI::DriftScoreUI>(group, root);
    if (drift == nullptr) {
        return;
    }
    // Without the player's values the score variables keep their defaults, while the images and
    // texts below are still wired.
    if (context.player != nullptr) {
        drift->DriftScoreMultiplier = context.player->driftScoreMultiplier;
        drift->DriftScoreMultiplierTimer = context.player->driftScoreMultiplierTimer;
        drift->AngularVelY = context.player->angularVelocityY;
        drift->BaseDriftScoreVariable = context.player->baseDriftScore;
        drift->CurrentExactEarnedDriftScoreVariable = context.player->currentExactEarnedDriftScoreVariable;
    }
    // The left side is index 0 and the right side index 1.
    drift->driftProgressorHolderArray = {DriftSide(root, "Left"), DriftSide(root, "Right")};
    drift->currentDriftScoreProgressorSlider = Get<engine::Slider>(root, "Goal/Bar");
    // The slider is handed to the score element above; this makes its fill image follow whatever
    // value is set on it.
    BindSliderFill(root->Find("Goal/Bar"));
    drift->FinalDriftScoreText = Get<engine::Text>(root, "Goal/Score");
    drift->GoalShowText = Get<engine::Text>(root, "Goal/Target");
    drift->activeRaceVariablesHolder = context.holder;
    drift->audioPlayerRace = context.registry != nullptr ? context.registry->AudioPlayerRace_SO() : nullptr;
}

// Takes no context, since this element is given only its text and its three quality images here.
void AddDragShift(RaceTypeRelatedUIElements& group, Transform& slot) {
    Transform* root = Part(slot, "Shift");
    if (auto* shift = AddElement<DragShiftUI>(group, root)) {
        shift->shiftQualityText = Get<engine::Text>(root, "Quality");
        shift->perfectImage = Get<engine::Image>(root, "Perfect");
        shift->goodImage = Get<engine::Image>(root, "Good");
        shift->badImage = Get<engine::Image>(root, "Bad");
    }
}

// Fills one group per race type from the layout child of that name; without the child, the group
// stays empty. An element used by several types, such as the speed dial, is created anew for each,
// because every type has its own copy of the part in the layout. The order of the calls is the
// order of the group's lists.
void WireGroups(RaceUIView& view, Transform& hud, const RaceContext& context) {
    if (Transform* street = hud.Find("Street")) {
        RaceTypeRelatedUIElements& group = view.streetUIElements;
        AddRivalMarker(group, *street, context);
        AddProgress(group, *street, context);
        AddTimer(group, *street, context);
        AddPosition(group, *street, context);
        AddObjectives(group, *street, context);
        AddSpeed(group, *street, context);
        AddNitro(group, *street, context);
        AddResetFlash(group, *street, context);
    }
    if (Transform* drift = hud.Find("Drift")) {
        RaceTypeRelatedUIElements& group = view.driftUIElements;
        AddTimer(group, *drift, context);
        AddDriftScore(group, *drift, context);
        AddObjectives(group, *drift, context);
        AddSpeed(group, *drift, context);
        AddResetFlash(group, *drift, context);
    }
    if (Transform* drag = hud.Find("Drag")) {
        RaceTypeRelatedUIElements& group = view.dragUIElements;
        AddProgress(group, *drag, context);
        AddPosition(group, *drag, context);
        AddObjectives(group, *drag, context);
        AddSpeed(group, *drag, context);
        AddNitro(group, *drag, context);
        AddDragShift(group, *drag);
    }
}

// The touch group's buttons, each pressing its key while held.
std::vector<engine::WeakRef<GameObject>> TouchButtons(Transform* group) {
    static constexpr std::pair<const char*, const char*> Keys[] = {
        {"Left", LeftKeyPath},          {"Right", RightKeyPath},         {"Gas", GasKeyPath},
        {"Brake", BrakeKeyPath},        {"Handbrake", HandbrakeKeyPath}, {"ShiftUp", ShiftUpKeyPath},
        {"ShiftDown", ShiftDownKeyPath}};
    std::vector<engine::WeakRef<GameObject>> buttons;
    if (group == nullptr) {
        return buttons;
    }
    // Each group is searched for all seven names and yields only the buttons it contains, in the
    // order of the table. A group with just "Gas" and "Left" gives two entries, "Left" first.
    for (const auto& [name, key] : Keys) {
        if (Transform* button = group->Find(name)) {
            button->gameObject()->AddComponent<CustomOnScreenButton>()->SetControlPathInternal(key);
            // Only these three names are given a reference id. The id depends on the name and not
            // on the group, so a "Gas" button under "Street" and one under "Drag" carry the same
            // id.
            Zentavo::Tutorial::ReferenceComponent::AttachByObjectName(
                *button->gameObject(), {{"Gas", "race.gas_button"},
                                        {"ShiftUp", "race.shift_up_button"},
                                        {"Handbrake", "race.handbrake_button"}});
            buttons.emplace_back(button->gameObject());
        }
    }
    return buttons;
}

// The pedals and steering buttons of each race type, shown by the race type once the player's car is
// there, and only to a player who drives by touch.
void WireTouchControls(Transform& controls) {
    Transform* touch = Part(controls, "Touch");
    if (touch == nullptr) {
        return;
    }
    // The four lists are kept apart so that each race type can show its own buttons, and the drag
    // race a further set after its start. A child absent from the layout gives an empty list.
    auto* buttons = touch->gameObject()->AddComponent<KARVO_MobileButtons>();
    buttons->StreetRaceElements = TouchButtons(touch->Find("Street"));
    buttons->DriftRaceElements = TouchButtons(touch->Find("Drift"));
    buttons->DragRaceElements = TouchButtons(touch->Find("Drag"));
    buttons->DragRaceElementsAfterRaceStart = TouchButtons(touch->Find("DragAfterStart"));
    // The braced list copies the four vectors, but the copies refer to the same objects, so the
    // real buttons are switched off. All of them start hidden.
    for (const auto& group : {buttons->StreetRaceElements, buttons->DriftRaceElements,
                              buttons->DragRaceElements, buttons->DragRaceElementsAfterRaceStart}) {
        for (const engine::WeakRef<GameObject>& button : group) {
            // The references were taken from live objects a moment ago, so they are used without a
            // test.
            button->SetActive(false);
        }
    }
    auto* byDevice = touch->gameObject()->AddComponent<TouchControlsByDevice>();
    byDevice->groups.emplace_back(touch->gameObject()->AddComponent<engine::CanvasGroup>());
    // The drag race's pedal leaves the touch controls before the start (see below).
    if (Transform* drag = touch->Find("Drag")) {
        byDevice->groups.emplace_back(drag->gameObject()->AddComponent<engine::CanvasGroup>());
    }
}

// Before the start the drag race's engine-speed dial and its gas pedal wait off screen, come in when
// the opening film ends (the player revs for the launch), and go home at the start, the pedal hidden.
void WireBeforeStartPanel(Transform& tree) {
    Transform* panelRoot = tree.Find("BeforeStart");
    if (panelRoot == nullptr) {
        return;
    }
    auto* panel = panelRoot->gameObject()->AddComponent<BeforeRaceTempPanel>();
    // The paths start at the root of the view and not at "Hud" or "Controls", because the two
    // items come from different branches. An item that is not found is simply not moved.
    for (const char* path : {"Hud/Drag/Speed", "Controls/Touch/HudTouchControls/Drag"}) {
        if (Transform* item = tree.Find(path)) {
            panel->itemsToMove.emplace_back(item);
        }
    }
    // The pedal is in both lists, once as a transform that moves along with the dial and once as
    // an object that can be hidden by itself.
    if (Transform* pedal = tree.Find("Controls/Touch/HudTouchControls/Drag")) {
        panel->gasPedalItems.emplace_back(pedal->gameObject());
    }
}

} // namespace

// Has to be called before a "RaceView" is built, since the builder is found by that name. The
// game-over screens and the pack rewards popup are registered along with it.
void RaceHudScreens::Register() {
    Managers::ScreenBuilders::Register("RaceView", BuildRaceView);
    GameOverScreens::Register();
    ShowPackRewardsPopup::RegisterTemplate();
}

void RaceHudScreens::BuildRaceView(GameObject& view) {
    Transform& tree = *view.transform();
    Transform* hud = tree.Find("Hud");
    Transform* controls = tree.Find("Controls");
    // Checked before the first component is added, so a layout without one of these is left
    // untouched and not half wired.
    if (hud == nullptr || controls == nullptr) {
        engine::Debug::LogError("RaceView layout: the view needs its \"Hud\" and \"Controls\" elements");
        return;
    }
    // Taken once and passed on, so that all groups work with the same holder, player and clock.
    const RaceContext context = Context();
    auto* manager = view.AddComponent<RaceUIView>();
    manager->activeRaceVariablesHolder = context.holder;
    // The two canvas groups are created here, one over the instruments and one over the controls,
    // so the view can treat each half as a whole.
    manager->staticCanvas =
        engine::WeakRef<engine::CanvasGroup>(hud->gameObject()->AddComponent<engine::CanvasGroup>());
    manager->dynamicCanvas =
        engine::WeakRef<engine::CanvasGroup>(controls->gameObject()->AddComponent<engine::CanvasGroup>());
    // The pause button is optional; without it the view's reference stays empty and the rest is
    // still wired.
    if (Transform* pause = controls->Find("Pause")) {
        manager->pauseButton = engine::WeakRef<engine::Behaviour>(pause->GetComponent<engine::Button>());
    }
    WireGroups(*manager, *hud, context);
    WireTouchControls(*controls);
    WireBeforeStartPanel(tree);
}

} // namespace Zentavo::UI
