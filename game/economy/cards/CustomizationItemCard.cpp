/*
 * A customization card stores a reference to its item and looks the item up again on each use:
 * CarDatabase() finds the car, then the installed resolver finds the item in it. Earning and the
 * completeness check depend on that lookup, so SetItemAccess has to run first; until then
 * CardObject() is null. The name and icon need only the kind of customization and work without it.
 */
#include "game/economy/cards/CustomizationItemCard.h"

#include "engine/log/Debug.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/economy/EconomySaves.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/text/LocalizationHelper.h"

#include <stdexcept>

namespace Zentavo::StoreSystem {

namespace {

struct ItemAccess {
    CustomizationItemCard::ItemResolver resolver;
    CustomizationItemCard::ItemUnlocker unlocker;
};

// A function-local static is built on the first call, so the accessors can be installed from
// another file's static initializer whatever the initialization order. The one instance serves all
// customization cards.
ItemAccess& Access() {
    static ItemAccess access;
    return access;
}

} // namespace

void CustomizationItemCard::SetItemAccess(ItemResolver resolver, ItemUnlocker unlocker) {
    Access() = {std::move(resolver), std::move(unlocker)};
}

std::string CustomizationItemCard::Name() const {
    const auto& items = Common::GlobalConstantsHolder_SO::Instance().CartItemsDict();
    const auto found = items.find(cardObject.customizationType);
    // A kind with no entry in the dictionary gives an empty string, not an error.
    return found == items.end() ? std::string()
                                : Common::LocalizationHelper::GetTranslation(found->second.localizedKey);
}

std::string CustomizationItemCard::ModelName() const {
    const CarSystem::CarDatabase_SO* owner = CarDatabase();
    return owner == nullptr ? std::string() : owner->CarName();
}

std::string CustomizationItemCard::Icon() const {
    const auto& items = Common::GlobalConstantsHolder_SO::Instance().CartItemsDict();
    const auto found = items.find(cardObject.customizationType);
    return found == items.end() ? std::string() : found->second.icon;
}

CarSystem::CarDatabase_SO* CustomizationItemCard::CarDatabase() const {
    // A car set directly wins over the id in the reference. With neither, the result is null and
    // the database is not asked.
    if (car != nullptr || cardObject.carId.empty()) {
        return car;
    }
    return CarSystem::AllCarsDatabase_SO::Instance()->GetCarSOByID(cardObject.carId);
}

CarSystem::CustomizationItem* CustomizationItemCard::CardObject() const {
    CarSystem::CarDatabase_SO* owner = CarDatabase();
    if (owner == nullptr || !Access().resolver) {
        return nullptr;
    }
    return Access().resolver(*owner, cardObject);
}

void CustomizationItemCard::SetCardObjectRaw(const std::any& value) {
    // The std::any must hold exactly a non-const CustomizationItem*; another type, or an empty
    // any, throws std::bad_any_cast.
    CarSystem::CustomizationItem* item = std::any_cast<CarSystem::CustomizationItem*>(value);
    CarSystem::CarDatabase_SO* owner = CarDatabase();
    // This is a check, not an assignment: the reference already decides the item, so an accepted
    // item is the one the card resolves to anyway, and null leaves the card as it is.
    if (item != nullptr && (owner == nullptr || CardObject() != item)) {
        throw std::invalid_argument("a customization card takes only an item of its own car");
    }
}

void CustomizationItemCard::OnCardEarned() {
    CarSystem::CustomizationItem* item = CardObject();
    if (item == nullptr || !Access().unlocker) {
        engine::Debug::LogError("a customization card names no item it can unlock (\"" + cardObject.itemId +
                                "\")");
        return;
    }
    // The item is unlocked before the event goes out, so listeners find it already unlocked, and
    // the save is requested last. Count() plays no part: a card with a count of 3 unlocks its item
    // once.
    Access().unlocker(*item);
    CarSystem::EventManager::CustomizationItemCardEarned(CarDatabase(), item);
    EconomySaves::AllCarsAtEndOfFrame();
}

void CustomizationItemCard::Describe(engine::reflect::Describer<CustomizationItemCard>& d) {
    d.Base<Card>();
    d.Field("car", "cr", &CustomizationItemCard::car);
    d.Field("cardObject", "co", &CustomizationItemCard::cardObject);
}

} // namespace Zentavo::StoreSystem
