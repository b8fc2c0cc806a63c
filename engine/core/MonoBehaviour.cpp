#include "engine/core/MonoBehaviour.h"

#include "engine/core/CallSafely.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

using Method = void (MonoBehaviour::*)();

// Whether the method a call on behaviour would reach is another than the empty one of
// MonoBehaviour. GCC tells the function a virtual call reaches; elsewhere every behaviour counts
// as having its own.
bool Overrides(const MonoBehaviour& behaviour, Method method) {
#if defined(__GNUC__) && !defined(__clang__)
    using Entry = void (*)(MonoBehaviour*);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wpmf-conversions"
    auto& self = const_cast<MonoBehaviour&>(behaviour);
    const auto reached = reinterpret_cast<Entry>(self.*method);
    Entry empty = nullptr;
    if (method == &MonoBehaviour::Update) {
        empty = reinterpret_cast<Entry>(&MonoBehaviour::Update);
    } else if (method == &MonoBehaviour::FixedUpdate) {
        empty = reinterpret_cast<Entry>(&MonoBehaviour::FixedUpdate);
    } else if (method == &MonoBehaviour::LateUpdate) {
        empty = reinterpret_cast<Entry>(&MonoBehaviour::LateUpdate);
    }
#pragma GCC diagnostic pop
    return empty == nullptr || reached != empty;
#else
    (void)behaviour;
    (void)method;
    return true;
#endif
}

} // namespace

// Out of line, so there is one of each for Overrides to compare with.
void MonoBehaviour::Update() {}
void MonoBehaviour::FixedUpdate() {}
void MonoBehaviour::LateUpdate() {}

bool MonoBehaviour::HasOwnUpdate() const {
    return Overrides(*this, &MonoBehaviour::Update);
}

bool MonoBehaviour::HasOwnFixedUpdate() const {
    return Overrides(*this, &MonoBehaviour::FixedUpdate);
}

bool MonoBehaviour::HasOwnLateUpdate() const {
    return Overrides(*this, &MonoBehaviour::LateUpdate);
}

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
