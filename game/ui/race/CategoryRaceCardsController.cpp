/*
 * Shows a category's races as a row of cards that are built once and then reused. Init stores the
 * category and its active race, and OnEnableInit takes one card per visible race, fills it and
 * starts listening for card presses. OnDisableInit stops listening and switches the cards off,
 * which is what makes them free again. The pool holds every card built, while pooledRaceCardList
 * holds just those in the current showing.
 */
#include "game/ui/race/CategoryRaceCardsController.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILayout.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/foundation/text/CurrencyStringConverter.h"
#include "game/foundation/text/StringHelper.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/race/RaceCard.h"
#include "game/tutorial/ReferenceComponent.h"

#include <algorithm>

namespace Zentavo::UI {

namespace {

// A missing child and a child without the component both give an empty reference, so a layout may
// leave parts out without failing here.
template <class T> engine::WeakRef<T> Part(engine::Transform& root, std::string_view path) {
    engine::Transform* found = root.Find(path);
    return engine::WeakRef<T>(found != nullptr ? found->GetComponent<T>() : nullptr);
}

} // namespace

void CategoryRaceCardsController::Init(CarSystem::RaceCategoryListHolder_SO* category) {
    raceCategoryListHolder = category;
    // The active index is a snapshot that decides which cards are skipped. Init has to be called
    // again before the next enable if the category has moved on, or the row starts from the old
    // race.
    activeRaceIndex = category != nullptr ? category->GetActiveRaceIndex() : 0;
    showCompletedRaceCards = category != nullptr && category->ShowCompletedRaceCards();
}

RaceCard* CategoryRaceCardsController::TakeCard() {
    // A card is free when its own object is switched off, so no separate list of free cards is
    // kept. Taking one switches it on at once; otherwise the next call would hand out the same
    // card. Scanning from the front reuses cards in the order they were built.
    for (auto& entry : pool) {
        if (RaceCard* card = entry.get(); card != nullptr && !card->gameObject()->activeSelf()) {
            card->gameObject()->SetActive(true);
            return card;
        }
    }
    std::string error;
    const auto layout = engine::UILayout::Load(raceCard, &error);
    if (!layout) {
        engine::Debug::LogError("Race cards: " + error);
        return nullptr;
    }
    engine::GameObject* object = layout->Instantiate(transform(), true);
    object->name = "RaceCard" + std::to_string(pool.size());
    // Only the first card ever built gets the tutorial reference, so the name belongs to a single
    // object. It stays with that card through later reuse.
    if (pool.empty()) {
        Zentavo::Tutorial::ReferenceComponent::Attach(*object, "map.race_card");
    }
    auto* card = object->AddComponent<RaceCard>();
    engine::Transform& root = *object->transform();
    card->raceNameText = Part<engine::Text>(root, "Number");
    card->rewardTextDummy = Part<engine::Text>(root, "Reward");
    card->cashImage = Part<engine::Image>(root, "CashIcon");
    card->activeRaceCardImage = Part<engine::Image>(root, "Active");
    card->raceTypeText = Part<engine::Text>(root, "RaceType");
    if (engine::Transform* lock = root.Find("Lock")) {
        card->lockImage = engine::WeakRef<engine::GameObject>(lock->gameObject());
    }
    card->raceRaceCardButton = engine::WeakRef<engine::Button>(object->GetComponent<engine::Button>());
    object->SetActive(true);
    pool.emplace_back(card);
    return card;
}

void CategoryRaceCardsController::OnEnableInit() {
    ElementBase::OnEnableInit();
    pooledRaceCardList.clear();
    if (raceCategoryListHolder == nullptr) {
        return;
    }
    const int count = raceCategoryListHolder->RaceCount();
    for (int index = 0; index < count; ++index) {
        // Completed races lie before the active index. With 10 races and active index 3, indices 0
        // to 2 are skipped and seven cards are shown, or all ten when completed races are shown
        // too.
        if (index < activeRaceIndex && !showCompletedRaceCards) {
            continue;
        }
        RaceCard* card = TakeCard();
        // A null card means the pool had no free one and the layout failed to load. The loop stops
        // with the cards made so far, rather than logging the same failure for each remaining
        // race.
        if (card == nullptr) {
            break;
        }
        card->Init(raceCategoryListHolder, index);
        card->OnEnableInit();
        pooledRaceCardList.emplace_back(card);
    }
    // The layout is refreshed only after the whole row is filled, so it works on the final set of
    // cards.
    if (LayoutHelperManager* layout = layoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
    ShowActiveRaceCash();
    // The flag keeps one subscription even if enabling runs twice without a disable in between,
    // and lets OnDisableInit undo only what was really subscribed.
    if (!listening) {
        EventManager::OnRaceCardAsButtonClicked.Subscribe(this, &CategoryRaceCardsController::OnRaceChosen);
        listening = true;
    }
}

void CategoryRaceCardsController::OnDisableInit() {
    ElementBase::OnDisableInit();
    if (listening) {
        EventManager::OnRaceCardAsButtonClicked.Unsubscribe(this, &CategoryRaceCardsController::OnRaceChosen);
        listening = false;
    }
    // Cards are released last to first. Switching the object off returns the card to the pool, and
    // the disable step comes before that while the object is still active.
    for (auto it = pooledRaceCardList.rbegin(); it != pooledRaceCardList.rend(); ++it) {
        if (RaceCard* card = it->get()) {
            if (card->Enabled()) {
                card->OnDisableInit();
            }
            card->gameObject()->SetActive(false);
        }
    }
    pooledRaceCardList.clear();
}

void CategoryRaceCardsController::OnRaceChosen(CarSystem::RaceCategoryListHolder_SO* category) {
    // The event carries the category of the pressed card, and presses for other categories leave
    // this label alone.
    if (category == raceCategoryListHolder) {
        ShowActiveRaceCash();
    }
}

void CategoryRaceCardsController::ShowActiveRaceCash() {
    engine::Text* label = activeRaceCashRewardText.get();
    if (label == nullptr || raceCategoryListHolder == nullptr) {
        return;
    }
    label->SetText(std::string(Common::CurrencyStringConverter::CashCurrency()) +
                   Common::StringHelper::Score(raceCategoryListHolder->GetCurrentRaceRewardValue()));
}

void CategoryRaceCardsController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(activeRaceCashRewardText);
    map.Remap(layoutHelperManager);
    // Both lists refer to the same cards, so both must be remapped to keep agreeing on a clone.
    for (auto& card : pool) {
        map.Remap(card);
    }
    for (auto& card : pooledRaceCardList) {
        map.Remap(card);
    }
}

} // namespace Zentavo::UI
