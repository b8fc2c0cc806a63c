/*
 * Turns two plain element trees into working screens by adding components to named elements and
 * filling in their references. Register files one builder for each view. The game-over builder
 * wires the racers, the win and lose panels and the buttons around one shared race holder; the
 * finish-line builder gives each banner an animator and a motion and hooks up the confetti.
 * Elements are found by name or by a path such as "Detail/Time/Min", so renaming one in the layout
 * means changing it here too.
 */
#include "game/ui/race/gameover/GameOverScreens.h"

#include "game/ui/race/RaceScreenLookup.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/ui/widgets/PilotXPAndLevelUI.h"
#include "game/ui/garage/CarInfoUI.h"
#include "game/ui/garage/spend/SpendRewardedButton.h"
#include "game/ui/race/gameover/ConfettiParticles.h"
#include "game/ui/race/gameover/FinishLine3DUIView.h"
#include "game/ui/race/gameover/FinishLineBannerMotion.h"
#include "game/ui/race/gameover/GameOverCarSnapshotManager.h"
#include "game/ui/race/gameover/GameOverUIView.h"
#include "game/ui/race/gameover/LoseUI.h"
#include "game/ui/race/gameover/NextRaceButton.h"
#include "game/ui/race/gameover/PlayerAndRivalUIOnGameOverManager.h"
#include "game/ui/race/gameover/RacerDetailGameOver.h"
#include "game/ui/race/gameover/RestartRaceButton.h"
#include "game/ui/race/gameover/WinUI.h"
#include "game/tutorial/ReferenceComponent.h"

#include <string>
#include <vector>

namespace Zentavo::UI {

namespace {

using engine::GameObject;
using engine::Transform;

// Handed to the panels as their title colours. The confetti list repeats both values, so a change
// of either colour has to be made there as well.
constexpr engine::Color WinColour{0.298f, 0.686f, 0.314f, 1.0f};
constexpr engine::Color LoseColour{0.898f, 0.224f, 0.208f, 1.0f};

using RaceScreenLookup::Get;
using RaceScreenLookup::Object;
using RaceScreenLookup::Part;

// The confetti of a win, in the house colours.
const std::vector<engine::Color> ConfettiColours = {{1.0f, 0.702f, 0.0f, 1.0f},
                                                    {0.298f, 0.686f, 0.314f, 1.0f},
                                                    {0.247f, 0.663f, 0.961f, 1.0f},
                                                    {1.0f, 1.0f, 1.0f, 1.0f},
                                                    {0.898f, 0.224f, 0.208f, 1.0f}};

// Seconds of the banners' "GameOver" clips, and when the win clip bursts the confetti (the banner has
// landed).
constexpr float BannerClipSeconds = 0.6f;
// Has to stay below the clip's length to fall within the clip: 0.25 of 0.6 seconds is about 42
// percent of the way through.
constexpr float ConfettiAtSeconds = 0.25f;

// A finish-line banner's animator, with its one "GameOver" clip, and the motion that follows it.
engine::WeakRef<engine::Animator> BannerAnimator(GameObject* banner, FinishLineBannerMotion::Style style,
                                                 bool withConfetti) {
    // A missing banner yields an empty reference, which FinishLine3DUIView checks for before each
    // use of an animator.
    if (banner == nullptr) {
        return {};
    }
    auto* animator = banner->AddComponent<engine::Animator>();
    // Keeps the banner at full speed while game time is slowed, on the same clock as the confetti.
    animator->useUnscaledTime = true;
    engine::AnimatorState clip;
    // This name ties three places together: the view plays the state by it, and
    // FinishLineBannerMotion compares against its own constant with the same text. If they differ,
    // the clip runs but the banner does not move.
    clip.name = std::string(FinishLine3DUIView::GameOverState);
    clip.length = BannerClipSeconds;
    if (withConfetti) {
        // Uses the constant that the view binds its callback to, so the event reaches
        // RestartParticles. Only the win banner asks for it.
        clip.events.push_back(
            {ConfettiAtSeconds, std::string(FinishLine3DUIView::RestartParticlesEvent), {}});
    }
    animator->states.push_back(std::move(clip));
    auto* motion = banner->AddComponent<FinishLineBannerMotion>();
    // The motion reads its progress from this very animator; without the reference its LateUpdate
    // returns at once.
    motion->animator = engine::WeakRef<engine::Animator>(animator);
    motion->style = style;
    return engine::WeakRef<engine::Animator>(animator);
}

// Fills one racer's slot from the elements below root. The side is set before the null check, so a
// slot without an element still knows which side it is.
void WireRacer(PlayerAndRivalLeftRightGameOver& racer, Transform* root, bool isLeft) {
    racer.isLeftCar = isLeft;
    if (root == nullptr) {
        return;
    }
    racer.image = Get<engine::Image>(root, "Photo");
    // The car info is optional: without the element the slot's reference is left as it was, and
    // the rest is still wired.
    if (Transform* info = root->Find("CarInfo")) {
        auto* carInfo = info->gameObject()->AddComponent<CarInfoUI>();
        carInfo->carInfoBaseUI.carNameText = Get<engine::Text>(info, "CarName");
        racer.carInfoUI = engine::WeakRef<CarInfoUI>(carInfo);
    }
    auto* detail = root->gameObject()->AddComponent<RacerDetailGameOver>();
    // The time difference text wired below lies inside this same element, so hiding the element
    // hides that text along with it.
    detail->HideGOIfNoBeatOpponent = Object(root, "Detail/Rival");
    detail->positionText = Get<engine::Text>(root, "Detail/Position");
    detail->finishTimeTextMinute = Get<engine::Text>(root, "Detail/Time/Min");
    detail->finishTimeTextSecond = Get<engine::Text>(root, "Detail/Time/Sec");
    detail->finishTimeTextMillisecond = Get<engine::Text>(root, "Detail/Time/Milli");
    detail->finishTimeDifferenceForPlayerText = Get<engine::Text>(root, "Detail/Rival/Difference");
    detail->racerNameText = Get<engine::Text>(root, "Detail/Name");
    detail->racerImage = Get<engine::Image>(root, "Detail/Portrait");
    racer.racerDetail = engine::WeakRef<RacerDetailGameOver>(detail);
}

// Shared wiring for the win and the lose panel, which differ here only in the component type and
// the title colour. Panel has to derive from WinLoseUI_Base, as the result is returned as a
// pointer to it. The buttons come in separately because they lie outside the panel's root.
template <class Panel>
WinLoseUI_Base* WireResult(Transform* root, Transform& buttons, engine::Color colour,
                           InGameSystem::ActiveRaceVariablesHolder_SO* holder) {
    if (root == nullptr) {
        return nullptr;
    }
    auto* panel = root->gameObject()->AddComponent<Panel>();
    panel->activeRaceVariablesHolder = holder;
    panel->titleColor = colour;
    panel->titleImage = Get<engine::Image>(root, "Title");
    // Each assignment replaces the list with a single entry; the info and status texts wired next
    // lie inside the second group's element.
    panel->beatOpponenetGOs = {Object(root, "Objective/BeatOpponent")};
    panel->otherObjectiveGOs = {Object(root, "Objective/Other")};
    panel->objectiveInfoText = Get<engine::Text>(root, "Objective/Other/Info");
    panel->objectiveStatusText = Get<engine::Text>(root, "Objective/Other/Status");
    panel->cashRewardIcon = Get<engine::Image>(root, "Rewards/CashIcon");
    panel->rewardText = Get<engine::Text>(root, "Rewards/Cash");
    panel->xpValueText = Get<engine::Text>(root, "Rewards/Xp");
    // The level widget is added only when its element exists, and its own parts are looked up
    // relative to that element, not to the panel's root.
    if (Transform* level = root->Find("Rewards/Level")) {
        auto* widget = level->gameObject()->AddComponent<PilotXPAndLevelUI>();
        widget->xpProgressor = Get<engine::Image>(level, "Progress");
        widget->currentLevelText = Get<engine::Text>(level, "LevelText");
        panel->pilotXPAndLevelUI = engine::WeakRef<PilotXPAndLevelUI>(widget);
    }
    panel->rewardedVideoRewardAmountText = Get<engine::Text>(root, "Rewarded/Amount");
    // Despite its name this field gets the element itself, the same one that carries the rewarded
    // button below.
    panel->rewardedAnimator = Object(root, "Rewarded");
    if (Transform* rewarded = root->Find("Rewarded")) {
        auto* button = rewarded->gameObject()->AddComponent<SpendRewardedButton>();
        panel->rewardedButton = engine::WeakRef<SpendRewardedButton>(button);
    }
    // Both panels are given the same Restart and Next objects, so whatever one panel does to them
    // also holds for the other.
    panel->restartButtonGO = Object(&buttons, "Restart");
    panel->nextRaceButtonGO = Object(&buttons, "Next");
    return panel;
}

} // namespace

void GameOverScreens::Register() {
    // Only the functions are filed here under their view names; nothing is built until a builder
    // is called with a view.
    Managers::ScreenBuilders::Register("GameOverView", BuildGameOverView);
    Managers::ScreenBuilders::Register("FinishLine3DView", BuildFinishLine3DView);
}

void GameOverScreens::BuildGameOverView(GameObject& view) {
    Transform& tree = *view.transform();
    Transform* racers = tree.Find("Racers");
    Transform* buttons = tree.Find("Buttons");
    // Both elements are dereferenced further down. Stopping before the first AddComponent leaves
    // the view without any of these components rather than half wired.
    if (racers == nullptr || buttons == nullptr) {
        engine::Debug::LogError(
            "GameOverView layout: the view needs its \"Racers\" and \"Buttons\" elements");
        return;
    }
    // The one holder goes to the view, the results, both panels and the next and restart buttons,
    // so they all refer to the same active race.
    InGameSystem::ActiveRaceVariablesHolder_SO* holder = InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
    auto* manager = view.AddComponent<GameOverUIView>();
    manager->activeRaceVariablesHolder = holder;
    manager->homeButton = Get<engine::Button>(buttons, "Home");

    // Sits on the racers' element, while the results manager sits on the view; the results get a
    // reference to it to reach the photos.
    auto* snapshots = racers->gameObject()->AddComponent<GameOverCarSnapshotManager>();
    auto* results = view.AddComponent<PlayerAndRivalUIOnGameOverManager>();
    results->activeRaceVariablesHolder = holder;
    results->carSnapshotManager = engine::WeakRef<GameOverCarSnapshotManager>(snapshots);
    results->carImagesContainerHorizontalGroup =
        engine::WeakRef<engine::LayoutGroup>(racers->GetComponent<engine::LayoutGroup>());
    // The last argument marks the side: true for the left slot, false for the right.
    WireRacer(results->leftRacer, Part(*racers, "Left"), true);
    WireRacer(results->rightRacer, Part(*racers, "Right"), false);
    // The list holds the win panel first and the lose panel second.
    results->winLoseUIList.emplace_back(WireResult<WinUI>(Part(tree, "Win"), *buttons, WinColour, holder));
    results->winLoseUIList.emplace_back(WireResult<LoseUI>(Part(tree, "Lose"), *buttons, LoseColour, holder));

    // This is the object the panels already hold as nextRaceButtonGO, and Restart below matches
    // restartButtonGO in the same way.
    auto* next = buttons->Find("Next")->gameObject()->AddComponent<NextRaceButton>();
    Zentavo::Tutorial::ReferenceComponent::Attach(*next->gameObject(), "gameover.continue_button");
    next->activeRaceVariablesHolder = holder;
    next->currencyText = Get<engine::Text>(buttons, "Next/Price");
    auto* restart = buttons->Find("Restart")->gameObject()->AddComponent<RestartRaceButton>();
    restart->activeRaceVariablesHolder = holder;
    restart->currencyText = Get<engine::Text>(buttons, "Restart/Price");

    // The photos need the snapshot camera's textures before the panels are filled.
    manager->uiElements = {engine::WeakRef<ElementBase>(snapshots), engine::WeakRef<ElementBase>(results),
                           engine::WeakRef<ElementBase>(next), engine::WeakRef<ElementBase>(restart)};
}

void GameOverScreens::BuildFinishLine3DView(GameObject& view) {
    auto* manager = view.AddComponent<FinishLine3DUIView>();
    manager->activeRaceVariablesHolder = InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
    // Both banners have to be looked up before the animators are made, since BannerAnimator adds
    // its components to these objects.
    manager->gameOver3dWin = Object(view.transform(), "Win");
    manager->gameOver3dLose = Object(view.transform(), "Lose");
    // The win banner pops in and its clip carries the confetti event; the lose banner drops in and
    // has no event.
    manager->winAnimator =
        BannerAnimator(manager->gameOver3dWin.get(), FinishLineBannerMotion::Style::PopIn, true);
    manager->loseAnimator =
        BannerAnimator(manager->gameOver3dLose.get(), FinishLineBannerMotion::Style::DropIn, false);
    // Without this element the particle reference stays empty, and the clip's event then has no
    // effect.
    if (Transform* confetti = view.transform()->Find("Confetti")) {
        auto* particles = confetti->gameObject()->AddComponent<ConfettiParticles>();
        particles->colours = ConfettiColours;
        manager->winParticle = engine::WeakRef<ConfettiParticles>(particles);
    }
    manager->dontEffectByPopups = true;
}

} // namespace Zentavo::UI
