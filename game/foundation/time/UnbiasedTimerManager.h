#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/foundation/time/UnbiasedTimerObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentavo::Managers {

// The registry of countdowns, on the global scene driver. Owners hand their timers over through the
// common hub when they bind them; a few times a second (every 0.2 s of unscaled time, also while the
// game is paused) the registry looks at the timers still counting and tells the listeners of each one
// that has run out. Timers whose owners have dealt with them (USER_HAS_SEEN) leave it.
//
// Timers handed over to be saved are also kept in the saved list that the global variables write,
// one entry per timer id: handing a timer over again after a restart replaces the entry read back
// from storage instead of adding a second one, and an entry read back whose owner never claimed it
// is dropped once its time is up, so the list cannot grow from one start to the next.
class UnbiasedTimerManager : public engine::MonoBehaviour,
                             public Interface::ISubManager,
                             public Interface::IUpdateInit {
public:
    using TimerList = std::vector<std::shared_ptr<Common::UnbiasedTimerObject>>;

    static constexpr float timeToWaitForUpdate = 0.2f;

    // Where timers handed over to be saved are kept, which must outlive the registry; without one,
    // InitAwake takes the list of the global variables (saved under "utl").
    void SetSavedListSource(TimerList& savedList) { savedListSource = &savedList; }

    void InitAwake() override;
    void OnEnableInit() override {}
    void OnDisableInit() override;
    // deltaTime is the frame's unscaled time.
    void UpdateInit(float deltaTime) override;

    // One check of every timer still counting.
    void UpdateTimers();

    // Hand-over: the timer is registered and counting, and kept in the saved list when save is true.
    void AddUnbiasedTimedObjectToList(const std::shared_ptr<Common::UnbiasedTimerObject>& timer, bool save);
    // The first registered timer with that id, or null.
    std::shared_ptr<Common::UnbiasedTimerObject> GetUnbiasedTimer(const std::string& id) const;
    // A timer with the same id is registered.
    bool IsTimerExists(const Common::UnbiasedTimerObject& timer) const;

    const TimerList& allUnbiasedTimerObjects() const { return registered; }
    const TimerList& inProgressUnbiasedTimerObjects() const { return inProgress; }
    const TimerList& savedUnbiasedTimerObjects() const;
    // Unscaled seconds since the last check.
    float timer() const { return sinceLastCheck; }

private:
    void RemoveClaimedTimers();
    void RememberSaved(const std::shared_ptr<Common::UnbiasedTimerObject>& timer);
    void KeepLastEntryPerId();
    bool IsRegistered(const Common::UnbiasedTimerObject* timer) const;
    void Subscribe();
    void Unsubscribe();
    TimerList& Saved() { return *saved; }

    TimerList registered;
    TimerList inProgress;
    TimerList* savedListSource = nullptr;
    TimerList* saved = nullptr; // the list in use, from InitAwake on
    float sinceLastCheck = 0.0f;
};

} // namespace Zentavo::Managers
