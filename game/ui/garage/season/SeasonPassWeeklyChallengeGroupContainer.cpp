/*
 * Fills in one week's number and progress and decides whether it is open, covered or counting
 * down. That choice compares _index with currentWeek, so both must be set before OnEnableInit. The
 * texts are written in FirstInit, while cover and countdown are chosen again on each enable. The
 * countdown is started, ticked and stopped by hand from here.
 */
#include "game/ui/garage/season/SeasonPassWeeklyChallengeGroupContainer.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/challenges/SeasonPassChallengeGroup.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/shell/ui/widgets/CounterTimeTextSetter.h"

#include <string>

namespace Zentavo::UI {

void SeasonPassWeeklyChallengeGroupContainer::FirstInit() {
    SeasonPassChallengeGroupContainer::FirstInit();
    // Without a challenge group the week is drawn as not started: an empty bar and "%0".
    const float ratio =
        seasonPassChallengeGroup != nullptr ? seasonPassChallengeGroup->GetCompleteRatio() : 0.0f;
    if (engine::Slider* bar = slider.get()) {
        bar->SetValue(ratio);
    }
    const std::string week = std::to_string(_index);
    if (engine::Text* number = weekIntText.get()) {
        number->SetText(week);
    }
    if (engine::LocalizedText* title = localize.get()) {
        title->SetParameter("X", week);
    }
    if (engine::Text* percent = completeRatio.get()) {
        // The fraction is cut, not rounded: a ratio of 0.667 reads "%66".
        percent->SetText("%" + std::to_string(static_cast<int>(ratio * 100.0f)));
    }
}

// With currentWeek 3, weeks up to index 4 are open and those from index 5 on are covered.
bool SeasonPassWeeklyChallengeGroupContainer::IsCovered() const {
    return _index >= currentWeek + 2;
}

void SeasonPassWeeklyChallengeGroupContainer::OnEnableInit() {
    SeasonPassChallengeGroupContainer::OnEnableInit();
    // Only the first covered week counts down: with currentWeek 3 that is index 5, while index 6
    // is covered without a timer. The result holds until the next enable.
    countingDown = _index == currentWeek + 2;
    if (engine::GameObject* cover = hideChallengesGO.get()) {
        cover->SetActive(IsCovered());
    }
    if (CounterTimeTextSetter* countdown = counterTimeTextSetter.get()) {
        countdown->gameObject()->SetActive(countingDown);
        if (countingDown) {
            countdown->Init(nextWeeklyChallengeTimer);
            countdown->OnEnableInit();
        }
    }
}

void SeasonPassWeeklyChallengeGroupContainer::OnDisableInit() {
    SeasonPassChallengeGroupContainer::OnDisableInit();
    // Only a week that was counting down has started its timer, so the others have nothing to
    // stop.
    if (CounterTimeTextSetter* countdown = counterTimeTextSetter.get();
        countdown != nullptr && countdown->Enabled()) {
        countdown->OnDisableInit();
    }
}

void SeasonPassWeeklyChallengeGroupContainer::UpdateInit(float deltaTime) {
    if (CounterTimeTextSetter* countdown = counterTimeTextSetter.get();
        countdown != nullptr && countdown->Enabled()) {
        countdown->UpdateInit(deltaTime);
    }
}

void SeasonPassWeeklyChallengeGroupContainer::RemapReferences(const engine::CloneMap& map) {
    SeasonPassChallengeGroupContainer::RemapReferences(map);
    map.Remap(weekIntText);
    map.Remap(localize);
    map.Remap(slider);
    map.Remap(completeRatio);
    map.Remap(hideChallengesGO);
    map.Remap(counterTimeTextSetter);
}

} // namespace Zentavo::UI
