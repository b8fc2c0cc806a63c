#pragma once

#include "game/foundation/common/AppEnums.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/common/EconomyEnums.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/common/SharedConstants.h"
#include "game/foundation/common/TimeEnums.h"

// Shared enumerations: the enumerations that cross subsystems, all in Zentavo::Common except
// CardType (Zentavo::StoreSystem).
//
// Rules of use:
//   - the integer values are stored data (saves, title data, map keys), so members are never
//     renumbered, and a value of 0 is the one a save leaves out;
//   - a number read from storage becomes an enumeration only through EnumFromInt<E>, which rejects
//     values E does not define; check before using a value as an index;
//   - iterate with EnumValues<E>() (ascending value order); names come from EnumName / EnumToString
//     and back through EnumFromName / EnumFromText.
