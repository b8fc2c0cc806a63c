#include "engine/core/MonoBehaviour.h"

#include "engine/core/CallSafely.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/log/Debug.h"

namespace engine {

MonoBehaviour::~MonoBehaviour() {
    RoutineScheduler::Get().StopAll(this);
}

RoutineHandle MonoBehaviour::StartCoroutine(Routine routine) {
    if (!IsAlive() || !isActiveAndEnabled()) {
        Debug::LogError("A routine cannot start on " + DescribeObject(this) + ": it is inactive or disabled");
        return {};
    }
    return RoutineScheduler::Get().Start(*this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const RoutineHandle& handle) {
    if (handle) {
        RoutineScheduler::Get().Stop(handle.Id());
    }
}

void MonoBehaviour::StopAllCoroutines() {
    RoutineScheduler::Get().StopAll(this);
}

} // namespace engine
