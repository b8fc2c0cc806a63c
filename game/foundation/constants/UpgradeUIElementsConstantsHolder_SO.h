#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/common/CarEnums.h"

#include <map>
#include <string>
#include <string_view>

namespace Zentavo::Common {

// The picture (loaded by address) and text key of an upgrade type on the upgrade screens.
struct UpgradeUIElementConstants {
    std::string sprite;
    std::string localizedKey;

    const std::string& Sprite() const { return sprite; }
    // The upgrade type's name in the current language.
    std::string LocalizedString() const;

    static void Describe(engine::reflect::Describer<UpgradeUIElementConstants>& d) {
        d.Field("sprite", "", &UpgradeUIElementConstants::sprite);
        d.Field("localizedKey", "", &UpgradeUIElementConstants::localizedKey);
    }
};

// The picture and text key of a performance-part kind.
struct UIElementConstants {
    std::string Sprite;
    std::string localizedKey;

    // The part kind's name in the current language.
    std::string LocalizedString() const;

    static void Describe(engine::reflect::Describer<UIElementConstants>& d) {
        d.Field("Sprite", "", &UIElementConstants::Sprite);
        d.Field("localizedKey", "", &UIElementConstants::localizedKey);
    }
};

// The pictures and texts of the upgrade and performance-part screens, per upgrade type. Never saved.
class UpgradeUIElementsConstantsHolder_SO final : public engine::DataAsset {
public:
    static constexpr std::string_view ResourceName = "UpgradeUIElementsConstantsHolder_SO";

    static UpgradeUIElementsConstantsHolder_SO& Instance();

    const std::map<CarUpgradeType, UpgradeUIElementConstants>& UpgradeTypeUIElementDict() const {
        return upgradeTypeUIElementDict;
    }
    const std::map<CarUpgradeType, UIElementConstants>& PerformancePartUIElementDict() const {
        return performancePartUIElementDict;
    }

    void OnEnable() override;

    static void Describe(engine::reflect::Describer<UpgradeUIElementsConstantsHolder_SO>& d) {
        d.Field("upgradeTypeUIElementDict", "",
                &UpgradeUIElementsConstantsHolder_SO::upgradeTypeUIElementDict);
        d.Field("performancePartUIElementDict", "",
                &UpgradeUIElementsConstantsHolder_SO::performancePartUIElementDict);
    }

private:
    std::map<CarUpgradeType, UpgradeUIElementConstants> upgradeTypeUIElementDict;
    std::map<CarUpgradeType, UIElementConstants> performancePartUIElementDict;
};

} // namespace Zentavo::Common
