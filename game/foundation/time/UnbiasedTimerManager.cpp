/*
 * Keeps three lists of shared timers: those registered, those still counting, and those to be
 * saved, the last owned elsewhere and reached by pointer. Hand-overs fill the lists, and
 * UpdateInit paces the checks that report finished timers. Status drives removal: a timer that is
 * no longer IN_PROG after its check leaves the counting list, while USER_HAS_SEEN takes it out of
 * the registered and saved lists. InitAwake has to run first, because it selects the saved list
 * and subscribes to the hub.
 */
#include "game/foundation/time/UnbiasedTimerManager.h"

#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

#include <algorithm>
#include <unordered_set>

namespace Zentavo::Managers {

using Common::UnbiasedTimerObject;
using Common::UnbiasedTimerStatus;

void UnbiasedTimerManager::InitAwake() {
    registered.clear();
    inProgress.clear();
    saved = savedListSource != nullptr ? savedListSource
                                       : &Common::GlobalVariablesHolder_SO::Instance().UnbiasedTimerList();
    // This dereferences the saved pointer, so it has to follow the assignment above. Entries read
    // back are not registered here; they wait for an owner to hand a timer over.
    KeepLastEntryPerId();
    Subscribe();
}

void UnbiasedTimerManager::OnDisableInit() {
    Unsubscribe();
    RemoveClaimedTimers();
}

void UnbiasedTimerManager::UpdateInit(float deltaTime) {
    sinceLastCheck += deltaTime;
    if (sinceLastCheck > timeToWaitForUpdate) {
        UpdateTimers();
        // The excess is dropped, not carried over, so a single 1 s frame causes one check and not
        // five. With frames of 0.0625 s the sum passes 0.2 on the fourth, at 0.25.
        sinceLastCheck = 0.0f;
    }
}

void UnbiasedTimerManager::UpdateTimers() {
    RemoveClaimedTimers();
    // Listeners may hand over new timers while this runs; those go to the end and wait for the next check.
    for (std::size_t i = inProgress.size(); i-- > 0;) {
        // Walking from the back means an erase does not shift entries still to be visited. A
        // listener may also have shortened the list, which would leave this index past its end.
        if (i >= inProgress.size()) {
            continue;
        }
        // The copied pointer keeps the timer alive even if a listener drops it or the list changes
        // during the event.
        const std::shared_ptr<UnbiasedTimerObject> current = inProgress[i];
        if (current->IsTimerZero()) {
            // The status is set before the event so that listeners have the last word: the
            // controller turns it into USER_HAS_SEEN or back into IN_PROG. With no listener it
            // stays COMPLETED_NOT_SHOWN, and the timer stops being checked but can still be found
            // by id.
            current->SetStatus(UnbiasedTimerStatus::COMPLETED_NOT_SHOWN);
            current->InvokeOnTimerFinished();
        }
        if (current->Status() != UnbiasedTimerStatus::IN_PROG) {
            // The event may have moved entries, so the position is trusted only if it still holds
            // this timer; otherwise the timer is searched for.
            if (i < inProgress.size() && inProgress[i] == current) {
                inProgress.erase(inProgress.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (const auto found = std::find(inProgress.begin(), inProgress.end(), current);
                       found != inProgress.end()) {
                inProgress.erase(found);
            }
        }
    }
    RemoveClaimedTimers();
}

void UnbiasedTimerManager::AddUnbiasedTimedObjectToList(const std::shared_ptr<UnbiasedTimerObject>& timer,
                                                        bool save) {
    if (!timer) {
        return;
    }
    timer->IsTimerOnList = true;
    timer->SetStatus(UnbiasedTimerStatus::IN_PROG);
    inProgress.push_back(timer);
    // Before InitAwake there is no saved list, and the timer is then only registered and counted.
    if (save && saved != nullptr) {
        RememberSaved(timer);
    }
    registered.push_back(timer);
}

const UnbiasedTimerManager::TimerList& UnbiasedTimerManager::savedUnbiasedTimerObjects() const {
    static const TimerList none;
    return saved != nullptr ? *saved : none;
}

std::shared_ptr<UnbiasedTimerObject> UnbiasedTimerManager::GetUnbiasedTimer(const std::string& id) const {
    const auto found = std::find_if(registered.begin(), registered.end(),
                                    [&id](const auto& timer) { return timer->ID() == id; });
    return found != registered.end() ? *found : nullptr;
}

bool UnbiasedTimerManager::IsTimerExists(const UnbiasedTimerObject& timer) const {
    return std::any_of(registered.begin(), registered.end(), [&timer](const auto& t) { return *t == timer; });
}

void UnbiasedTimerManager::RemoveClaimedTimers() {
    const auto claimed = [](const std::shared_ptr<UnbiasedTimerObject>& timer) {
        if (!timer) {
            return true;
        }
        if (timer->Status() != UnbiasedTimerStatus::USER_HAS_SEEN) {
            return false;
        }
        // The predicate also clears the flag, so a later SetTimer hands the timer to the registry
        // again.
        timer->IsTimerOnList = false;
        return true;
    };
    std::erase_if(registered, claimed);
    // A saved entry that no owner has claimed in this run is a copy read back from storage; once its time
    // is up nobody will ever mark it seen, so it goes too.
    if (saved == nullptr) {
        return;
    }
    // An unregistered entry with time left stays, so its owner can still claim it.
    std::erase_if(Saved(), [&](const std::shared_ptr<UnbiasedTimerObject>& timer) {
        return claimed(timer) || (!IsRegistered(timer.get()) && timer->IsTimerZero());
    });
}

void UnbiasedTimerManager::RememberSaved(const std::shared_ptr<UnbiasedTimerObject>& timer) {
    TimerList& saved = Saved();
    const auto sameId =
        std::find_if(saved.begin(), saved.end(), [&timer](const auto& t) { return t && *t == *timer; });
    if (sameId != saved.end()) {
        *sameId = timer;
    } else {
        saved.push_back(timer);
    }
}

void UnbiasedTimerManager::KeepLastEntryPerId() {
    TimerList& saved = Saved();
    std::unordered_set<std::string> seen;
    TimerList kept;
    // Going backwards meets the newest entry of each id first: a1, b1, a2 gives a2, b1, and the
    // reverse below restores the order b1, a2. Null entries are dropped.
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
        if (*it && seen.insert((*it)->ID()).second) {
            kept.push_back(*it);
        }
    }
    std::reverse(kept.begin(), kept.end());
    saved = std::move(kept);
}

// Compares addresses, not ids, because an entry read back from storage can share its id with a
// registered timer and still be another object.
bool UnbiasedTimerManager::IsRegistered(const UnbiasedTimerObject* timer) const {
    return std::any_of(registered.begin(), registered.end(),
                       [timer](const auto& t) { return t.get() == timer; });
}

void UnbiasedTimerManager::Subscribe() {
    Common::EventManager::OnAddUnbiasedTimedObjectToList.Subscribe(
        this, &UnbiasedTimerManager::AddUnbiasedTimedObjectToList);
    Common::EventManager::OnGetUnbiasedTimer.Subscribe(this, &UnbiasedTimerManager::GetUnbiasedTimer);
}

void UnbiasedTimerManager::Unsubscribe() {
    Common::EventManager::OnAddUnbiasedTimedObjectToList.Unsubscribe(
        this, &UnbiasedTimerManager::AddUnbiasedTimedObjectToList);
    Common::EventManager::OnGetUnbiasedTimer.Unsubscribe(this, &UnbiasedTimerManager::GetUnbiasedTimer);
}

} // namespace Zentavo::Managers
