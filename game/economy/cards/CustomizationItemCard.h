#pragma once

#include "engine/reflect/Reflect.h"
#include "game/economy/cards/Card.h"
#include "game/foundation/common/CarEnums.h"

#include <functional>
#include <string>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class CustomizationItem;
} // namespace Zentavo::CarSystem

namespace Zentavo::StoreSystem {

// Which customization item of a car a card means: documents name it by the car's id ("c"), the kind
// of customization ("t") and the item's id within that car's group ("i").
struct CustomizationItemReference {
    std::string itemId;
    std::string carId;
    Common::CustomizationType customizationType = Common::CustomizationType::BodyColor;

    static void Describe(engine::reflect::Describer<CustomizationItemReference>& d) {
        d.Field("itemId", "i", &CustomizationItemReference::itemId);
        d.Field("carId", "c", &CustomizationItemReference::carId);
        d.Field("customizationType", "t", &CustomizationItemReference::customizationType);
    }
};

// A customization item of one car: earning it unlocks the item.
class CustomizationItemCard : public Card {
public:
    CustomizationItemCard() = default;
    CustomizationItemCard(int count, float probabilityFactor, CarSystem::CarDatabase_SO* car,
                          CustomizationItemReference item)
        : Card(count, probabilityFactor), car(car), cardObject(std::move(item)) {}

    StoreSystem::CardType CardType() const override { return CardType::CUSTOMIZATION_ITEM; }
    // The translated name of the item's kind of customization.
    std::string Name() const override;
    // The car's name.
    std::string ModelName() const override;
    // The icon of the item's kind of customization.
    std::string Icon() const;
    // The item, found in its car's group of that kind; null when the car or the item is missing.
    CarSystem::CustomizationItem* CardObject() const;
    std::any CardObjectRaw() const override { return std::any(CardObject()); }
    // Takes a CustomizationItem* of the card's car.
    void SetCardObjectRaw(const std::any& value) override;
    // Unlocks the item and saves the cars at the end of the frame.
    void OnCardEarned() override;
    bool IsComplete() const override { return CardObject() != nullptr; }

    // The car the item belongs to: the card's own, or the one its reference names.
    CarSystem::CarDatabase_SO* CarDatabase() const;
    const CustomizationItemReference& ItemReference() const { return cardObject; }

    // How a reference finds its item in the car's groups and how an item is unlocked: the car
    // catalogue's customization installs both. Without them a customization card names nothing.
    using ItemResolver = std::function<CarSystem::CustomizationItem*(CarSystem::CarDatabase_SO& car,
                                                                     const CustomizationItemReference&)>;
    using ItemUnlocker = std::function<void(CarSystem::CustomizationItem& item)>;
    static void SetItemAccess(ItemResolver resolver, ItemUnlocker unlocker);

    static void Describe(engine::reflect::Describer<CustomizationItemCard>& d);

private:
    CarSystem::CarDatabase_SO* car = nullptr;
    CustomizationItemReference cardObject;
};

} // namespace Zentavo::StoreSystem
