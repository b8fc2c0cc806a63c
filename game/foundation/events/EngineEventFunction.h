#pragma once

#include "game/foundation/common/EnumTable.h"

#include <array>
#include <cstdint>

namespace Zentavo::Common {

// The engine callbacks a scene registry runs on a component's behalf (see RegisterEngineEventFunction
// of the common hub).
enum class EngineEventFunction : std::int32_t {
    OnDisable = 0,
};

template <> struct EnumTable<EngineEventFunction> {
    static constexpr std::array<EnumEntry<EngineEventFunction>, 1> entries{{
        {EngineEventFunction::OnDisable, "OnDisable"},
    }};
};

} // namespace Zentavo::Common
