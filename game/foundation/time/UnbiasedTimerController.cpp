/*
 * Connects a shared timer to the owner's decision callback by subscribing to the timer's finished
 * event. Binding goes through Bind, which drops the old subscription, and then StartListening,
 * which subscribes only while the controller is enabled. The callback's answer becomes the timer's
 * status, and the registry reads that status to keep counting or let the timer go.
 */
#include "game/foundation/time/UnbiasedTimerController.h"

#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/time/OnlineTime.h"

#include <utility>

namespace Zentavo::Common {

UnbiasedTimerController::UnbiasedTimerController(Decision onTimerFinished)
    : onTimerFinished(std::move(onTimerFinished)) {}

// The timer is shared and can outlive this controller, so the subscription holding this pointer
// has to go first.
UnbiasedTimerController::~UnbiasedTimerController() {
    StopListening();
}

void UnbiasedTimerController::SetTimer(const std::shared_ptr<UnbiasedTimerObject>& timer, bool save) {
    if (!timer) {
        return;
    }
    Bind(timer);
    // The registry sets this flag on hand-over. Without the test, binding a registered timer again
    // would list it twice and put its status back to IN_PROG.
    if (!timer->IsTimerOnList) {
        EventManager::AddUnbiasedTimedObjectToList(timer, save);
    }
    StartListening();
}

void UnbiasedTimerController::SetTimer(const std::string& saveName, engine::DateTime endUtc) {
    // A registered timer keeps its own end time, and endUtc is used only when a new one is
    // created.
    if (auto registered = EventManager::GetUnbiasedTimer(saveName)) {
        Bind(registered);
    } else {
        auto created = UnbiasedTimerObject::CreateTimerObject(saveName, endUtc);
        Bind(created);
        EventManager::AddUnbiasedTimedObjectToList(created, true);
    }
    StartListening();
}

void UnbiasedTimerController::OnEnableInit() {
    ElementClassBase::OnEnableInit();
    StartListening();
    // The registry may have reported the end while nobody was subscribed here, so the decision is
    // asked directly.
    if (unbiasedTimerObject && unbiasedTimerObject->IsTimerZero()) {
        OnTimerFinished(*unbiasedTimerObject);
    }
}

void UnbiasedTimerController::OnDisableInit() {
    ElementClassBase::OnDisableInit();
    StopListening();
}

void UnbiasedTimerController::ResetTimer(float seconds) {
    if (unbiasedTimerObject) {
        unbiasedTimerObject->SetEndDateTime(OnlineTime::Instance().Now() +
                                            engine::TimeSpan::FromSeconds(seconds));
    }
}

void UnbiasedTimerController::ChangeEndDateTime(engine::DateTime endUtc) {
    if (unbiasedTimerObject) {
        unbiasedTimerObject->SetEndDateTime(endUtc);
    }
}

void UnbiasedTimerController::ReleaseTimer() {
    StopListening();
    // Unbinding comes before the status change, so listeners of OnUserHasSeen already find
    // HasTimer() false.
    if (auto released = std::exchange(unbiasedTimerObject, nullptr)) {
        released->SetStatus(UnbiasedTimerStatus::USER_HAS_SEEN);
    }
}

std::shared_ptr<UnbiasedTimerObject> UnbiasedTimerController::IsTimerExists(const std::string& id) {
    return EventManager::GetUnbiasedTimer(id);
}

void UnbiasedTimerController::Bind(const std::shared_ptr<UnbiasedTimerObject>& timer) {
    // The old timer must stop calling this controller, or its end would still run our decision.
    if (unbiasedTimerObject != timer) {
        StopListening();
    }
    unbiasedTimerObject = timer;
}

void UnbiasedTimerController::StartListening() {
    // Unsubscribing first keeps repeated calls, such as SetTimer followed by OnEnableInit, at one
    // subscription.
    StopListening();
    if (unbiasedTimerObject && Enabled()) {
        unbiasedTimerObject->OnTimerFinished.Subscribe(this, &UnbiasedTimerController::OnTimerFinished);
    }
}

void UnbiasedTimerController::StopListening() {
    if (unbiasedTimerObject) {
        unbiasedTimerObject->OnTimerFinished.Unsubscribe(this, &UnbiasedTimerController::OnTimerFinished);
    }
}

void UnbiasedTimerController::OnTimerFinished(UnbiasedTimerObject& timer) {
    const bool dealtWith = onTimerFinished && onTimerFinished(timer);
    if (dealtWith) {
        timer.SetStatus(UnbiasedTimerStatus::USER_HAS_SEEN);
    } else {
        // This replaces the COMPLETED_NOT_SHOWN set by the registry's check, so the timer stays in
        // the counting list. If the decision called ResetTimer(60) and returned false, the end is
        // reported again after about 60 s; with an unchanged end time it is reported at the next
        // check. A missing decision counts as false.
        timer.SetStatus(UnbiasedTimerStatus::IN_PROG);
    }
}

} // namespace Zentavo::Common
