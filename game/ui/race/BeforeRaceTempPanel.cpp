/*
 * Works from detailsToMove, which Start fills and both race event handlers read. Start records
 * where the items belong and takes them over, the film's end may reveal them, and the race's start
 * hands them back to their recorded parents. Until Start has run the list is empty, so the
 * handlers find no items to move. The two listening flags tell which events are subscribed, so
 * Unsubscribe can be called repeatedly.
 */
#include "game/ui/race/BeforeRaceTempPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"

namespace Zentavo::UI {

using RaceEvents = InGameSystem::Events::EventManager;

engine::GameObject* BeforeRaceTempPanel::ItemDetailsToBeMoved::SelfGameObject() const {
    engine::Transform* item = self.get();
    return item != nullptr ? item->gameObject() : nullptr;
}

void BeforeRaceTempPanel::Start() {
    detailsToMove.clear();
    // Parents and sibling indices are recorded for the whole list before the loop below moves an
    // item. Taking one child out shifts those after it: with items at 2 and 3 under one parent,
    // moving the first at once would make the second record 2.
    for (const auto& entry : itemsToMove) {
        engine::Transform* item = entry.get();
        if (item == nullptr) {
            continue;
        }
        ItemDetailsToBeMoved details;
        details.self = entry;
        details.parent = engine::WeakRef<engine::Transform>(item->parent());
        details.childIndexInOriginalPosition = item->GetSiblingIndex();
        details._selfRectTransform =
            engine::WeakRef<engine::RectTransform>(item->gameObject()->GetComponent<engine::RectTransform>());
        detailsToMove.push_back(details);
    }
    for (const ItemDetailsToBeMoved& details : detailsToMove) {
        engine::Transform* item = details.SelfTransform();
        item->SetParent(transform(), true);
        item->gameObject()->SetActive(false);
        // The sign of y is flipped after the reparenting, so the position is the one measured
        // under this panel: y 120 becomes -120. Flipping once more gives the starting place back,
        // so no second position is stored.
        if (engine::RectTransform* rect = details.SelfRectTransform()) {
            const engine::Vector2 at = rect->anchoredPosition();
            rect->SetAnchoredPosition({at.x, -at.y});
        }
    }
}

void BeforeRaceTempPanel::OnEnable() {
    if (!listeningToStart) {
        RaceEvents::OnRaceStarted.Subscribe(this, &BeforeRaceTempPanel::OnRaceStarted);
        listeningToStart = true;
    }
    if (!listeningToFilm) {
        RaceEvents::OnPreRaceCinematicFinished.Subscribe(this,
                                                         &BeforeRaceTempPanel::OnPreRaceCinematicFinished);
        listeningToFilm = true;
    }
}

void BeforeRaceTempPanel::OnDisable() {
    Unsubscribe();
}

void BeforeRaceTempPanel::Unsubscribe() {
    if (listeningToStart) {
        RaceEvents::OnRaceStarted.Unsubscribe(this, &BeforeRaceTempPanel::OnRaceStarted);
        listeningToStart = false;
    }
    if (listeningToFilm) {
        RaceEvents::OnPreRaceCinematicFinished.Unsubscribe(this,
                                                           &BeforeRaceTempPanel::OnPreRaceCinematicFinished);
        listeningToFilm = false;
    }
}

void BeforeRaceTempPanel::OnPreRaceCinematicFinished() {
    std::optional<Common::RaceType> type = raceType;
    // A type set on the panel wins over the active race's. With neither a set type nor a race, the
    // optional stays empty, compares unequal to DRAG and the handler returns.
    if (!type) {
        const InGameSystem::ActiveRaceVariablesHolder_SO* holder =
            InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
        if (holder != nullptr && holder->RaceSo() != nullptr) {
            type = holder->RaceSo()->RaceType();
        }
    }
    // Only a drag race shows its items before the start; the others keep listening.
    if (type != Common::RaceType::DRAG) {
        return;
    }
    // The slide must run once: its goal is the current y negated, so a second run would send the
    // items back out.
    RaceEvents::OnPreRaceCinematicFinished.Unsubscribe(this,
                                                       &BeforeRaceTempPanel::OnPreRaceCinematicFinished);
    listeningToFilm = false;
    for (const ItemDetailsToBeMoved& details : detailsToMove) {
        engine::GameObject* item = details.SelfGameObject();
        if (item == nullptr) {
            continue;
        }
        // An item without a RectTransform still appears; it just has no slide.
        item->SetActive(true);
        engine::RectTransform* rect = details.SelfRectTransform();
        if (rect == nullptr) {
            continue;
        }
        // From the mirrored place back to its place in the layout.
        const engine::Vector2 from = rect->anchoredPosition();
        const engine::Vector2 to{from.x, -from.y};
        // The tween outlives this call, so its lambdas hold a weak reference and skip the write
        // once the item is destroyed.
        const engine::WeakRef<engine::RectTransform> target(rect);
        engine::TweenManager::To<engine::Vector2>(
            [target] { return target ? target->anchoredPosition() : engine::Vector2{}; },
            [target](engine::Vector2 at) {
                if (engine::RectTransform* live = target.get()) {
                    live->SetAnchoredPosition(at);
                }
            },
            to, showingItemDuration)
            .SetEase(showingItemEase)
            .SetTarget(rect);
    }
}

// Both subscriptions go first, also when the film never finished or the race was no drag race. The
// flags are then false, so a later OnDisable changes nothing.
void BeforeRaceTempPanel::OnRaceStarted() {
    Unsubscribe();
    for (const ItemDetailsToBeMoved& details : detailsToMove) {
        engine::Transform* item = details.SelfTransform();
        engine::Transform* parent = details.parent.get();
        if (item == nullptr) {
            continue;
        }
        // The parent must be set before the index, which counts among that parent's children.
        item->SetParent(parent, true);
        item->SetSiblingIndex(details.childIndexInOriginalPosition);
    }
    for (const auto& entry : gasPedalItems) {
        if (engine::GameObject* item = entry.get()) {
            item->SetActive(false);
        }
    }
    gameObject()->SetActive(false);
}

} // namespace Zentavo::UI
