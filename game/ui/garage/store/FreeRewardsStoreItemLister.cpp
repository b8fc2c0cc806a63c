/*
 * Runs the ladder on top of the base lister's cards: the saved index tells which step is open and
 * the saved timer tells whether the ladder is resting. FirstInit pairs each card with its ladder
 * part and hands the saved timer to the controller and the countdown display. A click only starts
 * the purchase through the card's buy button; the store's purchase event is what moves the index
 * on. A purchase and the end of the timer both change the saved data, redraw through SetStates and
 * ask for a save.
 */
#include "game/ui/garage/store/FreeRewardsStoreItemLister.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/foundation/time/UnbiasedTimerController.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/shell/ui/widgets/UnbiasedTimerNewUI.h"
#include "game/ui/garage/store/StoreItemBuyButton.h"
#include "game/ui/garage/store/StoreItemUI.h"

#include <algorithm>

namespace Zentavo::UI {

using State = FreeRewardsStoreItemUI::FreeRewardStoreItemState;

// The constructors and the destructor are defined here because the header only forward-declares
// the timer controller, and the unique_ptr to it needs the full type.
FreeRewardsStoreItemLister::FreeRewardsStoreItemLister() = default;

// Copies the wiring and the offers only. The controller cannot be shared, as its callback holds
// the this pointer of its owner, so a copy has none until its own FirstInit, which also fills the
// list of ladder parts.
FreeRewardsStoreItemLister::FreeRewardsStoreItemLister(const FreeRewardsStoreItemLister& other)
    : StoreItemLister(other), Interface::IUpdateInit(other), buyButtonMover(other.buyButtonMover),
      ladderStoreItems(other.ladderStoreItems),
      unbiasedTimerUIFreeRewardsStore(other.unbiasedTimerUIFreeRewardsStore) {}

FreeRewardsStoreItemLister::~FreeRewardsStoreItemLister() = default;

void FreeRewardsStoreItemLister::FirstInit() {
    StoreItemLister::FirstInit();
    unbiasedTimerController = std::make_unique<Common::UnbiasedTimerController>(
        [this](Common::UnbiasedTimerObject& timer) { return OnTimerFinished(timer); });
    if (engine::RectTransform* mover = buyButtonMover.get()) {
        if (auto* claim = mover->GetComponent<engine::Button>()) {
            // Clearing first keeps one click from being handled twice if the button already has
            // this handler; other listeners on the button are dropped too.
            claim->onClick.Clear();
            claim->onClick.Subscribe(this, &FreeRewardsStoreItemLister::OnBuyButtonClick);
        }
    }
    freeRewardsStoreItemUIs.clear();
    // A card without a ladder part still gets an empty entry, so that position i here and in
    // storeItemUIs means the same step.
    for (const auto& card : storeItemUIs) {
        FreeRewardsStoreItemUI* ladderPart = nullptr;
        if (StoreItemUI* live = card.get()) {
            ladderPart = live->GetComponent<FreeRewardsStoreItemUI>();
        }
        freeRewardsStoreItemUIs.emplace_back(ladderPart);
    }
    // The saved timer is null after a rest has ended, because OnTimerFinished clears it.
    const auto& saved = StoreSystem::StoreVariables_SO::Instance().FreeRewardsStoreData().unbiasedTimerObject;
    unbiasedTimerController->SetTimer(saved, false);
    if (UnbiasedTimerNewUI* shown = unbiasedTimerUIFreeRewardsStore.get()) {
        shown->SetUnbiasedTimerObject(saved);
    }
}

void FreeRewardsStoreItemLister::OnEnableInit() {
    StoreItemLister::OnEnableInit();
    // Purchases are counted only between enable and disable, the time this subscription lasts.
    StoreSystem::EventManager::OnStoreItemBuyed.Subscribe(this,
                                                          &FreeRewardsStoreItemLister::OnStoreItemBuyed);
    if (UnbiasedTimerNewUI* shown = unbiasedTimerUIFreeRewardsStore.get()) {
        shown->OnEnableInit();
    }
    unbiasedTimerController->OnEnableInit();
    // Comes after the controller's enable step, so the cards are drawn from the timer state that
    // step leaves behind.
    SetStates();
}

void FreeRewardsStoreItemLister::OnDisableInit() {
    StoreItemLister::OnDisableInit();
    StoreSystem::EventManager::OnStoreItemBuyed.Unsubscribe(this,
                                                            &FreeRewardsStoreItemLister::OnStoreItemBuyed);
    if (UnbiasedTimerNewUI* shown = unbiasedTimerUIFreeRewardsStore.get();
        shown != nullptr && shown->Enabled()) {
        shown->OnDisableInit();
    }
    // The controller exists only once FirstInit has run, so a disable before that must pass over
    // it.
    if (unbiasedTimerController) {
        unbiasedTimerController->OnDisableInit();
    }
}

void FreeRewardsStoreItemLister::UpdateInit(float deltaTime) {
    if (UnbiasedTimerNewUI* shown = unbiasedTimerUIFreeRewardsStore.get();
        shown != nullptr && shown->Enabled()) {
        shown->UpdateInit(deltaTime);
    }
}

// Redraws the whole ladder from the saved index and the controller's timer. With five cards, index
// 2 and no timer, cards 0 and 1 are CLAIMED, card 2 is ACTIVE and cards 3 and 4 are WAITING. While
// a timer runs the index is not used and each card shows CLAIMED.
void FreeRewardsStoreItemLister::SetStates() {
    const bool running = unbiasedTimerController && unbiasedTimerController->HasTimer();
    const int index = StoreSystem::StoreVariables_SO::Instance().FreeRewardsStoreData().index;
    float activeX = 0.0f;
    bool hasActive = false;
    for (std::size_t i = 0; i < freeRewardsStoreItemUIs.size(); ++i) {
        FreeRewardsStoreItemUI* card = freeRewardsStoreItemUIs[i].get();
        if (card == nullptr) {
            continue;
        }
        const int at = static_cast<int>(i);
        if (running) {
            card->SetState(false, at, State::CLAIMED);
        } else if (at == index) {
            card->SetState(true, at, State::ACTIVE);
            activeX = card->transform()->position().x;
            hasActive = true;
        } else {
            card->SetState(true, at, at < index ? State::CLAIMED : State::WAITING);
        }
    }
    if (engine::RectTransform* mover = buyButtonMover.get()) {
        if (!running && hasActive) {
            // Only x follows the active card; the button keeps its own height and depth.
            engine::Vector3 at = mover->transform()->position();
            at.x = activeX;
            mover->transform()->SetPosition(at);
        }
        mover->gameObject()->SetActive(!running);
    }
}

void FreeRewardsStoreItemLister::OnBuyButtonClick() {
    auto& data = StoreSystem::StoreVariables_SO::Instance().FreeRewardsStoreData();
    // A timer that has reached zero no longer blocks the claim, even if it is still stored in the
    // data.
    if (data.unbiasedTimerObject != nullptr && !data.unbiasedTimerObject->IsTimerZero()) {
        return;
    }
    // The index comes from saved data and may not fit the present number of cards, so it is
    // checked before use.
    if (data.index < 0 || data.index >= static_cast<int>(storeItemUIs.size())) {
        return;
    }
    if (StoreItemUI* card = storeItemUIs[static_cast<std::size_t>(data.index)].get()) {
        if (StoreItemBuyButton* buy = card->GetStoreItemBuyButton()) {
            // The index is left alone here, so a purchase that does not go through leaves the same
            // step open.
            buy->TrySpend();
        }
    }
}

void FreeRewardsStoreItemLister::OnStoreItemBuyed(StoreSystem::StoreItem* item,
                                                  const StoreSystem::EventManager::RewardResults&) {
    // The event reports purchases of other store offers too, and those must not move the ladder.
    if (std::find(ladderStoreItems.begin(), ladderStoreItems.end(), item) == ladderStoreItems.end()) {
        return;
    }
    auto& store = StoreSystem::StoreVariables_SO::Instance();
    auto& data = store.FreeRewardsStoreData();
    ++data.index;
    // With five offers, claiming the last one takes the index from 4 to 5, which wraps to 0 and
    // starts the rest of 14400 seconds. The saved data, the controller and the display are all
    // given the same new timer object.
    if (data.index >= static_cast<int>(ladderStoreItems.size())) {
        data.index = 0;
        data.unbiasedTimerObject =
            Common::UnbiasedTimerObject::CreateTimerObject(TimerSaveName, static_cast<float>(TimerInSeconds));
        unbiasedTimerController->SetTimer(data.unbiasedTimerObject, true);
        if (UnbiasedTimerNewUI* shown = unbiasedTimerUIFreeRewardsStore.get()) {
            shown->SetUnbiasedTimerObject(data.unbiasedTimerObject);
        }
    }
    SetStates();
    store.SaveAtEndOfTheFrame();
}

bool FreeRewardsStoreItemLister::OnTimerFinished(Common::UnbiasedTimerObject&) {
    auto& store = StoreSystem::StoreVariables_SO::Instance();
    store.FreeRewardsStoreData().index = 0;
    store.FreeRewardsStoreData().unbiasedTimerObject = nullptr;
    // The timer has to be released before SetStates, which asks the controller whether one is
    // running and would otherwise still draw the ladder as taken.
    unbiasedTimerController->ReleaseTimer();
    store.SaveAtEndOfTheFrame();
    SetStates();
    return true;
}

void FreeRewardsStoreItemLister::RemapReferences(const engine::CloneMap& map) {
    StoreItemLister::RemapReferences(map);
    // The list of ladder parts needs no remapping because FirstInit rebuilds it from the cards.
    map.Remap(buyButtonMover);
    map.Remap(unbiasedTimerUIFreeRewardsStore);
}

} // namespace Zentavo::UI
