#pragma once

#include "engine/reflect/Json.h"
#include "game/economy/cards/CustomizationItemCard.h"

namespace Zentavo::CarSystem {

class CarDatabase_SO;
class CustomizationItem;

// How a customization item is named in documents outside its car (season-pass rewards, cards):
// {"i":item id,"c":car id,"t":kind number}. The car is the first of the all-cars database, in its
// order, one of whose groups holds the item.
class CustomizationItemJsonConverter {
public:
    // Throws SaveSystem::SaveFormatError when no car of the database holds the item.
    static StoreSystem::CustomizationItemReference ToReference(const CustomizationItem& item);
    static engine::reflect::Json Write(const CustomizationItem& item);

    // The item the reference names; nullptr when the car's group has no item of that id. A car id the
    // database lacks, or a kind the car has no group for, throws SaveSystem::SaveFormatError.
    static CustomizationItem* Resolve(const StoreSystem::CustomizationItemReference& reference);
    // Reads the whole object first; a malformed one throws SaveSystem::SaveFormatError.
    static CustomizationItem* Read(const engine::reflect::Json& json);

    // The item of the car's group of the reference's kind with the reference's id; nullptr when there
    // is none. Never throws.
    static CustomizationItem* FindInCar(const CarDatabase_SO& car,
                                        const StoreSystem::CustomizationItemReference& reference);

    // Lets customization cards find their items and unlock them.
    static void InstallCardAccess();
};

} // namespace Zentavo::CarSystem
