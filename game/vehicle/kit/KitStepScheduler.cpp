/*
 * Keeps two ordered lists of weak references, controllers and wheels, and walks them once per
 * physics step and once per frame. The first registration hooks both walks into the engine. Each
 * walk drops dead entries, copies the lists and then gives a turn to every copied component that
 * can still run.
 */
#include "game/vehicle/kit/KitStepScheduler.h"

#include "engine/core/Engine.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/kit/KARVO_WheelCollider.h"

#include <algorithm>

namespace {

// Adding an item already listed keeps its place in the order; removing it and adding it again
// moves it to the end.
template <class T> void AddOnce(std::vector<engine::WeakRef<T>>& list, T& item) {
    const engine::WeakRef<T> ref(&item);
    if (std::find(list.begin(), list.end(), ref) == list.end()) {
        list.push_back(ref);
    }
}

template <class T> void RemoveItem(std::vector<engine::WeakRef<T>>& list, T& item) {
    const engine::WeakRef<T> ref(&item);
    list.erase(std::remove(list.begin(), list.end(), ref), list.end());
}

// Copies the live entries into scratch (reused, so a steady race allocates nothing): a step may
// enable, disable or destroy cars, and each entry is checked again when its turn comes.
template <class T>
void Snapshot(std::vector<engine::WeakRef<T>>& list, std::vector<engine::WeakRef<T>>& scratch) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const engine::WeakRef<T>& ref) { return !ref; }),
               list.end());
    scratch.assign(list.begin(), list.end());
}

// Asked right before each turn, so a component switched off or destroyed by an earlier turn is
// passed over, as is one that hasn't started yet.
template <class T> bool Runs(const T* item) {
    return item != nullptr && item->isActiveAndEnabled() && item->hasStarted();
}

} // namespace

void KitStepScheduler::Add(KARVO_CarControllerV3& controller) {
    EnsureHooks();
    AddOnce(controllers, controller);
}

void KitStepScheduler::Remove(KARVO_CarControllerV3& controller) {
    RemoveItem(controllers, controller);
}

void KitStepScheduler::Add(KARVO_WheelCollider& wheel) {
    EnsureHooks();
    AddOnce(wheels, wheel);
}

void KitStepScheduler::Remove(KARVO_WheelCollider& wheel) {
    RemoveItem(wheels, wheel);
}

void KitStepScheduler::EnsureHooks() {
    if (hooked) {
        return;
    }
    // Never reset, so the hooks are installed once and stay; with empty lists they simply find
    // nothing to run.
    hooked = true;
    engine::Engine::AddFixedStepSystem(&KitStepScheduler::RunPhysicsStep, PhysicsOrder, "vehicle kit");
    engine::Engine::AddHook(engine::EnginePhase::Update, &KitStepScheduler::RunFrame, 0, "vehicle kit");
}

bool KitStepScheduler::MainMenuStep() {
    return inPhysicsStep ? mainMenuStep : KARVO_Core::IsMainMenuScene();
}

void KitStepScheduler::RunPhysicsStep() {
    // Kept between steps to reuse their memory, and separate from the frame walk's own pair.
    static std::vector<engine::WeakRef<KARVO_CarControllerV3>> controllerTurns;
    static std::vector<engine::WeakRef<KARVO_WheelCollider>> wheelTurns;
    // Both copies are taken before the first turn, so a wheel enabled during a controller's turn
    // waits for the next step.
    Snapshot(controllers, controllerTurns);
    Snapshot(wheels, wheelTurns);
    mainMenuStep = KARVO_Core::IsMainMenuScene();
    inPhysicsStep = true;
    // A destructor clears the flag however the step is left, even by an exception; otherwise later
    // calls outside a step would get the stored menu answer.
    struct StepEnd {
        ~StepEnd() { inPhysicsStep = false; }
    } stepEnd;
    for (const auto& ref : controllerTurns) {
        if (KARVO_CarControllerV3* controller = ref.get(); Runs(controller)) {
            controller->PhysicsStep();
        }
    }
    for (const auto& ref : wheelTurns) {
        if (KARVO_WheelCollider* wheel = ref.get(); Runs(wheel)) {
            wheel->PhysicsStep();
        }
    }
}

void KitStepScheduler::RunFrame() {
    static std::vector<engine::WeakRef<KARVO_CarControllerV3>> controllerTurns;
    static std::vector<engine::WeakRef<KARVO_WheelCollider>> wheelTurns;
    Snapshot(controllers, controllerTurns);
    Snapshot(wheels, wheelTurns);
    for (const auto& ref : controllerTurns) {
        if (KARVO_CarControllerV3* controller = ref.get(); Runs(controller)) {
            controller->FrameStep();
        }
    }
    for (const auto& ref : wheelTurns) {
        if (KARVO_WheelCollider* wheel = ref.get(); Runs(wheel)) {
            wheel->FrameStep();
        }
    }
}
