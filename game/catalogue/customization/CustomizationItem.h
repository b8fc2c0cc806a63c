#pragma once

#include "engine/reflect/Reflect.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/save/IDefaultValueCheckForSave.h"
#include "game/foundation/save/ISaveable.h"
#include "game/foundation/save/ISetToDefaultValues.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace Zentavo::StoreSystem {
class Currency;
}

namespace Zentavo::CarSystem {

class CustomizationItemProperties;

// One item of a car's customization group: what it is (designer data) and whether the player has it.
// Saved as {"id":item id,"ls":1} while unlocked and left out while locked; the id is what matches a
// saved item to its item again, so a group's saved list never depends on the order or number of
// items the content lists.
class CustomizationItem : public SaveSystem::ISaveable,
                          public SaveSystem::IDefaultValueCheckForSave,
                          public SaveSystem::ISetToDefaultValues {
public:
    CustomizationItem() = default;
    CustomizationItem(CustomizationItemProperties* properties, Common::CarClass carClass,
                      Common::LockStatus lockStatus = Common::LockStatus::Locked)
        : customizationItemProperties(properties), carClass(carClass), lockStatus(lockStatus) {}

    // The properties' id; absent without properties.
    const std::optional<std::string>& ID() const override;
    // The same as a text, empty without properties.
    std::string IDText() const;
    CustomizationItemProperties* GetCustomizationItemProperties() const {
        return customizationItemProperties;
    }
    Common::CarClass CarClass() const { return carClass; }
    Common::LockStatus LockStatus() const { return lockStatus; }
    void SetLockStatus(Common::LockStatus status) { lockStatus = status; }
    bool IsUnlocked() const { return lockStatus == Common::LockStatus::Unlocked; }
    // The properties' price for the item's class; null without properties.
    std::shared_ptr<StoreSystem::Currency> Price() const;

    bool IsDefault() const override { return lockStatus == Common::LockStatus::Locked; }
    void SetToDefaultValues() override { lockStatus = Common::LockStatus::Locked; }

    // The same item: the same object, or an item of the same properties asset.
    bool Equals(const CustomizationItem& other) const;
    std::size_t GetHashCode() const;
    // The properties asset's name.
    std::string ToString() const;

    static void Describe(engine::reflect::Describer<CustomizationItem>& d);

private:
    CustomizationItemProperties* customizationItemProperties = nullptr;
    Common::CarClass carClass = Common::CarClass::E;
    Common::LockStatus lockStatus = Common::LockStatus::Locked;
    mutable std::optional<std::string> idCache;
};

} // namespace Zentavo::CarSystem
