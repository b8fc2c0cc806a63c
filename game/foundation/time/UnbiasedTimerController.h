#pragma once

#include "engine/clock/DateTime.h"
#include "game/foundation/lifecycle/ElementClassBase.h"
#include "game/foundation/time/UnbiasedTimerObject.h"

#include <functional>
#include <memory>
#include <string>

namespace Zentavo::Common {

// Binds one countdown to one owner and turns its end into the owner's decision: true when the owner
// has dealt with it (the timer is then seen and leaves the registry), false when it keeps counting.
// The owner enables and disables the controller with itself; the decision is only asked while the
// controller is enabled, and once more at enable for a timer that ran out in the meantime (the game
// was closed, or the owner was off screen). Not copyable: its subscription belongs to this object.
class UnbiasedTimerController : public ElementClassBase {
public:
    using Decision = std::function<bool(UnbiasedTimerObject& timer)>;

    explicit UnbiasedTimerController(Decision onTimerFinished);
    ~UnbiasedTimerController() override;
    UnbiasedTimerController(const UnbiasedTimerController&) = delete;
    UnbiasedTimerController& operator=(const UnbiasedTimerController&) = delete;

    // Binds timer (a null one is ignored) and hands it to the registry unless it is already there.
    void SetTimer(const std::shared_ptr<UnbiasedTimerObject>& timer, bool save);
    // Binds the registry's timer of that id, or a new one ending at endUtc, handed over to be saved.
    void SetTimer(const std::string& saveName, engine::DateTime endUtc);

    void OnEnableInit() override;
    void OnDisableInit() override;

    // The bound timer ends that many seconds after now; its status stays as it is.
    void ResetTimer(float seconds);
    void ChangeEndDateTime(engine::DateTime endUtc);
    // Stops listening, marks the bound timer seen and unbinds it.
    void ReleaseTimer();

    bool HasTimer() const { return unbiasedTimerObject != nullptr; }
    // The registry's timer with that id, or null.
    static std::shared_ptr<UnbiasedTimerObject> IsTimerExists(const std::string& id);

    std::shared_ptr<UnbiasedTimerObject> unbiasedTimerObject;

private:
    void Bind(const std::shared_ptr<UnbiasedTimerObject>& timer);
    void StartListening();
    void StopListening();
    void OnTimerFinished(UnbiasedTimerObject& timer);

    Decision onTimerFinished;
};

} // namespace Zentavo::Common
