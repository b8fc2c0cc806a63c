/*
 * Draws a race category as a row of bosses: portraits, progress marks, reward cars and the cash
 * reward. Init must come before OnEnableInit, because it sets the category and the active race
 * index that decide what counts as beaten, current or still to come. Reward views are built when
 * first needed and kept in pool; carCardUIBases lists those in use, so OnDisableInit can shut them
 * down and free them for the next showing.
 */
#include "game/ui/race/CareerCardsController.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/UILayout.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/drivers/Boss_Driver_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/economy/cards/CarCard.h"
#include "game/foundation/text/CurrencyStringConverter.h"
#include "game/foundation/text/StringHelper.h"
#include "game/ui/race/CarRewardInCareerView.h"

namespace Zentavo::UI {

namespace {

template <class T> engine::WeakRef<T> Part(engine::Transform& root, std::string_view path) {
    engine::Transform* found = root.Find(path);
    // A path that is not found gives an empty reference instead of failing.
    return engine::WeakRef<T>(found != nullptr ? found->GetComponent<T>() : nullptr);
}

} // namespace

const CarSystem::Boss_Driver_SO* CareerCardsController::BossOf(const CarSystem::Race_SO_Base* race) {
    if (race == nullptr || race->AICarHolderList().empty()) {
        return nullptr;
    }
    // The boss is expected as the driver of the first AI car. The cast gives null for an ordinary
    // driver, so callers must handle a race without a boss.
    return dynamic_cast<const CarSystem::Boss_Driver_SO*>(race->AICarHolderList().front().Driver());
}

CarSystem::CarDatabase_SO* CareerCardsController::RewardCarOf(const CarSystem::Race_SO_Base& race) {
    // Returns the first match and ignores the rest. A car card counts only if it is a guaranteed
    // reward, unlocks the car outright and names a car; other cards are passed over.
    for (const Common::PotentialReward& entry : race.rewards) {
        if (!entry.Reward()) {
            continue;
        }
        for (const auto& card : entry.Reward()->GetGuaranteedRewards()) {
            const auto* carCard = dynamic_cast<const StoreSystem::CarCard*>(card.get());
            if (carCard != nullptr &&
                carCard->CarCardCountType() == StoreSystem::CarCardCountType::GIVE_BY_UNLOCK &&
                carCard->CardObject() != nullptr) {
                return carCard->CardObject();
            }
        }
    }
    return nullptr;
}

void CareerCardsController::Init(CarSystem::RaceCategoryListHolder_SO* category) {
    raceCategoryListHolder = category;
    // The index is a snapshot: progress made afterwards shows only after another Init.
    activeRaceIndex = category != nullptr ? category->GetActiveRaceIndex() : 0;
}

CarRewardInCareerView* CareerCardsController::TakeRewardView() {
    // A view is free while its object is inactive. Activating it here marks it as taken, so the
    // next call in the same pass does not return it again.
    for (auto& entry : pool) {
        if (CarRewardInCareerView* view = entry.get(); view != nullptr && !view->gameObject()->activeSelf()) {
            view->gameObject()->SetActive(true);
            return view;
        }
    }
    engine::Transform* parent = carRewardContent.get();
    // Null means no further view can be had: no parent to hold it, the capacity reached, or,
    // below, a layout that failed to load.
    if (parent == nullptr || static_cast<int>(pool.size()) >= RewardViewCapacity) {
        return nullptr;
    }
    std::string error;
    const auto layout = engine::UILayout::Load(carRewardPrefab, &error);
    if (!layout) {
        engine::Debug::LogError("Career cards: " + error);
        return nullptr;
    }
    engine::GameObject* object = layout->Instantiate(parent, true);
    object->name = "CarReward" + std::to_string(pool.size());
    auto* view = object->AddComponent<CarRewardInCareerView>();
    engine::Transform& root = *object->transform();
    view->rewardDesc = Part<engine::Text>(root, "Desc");
    view->carInfoBaseUI.carNameText = Part<engine::Text>(root, "CarName");
    view->carInfoBaseUI.carClassText = Part<engine::Text>(root, "Class/Label");
    view->carInfoBaseUI.carClassBG = Part<engine::Image>(root, "Class");
    view->canvasGroup = engine::WeakRef<engine::CanvasGroup>(object->GetComponent<engine::CanvasGroup>());
    object->SetActive(true);
    pool.emplace_back(view);
    return view;
}

void CareerCardsController::OnEnableInit() {
    CategoryCardsControllerBase::OnEnableInit();
    // Without a category only the base class's part runs.
    if (raceCategoryListHolder == nullptr) {
        return;
    }
    const auto& races = raceCategoryListHolder->RaceSoList();
    // There may be more images than races; an index past the end gives null, which BossOf accepts,
    // and the image is switched off.
    const auto raceAt = [&races](std::size_t index) { return index < races.size() ? races[index] : nullptr; };
    for (std::size_t i = 0; i < mediumBossImages.size(); ++i) {
        engine::Image* image = mediumBossImages[i].get();
        if (image == nullptr) {
            continue;
        }
        const CarSystem::Boss_Driver_SO* boss = BossOf(raceAt(i));
        image->SetEnabled(boss != nullptr);
        if (boss == nullptr) {
            image->ClearSprite();
            continue;
        }
        image->SetSpriteName(boss->DriverImage());
        // With an active index of 2, bosses 0 and 1 get the beaten tint and the rest are white.
        // White must be set explicitly, since an image may still carry the tint from an earlier
        // showing.
        image->color = static_cast<int>(i) < activeRaceIndex ? beatedBossImageColor : engine::Color::white();
    }
    if (engine::Image* big = bigBossImage.get()) {
        // A negative index is turned away before the cast, which would wrap it to a huge value. An
        // index past the last race gives no boss and hides the large portrait.
        const CarSystem::Boss_Driver_SO* boss =
            activeRaceIndex >= 0 ? BossOf(raceAt(static_cast<std::size_t>(activeRaceIndex))) : nullptr;
        big->SetEnabled(boss != nullptr);
        if (boss != nullptr) {
            big->SetSpriteName(boss->DriverLargeImage());
        } else {
            big->ClearSprite();
        }
    }
    engine::GameObject* ripple = rippleAnimation.get();
    if (ripple != nullptr) {
        // Hidden first, so it stays off when no mark belongs to the active race.
        ripple->SetActive(false);
    }
    for (std::size_t i = 0; i < progressIcons.size(); ++i) {
        engine::Image* icon = progressIcons[i].get();
        if (icon == nullptr) {
            continue;
        }
        const int index = static_cast<int>(i);
        if (index < activeRaceIndex) {
            icon->SetSpriteName(beatedBossIcon);
        } else if (index == activeRaceIndex) {
            icon->SetSpriteName(activeBossIcon);
            if (ripple != nullptr) {
                ripple->transform()->SetParent(icon->transform(), false);
                // SetParent with false keeps the local placement, so the ripple is then moved onto
                // the mark explicitly.
                ripple->transform()->SetPosition(icon->transform()->position());
                ripple->SetActive(true);
            }
        } else {
            icon->SetSpriteName(nextBossIcon);
        }
    }
    // This only forgets the views, it does not hide them. OnDisableInit has to run between two
    // showings, or views still active would not be handed out again.
    carCardUIBases.clear();
    for (std::size_t i = 0; i < races.size(); ++i) {
        CarSystem::CarDatabase_SO* car = races[i] != nullptr ? RewardCarOf(*races[i]) : nullptr;
        if (car == nullptr) {
            continue;
        }
        CarRewardInCareerView* view = TakeRewardView();
        if (view == nullptr) {
            // Later races would get no view either, so the loop ends; the views already placed
            // stay.
            break;
        }
        // The car is set before the view is enabled, so the view has it by the time OnEnableInit
        // runs.
        view->SetActiveCar(car, true);
        view->OnEnableInit();
        carCardUIBases.emplace_back(view);
        // The mark is chosen by race index, not by the number of views: if only races 2 and 4 give
        // cars, the first two views go under marks 2 and 4. Only x is changed, so the row keeps
        // its height.
        if (i < progressIcons.size()) {
            if (const engine::Image* icon = progressIcons[i].get()) {
                // Under the mark of the boss that gives it.
                engine::Vector3 at = view->transform()->position();
                at.x = icon->transform()->position().x;
                view->transform()->SetPosition(at);
            }
        }
    }
    if (engine::Text* label = activeRaceCashRewardText.get()) {
        label->SetText(std::string(Common::CurrencyStringConverter::CashCurrency()) +
                       Common::StringHelper::Score(raceCategoryListHolder->GetCurrentRaceRewardValue()));
    }
}

void CareerCardsController::OnDisableInit() {
    CategoryCardsControllerBase::OnDisableInit();
    for (auto& image : mediumBossImages) {
        if (engine::Image* alive = image.get()) {
            alive->ClearSprite();
        }
    }
    if (engine::Image* big = bigBossImage.get()) {
        big->ClearSprite();
    }
    for (auto& entry : carCardUIBases) {
        if (CarRewardInCareerView* view = entry.get()) {
            // A view that is already disabled is not shut down a second time, but its object is
            // still deactivated, which returns it to the pool.
            if (view->Enabled()) {
                view->OnDisableInit();
            }
            view->gameObject()->SetActive(false);
        }
    }
    carCardUIBases.clear();
    if (engine::GameObject* ripple = rippleAnimation.get()) {
        ripple->SetActive(false);
    }
}

void CareerCardsController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(carRewardContent);
    map.Remap(bigBossImage);
    map.Remap(rippleAnimation);
    map.Remap(activeRaceCashRewardText);
    for (auto& image : mediumBossImages) {
        map.Remap(image);
    }
    for (auto& icon : progressIcons) {
        map.Remap(icon);
    }
    // The pool and the list of views in use are remapped as well, as they too hold references into
    // the object tree. A new reference member needs its own line here.
    for (auto& view : pool) {
        map.Remap(view);
    }
    for (auto& view : carCardUIBases) {
        map.Remap(view);
    }
}

} // namespace Zentavo::UI
