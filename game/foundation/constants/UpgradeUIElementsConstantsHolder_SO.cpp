/*
 * Loads the upgrade screens' constants by resource name, checks on enabling that each upgrade type
 * has its entries, and translates their text keys on demand.
 */
#include "game/foundation/constants/UpgradeUIElementsConstantsHolder_SO.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/text/LocalizationHelper.h"

#include <stdexcept>

namespace Zentavo::Common {

std::string UpgradeUIElementConstants::LocalizedString() const {
    // The translation is asked for at every call and not stored, so the entry itself holds only
    // the key.
    return LocalizationHelper::GetTranslation(localizedKey);
}

std::string UIElementConstants::LocalizedString() const {
    return LocalizationHelper::GetTranslation(localizedKey);
}

UpgradeUIElementsConstantsHolder_SO& UpgradeUIElementsConstantsHolder_SO::Instance() {
    auto* constants = engine::Resources::Load<UpgradeUIElementsConstantsHolder_SO>(ResourceName);
    // Content without this asset is an error for the caller, so the returned reference is never
    // null.
    if (constants == nullptr) {
        throw std::runtime_error("the content has no upgrade interface constants \"" +
                                 std::string(ResourceName) + "\"");
    }
    return *constants;
}

void UpgradeUIElementsConstantsHolder_SO::OnEnable() {
    for (const CarUpgradeType type : EnumValues<CarUpgradeType>()) {
        // One message covers a gap in either map. Only the presence of an entry is checked, so an
        // empty picture address or key passes.
        if (!upgradeTypeUIElementDict.contains(type) || !performancePartUIElementDict.contains(type)) {
            engine::Debug::LogError("\"" + name + "\" has no pictures for upgrade type " +
                                    EnumToString(type));
        }
    }
}

} // namespace Zentavo::Common
