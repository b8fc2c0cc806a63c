/*
 * Turns layouts into working season-pass screens by adding components to named parts and filling
 * in their references. Register hands the builders to the screen registry by view name, and a
 * builder then receives the view object and attaches its manager. Repeated pieces are not created
 * up front: the managers get BuildColumn and BuildWeek as functions that take a parent, and
 * BuildWeek passes BuildRow on in the same way. Paths such as "Daily/Rows" are what ties this code
 * to the layouts, so a part renamed there has to be renamed here too.
 */
#include "game/ui/garage/season/SeasonPassScreens.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/ui/widgets/CounterTimeTextSetter.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/season/SeasonPassChallengeContainer.h"
#include "game/ui/garage/season/SeasonPassChallengesViewManager.h"
#include "game/ui/garage/season/SeasonPassDailyChallengesGroupContainer.h"
#include "game/ui/garage/season/SeasonPassRewardContainerElite.h"
#include "game/ui/garage/season/SeasonPassRewardsColumnContainer.h"
#include "game/ui/garage/season/SeasonPassRewardsViewManager.h"
#include "game/ui/garage/season/SeasonPassUnlockCurrentLevel.h"
#include "game/ui/garage/season/SeasonPassUnlockLevelContainer.h"
#include "game/ui/garage/season/SeasonPassViewManager.h"
#include "game/ui/garage/season/SeasonPassWeeklyChallengeGroupContainer.h"
#include "game/ui/garage/store/ScreenWiring.h"

#include <string>

namespace Zentavo::UI {

namespace {

// A layout that does not load is logged and gives nullptr, so a builder has to check the result
// before it adds a component.
engine::GameObject* FromLayout(const std::string& name, engine::Transform* parent) {
    std::string error;
    const auto layout = engine::UILayout::Load(name, &error);
    if (!layout) {
        engine::Debug::LogError("Season pass: " + error);
        return nullptr;
    }
    return layout->Instantiate(parent, true);
}

// A countdown text on the CountdownTimer layout at path.
CounterTimeTextSetter* AddCountdown(const engine::GameObject& root, std::string_view path) {
    // Gives nullptr when the component could not be added. Callers wrap the result in a WeakRef
    // without checking it, and the code that later uses the countdown tests the reference first.
    auto* setter = ScreenWiring::Add<CounterTimeTextSetter>(root, path);
    if (setter != nullptr) {
        // From here on the names are looked up under the countdown part itself, not under root,
        // which is why "T1" carries no path prefix.
        engine::GameObject& part = *setter->gameObject();
        TimerUIElements& texts = setter->timerTextElements;
        texts.firstTimeText = ScreenWiring::Ref<engine::Text>(part, "T1");
        texts.firstTimeUnitText = ScreenWiring::Ref<engine::Text>(part, "U1");
        texts.secondTimeText = ScreenWiring::Ref<engine::Text>(part, "T2");
        texts.secondTimeUnitText = ScreenWiring::Ref<engine::Text>(part, "U2");
        texts.thirdTimeText = ScreenWiring::Ref<engine::Text>(part, "T3");
        texts.thirdTimeUnitText = ScreenWiring::Ref<engine::Text>(part, "U3");
    }
    return setter;
}

// Serves both reward tracks, with T choosing the component. Parts are found by prefix from the
// column: for path "Elite" the card goes under "Elite/Card" and the claimed mark is
// "Elite/Claimed".
template <class T> T* AddRewardContainer(const engine::GameObject& column, const std::string& path) {
    auto* container = ScreenWiring::Add<T>(column, path);
    if (container != nullptr) {
        container->spawnTransform = ScreenWiring::TransformAt(column, path + "/Card");
        container->claimContainer =
            engine::WeakRef<engine::GameObject>(ScreenWiring::Find(column, path + "/Claimed"));
    }
    return container;
}

// Used as the prefab function of the rewards view. It gives nullptr when the layout does not load,
// so the caller must be ready for a missing column.
SeasonPassRewardsColumnContainer* BuildColumn(engine::Transform* parent) {
    engine::GameObject* column = FromLayout("SeasonPassColumn", parent);
    if (column == nullptr) {
        return nullptr;
    }
    auto* ui = column->AddComponent<SeasonPassRewardsColumnContainer>();
    ui->levelText = ScreenWiring::Ref<engine::Text>(*column, "Level");
    ui->xpText = ScreenWiring::Ref<engine::Text>(*column, "Xp");
    ui->xpImage = ScreenWiring::Ref<engine::Image>(*column, "XpIcon");
    ui->progressSlider = ScreenWiring::Ref<engine::Slider>(*column, "Progress");
    ui->standartRewardContainer = engine::WeakRef<SeasonPassRewardContainer>(
        AddRewardContainer<SeasonPassRewardContainer>(*column, "Standard"));
    // Checked here, unlike the standard container, because the lock image is set through the
    // pointer before it is wrapped.
    if (auto* elite = AddRewardContainer<SeasonPassRewardContainerElite>(*column, "Elite")) {
        elite->lockImage = ScreenWiring::Ref<engine::Image>(*column, "Elite/Lock");
        ui->extraRewardContainer = engine::WeakRef<SeasonPassRewardContainer>(elite);
    }
    // Activated last, so that anything that runs on activation finds the references already
    // filled.
    column->SetActive(true);
    return ui;
}

// One row of a challenge list, shared by the daily group and the weeks, so a change here shows in
// both.
SeasonPassChallengeContainer* BuildRow(engine::Transform* parent) {
    engine::GameObject* row = FromLayout("SeasonPassChallengeRow", parent);
    if (row == nullptr) {
        return nullptr;
    }
    auto* ui = row->AddComponent<SeasonPassChallengeContainer>();
    ui->nameText = ScreenWiring::Ref<engine::Text>(*row, "Name");
    ui->progressText = ScreenWiring::Ref<engine::Text>(*row, "Progress");
    ui->slider = ScreenWiring::Ref<engine::Slider>(*row, "Slider");
    ui->completedPanel = engine::WeakRef<engine::GameObject>(ScreenWiring::Find(*row, "Done"));
    row->SetActive(true);
    return ui;
}

// Builds one week with an empty row list; the container fills it later through the row builder it
// is given.
SeasonPassWeeklyChallengeGroupContainer* BuildWeek(engine::Transform* parent) {
    engine::GameObject* week = FromLayout("SeasonPassWeek", parent);
    if (week == nullptr) {
        return nullptr;
    }
    auto* ui = week->AddComponent<SeasonPassWeeklyChallengeGroupContainer>();
    // The function is stored, not called. No row exists until the container asks for one.
    ui->seasonPassChallengeContainerPrefab = BuildRow;
    ui->spawnTransform = ScreenWiring::TransformAt(*week, "Rows");
    // Uses the same path as spawnTransform above, since the helper has to manage the part the rows
    // are spawned into. Change both together.
    ui->layoutHelperManager =
        engine::WeakRef<LayoutHelperManager>(ScreenWiring::AddLayoutHelper(*week, "Rows"));
    ui->weekIntText = ScreenWiring::Ref<engine::Text>(*week, "Number");
    ui->localize = ScreenWiring::Ref<engine::LocalizedText>(*week, "Title");
    ui->slider = ScreenWiring::Ref<engine::Slider>(*week, "Slider");
    ui->completeRatio = ScreenWiring::Ref<engine::Text>(*week, "Ratio");
    ui->hideChallengesGO = engine::WeakRef<engine::GameObject>(ScreenWiring::Find(*week, "Cover"));
    // The timer sits inside Cover. The container counts down only for a week that is covered as
    // well, so the timer is not wanted while its parent is hidden.
    ui->counterTimeTextSetter =
        engine::WeakRef<CounterTimeTextSetter>(AddCountdown(*week, "Cover/Timer/CountdownTimer"));
    week->SetActive(true);
    return ui;
}

} // namespace

// The strings are keys and have to agree with the view names under which the screens are
// requested. Nothing is built at this point.
void SeasonPassScreens::Register() {
    Managers::ScreenBuilders::Register("SeasonPassView", BuildSeasonPassView);
    Managers::ScreenBuilders::Register("SeasonPassRewardsView", BuildRewardsView);
    Managers::ScreenBuilders::Register("SeasonPassChallengesView", BuildChallengesView);
}

// Sets references only. The manager fetches the season data itself in FirstInit and writes the
// header there, so this wiring has to come before that.
void SeasonPassScreens::BuildSeasonPassView(engine::GameObject& view) {
    auto* manager = view.AddComponent<SeasonPassViewManager>();
    manager->seasonHeaderText = ScreenWiring::Ref<engine::Text>(view, "Header");
    // The countdown has no end time yet; the manager gives it one when it is enabled.
    manager->seasonEndTimer =
        engine::WeakRef<CounterTimeTextSetter>(AddCountdown(view, "EndsIn/Timer/CountdownTimer"));
}

void SeasonPassScreens::BuildRewardsView(engine::GameObject& view) {
    auto* manager = view.AddComponent<SeasonPassRewardsViewManager>();
    // The number of columns is not known here, so the manager gets the builder and the parent for
    // them instead of finished columns.
    manager->seasonPassRewardsColumnContainerPrefab = BuildColumn;
    manager->content = ScreenWiring::TransformAt(view, "Strip/Viewport/Content");
    manager->layoutHelperManager =
        engine::WeakRef<LayoutHelperManager>(ScreenWiring::AddLayoutHelper(view, "Strip/Viewport/Content"));
    manager->currentLevelIndicator = ScreenWiring::TransformAt(view, "Indicator");
}

// The fixed parts are wired one by one, each in its own check, so a part that could not be added
// leaves the others working. Weeks are not put into uiElements here, because only their builder is
// known at this point.
void SeasonPassScreens::BuildChallengesView(engine::GameObject& view) {
    auto* manager = view.AddComponent<SeasonPassChallengesViewManager>();
    if (auto* daily = ScreenWiring::Add<SeasonPassDailyChallengesGroupContainer>(view, "Daily")) {
        daily->seasonPassChallengeContainerPrefab = BuildRow;
        daily->spawnTransform = ScreenWiring::TransformAt(view, "Daily/Rows");
        daily->layoutHelperManager =
            engine::WeakRef<LayoutHelperManager>(ScreenWiring::AddLayoutHelper(view, "Daily/Rows"));
        daily->counterTimeTextSetter =
            engine::WeakRef<CounterTimeTextSetter>(AddCountdown(view, "Daily/Timer/CountdownTimer"));
        // The daily group is kept twice: in a typed field for direct access, and in uiElements
        // with the view's other elements.
        manager->seasonPassDailyChallengesGroupContainer =
            engine::WeakRef<SeasonPassDailyChallengesGroupContainer>(daily);
        manager->uiElements.emplace_back(daily);
    }
    manager->seasonPassChallengeGroupContainerPrefab = BuildWeek;
    manager->spawnTransform = ScreenWiring::TransformAt(view, "Weeks/Viewport/Content");
    manager->layoutHelperManager =
        engine::WeakRef<LayoutHelperManager>(ScreenWiring::AddLayoutHelper(view, "Weeks/Viewport/Content"));
    // The whole panel is held as an object, apart from the progress component added to the same
    // part below, so the reference does not depend on that component.
    manager->unlockButtonContainer = engine::WeakRef<engine::GameObject>(ScreenWiring::Find(view, "Unlock"));
    if (auto* progress = ScreenWiring::Add<SeasonPassUnlockLevelContainer>(view, "Unlock")) {
        // These paths start from the view, so they repeat the "Unlock/" prefix, unlike the
        // countdown texts.
        progress->preLevelText = ScreenWiring::Ref<engine::Text>(view, "Unlock/Pre");
        progress->nextLevelText = ScreenWiring::Ref<engine::Text>(view, "Unlock/Next");
        progress->slider = ScreenWiring::Ref<engine::Slider>(view, "Unlock/Slider");
        progress->xpText = ScreenWiring::Ref<engine::Text>(view, "Unlock/Xp");
        manager->uiElements.emplace_back(progress);
    }
    // The button and the progress panel hold no reference to each other. Both listen for the
    // level-up event and refresh themselves from the stored data.
    if (auto* unlock = ScreenWiring::Add<SeasonPassUnlockCurrentLevel>(view, "Unlock/Button")) {
        unlock->priceText = ScreenWiring::Ref<engine::Text>(view, "Unlock/Button/Price");
        manager->uiElements.emplace_back(unlock);
    }
}

} // namespace Zentavo::UI
