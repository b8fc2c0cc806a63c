/*
 * Gives routines one shared host object, built on first use and kept through single scene loads.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/GameObject.h"

namespace engine {

RoutineRunner& RoutineRunner::Instance() {
    static WeakRef<RoutineRunner> instance;
    // The weak handle reads null once the runner is destroyed, and the next call builds a new one.
    if (RoutineRunner* runner = instance.get()) {
        return *runner;
    }
    GameObject* host = GameObject::Create("RoutineRunner");
    Object::DontDestroyOnLoad(host);
    RoutineRunner* runner = host->AddComponent<RoutineRunner>();
    instance = WeakRef<RoutineRunner>(runner);
    return *runner;
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    return Instance().StartCoroutine(std::move(routine));
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    Instance().StopCoroutine(handle);
}

} // namespace engine
