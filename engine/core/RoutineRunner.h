#pragma once

#include "engine/core/MonoBehaviour.h"

namespace engine {

// The shared host for routines that must outlive whatever starts them (saves at the end of a
// frame, delayed releases). It lives on a persistent object made on first use, and is made again
// after an engine reset.
class RoutineRunner final : public MonoBehaviour {
public:
    static RoutineRunner& Instance();
    static RoutineHandle Start(Routine routine);
    static void Stop(const RoutineHandle& handle);
};

} // namespace engine
