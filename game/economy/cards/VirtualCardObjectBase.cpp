/*
 * Ties the kind numbers of virtual card objects to their concrete classes, so that saved data can
 * be turned back into the right subclass.
 */
#include "game/economy/cards/VirtualCardObjectBase.h"

#include "engine/reflect/PolymorphicRegistry.h"
#include "game/economy/cards/ActiveCarDatabaseVirtualCard.h"
#include "game/foundation/save/RegisterAbstractSubTypeConverters.h"

namespace Zentavo::StoreSystem {

namespace {

// Listed for start-up, which registers every family before anything is read.
void RegisterVirtualCardObjectFamily() {
    engine::reflect::PolymorphicRegistry::Register<VirtualCardObjectBase, ActiveCarDatabaseVirtualCard>(
        static_cast<int>(StoreSystem::VirtualCardType::ACTIVE_CAR_DATABASE));
}

// Only the initializer matters here: it hands over the function's address during static
// initialization, and nothing reads the bool.
[[maybe_unused]] const bool RegisterVirtualCardObjectFamilyListed =
    Managers::RegisterAbstractSubTypeConverters::ListFamily(&RegisterVirtualCardObjectFamily);

} // namespace

void VirtualCardObjectBase::Describe(engine::reflect::Describer<VirtualCardObjectBase>& d) {
    // The number comes from the virtual getter, so no stored field can disagree with the object's
    // class.
    d.Property("virtualCardType", "l", &VirtualCardObjectBase::VirtualCardType).Discriminator();
    Managers::RegisterAbstractSubTypeConverters::InitializeAll();
}

} // namespace Zentavo::StoreSystem
