/*
 * Answers questions about an item from the properties asset it points to: identity, price and name
 * are read through that pointer, and each accessor has an answer for an item without one. The lock
 * status is the item's own state, and it is saved beside the id that ID() works out.
 */
#include "game/catalogue/customization/CustomizationItem.h"

#include "game/catalogue/customization/CustomizationItemProperties.h"
#include "game/economy/currency/Currency.h"
#include "game/foundation/save/SaveTypeTraits.h"

#include <functional>

namespace Zentavo::CarSystem {

// Returns a reference, so the text has to live in the item: the cache is refilled when the
// properties' id differs from it and emptied without properties. A later call can therefore change
// what an earlier reference shows.
const std::optional<std::string>& CustomizationItem::ID() const {
    if (customizationItemProperties == nullptr) {
        idCache.reset();
    } else if (!idCache || *idCache != customizationItemProperties->id) {
        idCache = customizationItemProperties->id;
    }
    return idCache;
}

std::string CustomizationItem::IDText() const {
    return customizationItemProperties == nullptr ? std::string() : customizationItemProperties->id;
}

std::shared_ptr<StoreSystem::Currency> CustomizationItem::Price() const {
    return customizationItemProperties == nullptr ? nullptr : customizationItemProperties->GetPrice(carClass);
}

bool CustomizationItem::Equals(const CustomizationItem& other) const {
    return this == &other || customizationItemProperties == other.customizationItemProperties;
}

// Hashes the same pointer that Equals compares, so equal items hash alike; items without
// properties equal one another and share 0.
std::size_t CustomizationItem::GetHashCode() const {
    return customizationItemProperties == nullptr
               ? 0
               : std::hash<const CustomizationItemProperties*>()(customizationItemProperties);
}

std::string CustomizationItem::ToString() const {
    return customizationItemProperties == nullptr ? std::string() : customizationItemProperties->name;
}

void CustomizationItem::Describe(engine::reflect::Describer<CustomizationItem>& d) {
    SaveSystem::SaveTypeTraits::Register<CustomizationItem>();
    // Saved only: content names the item through its properties.
    d.Property("", "id", [](const CustomizationItem& item) { return item.ID(); });
    d.Field("customizationItemProperties", "", &CustomizationItem::customizationItemProperties);
    d.Field("carClass", "", &CustomizationItem::carClass);
    d.Field("lockStatus", "ls", &CustomizationItem::lockStatus).Default(Common::LockStatus::Locked);
}

} // namespace Zentavo::CarSystem
