#pragma once

#include "game/tutorial/Transition_Base.h"

namespace Zentavo::Tutorial {

// An edge from a tutorial group to a group it unlocks once the first is completed.
class GroupTransition final : public Transition_Base {};

} // namespace Zentavo::Tutorial
