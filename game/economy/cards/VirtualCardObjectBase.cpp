#include "game/economy/cards/VirtualCardObjectBase.h"

#include "engine/reflect/PolymorphicRegistry.h"
#include "game/economy/cards/ActiveCarDatabaseVirtualCard.h"

namespace Zentavo::StoreSystem {

void VirtualCardObjectBase::Describe(engine::reflect::Describer<VirtualCardObjectBase>& d) {
    d.Property("virtualCardType", "l", &VirtualCardObjectBase::VirtualCardType).Discriminator();
    engine::reflect::PolymorphicRegistry::Register<VirtualCardObjectBase, ActiveCarDatabaseVirtualCard>(
        static_cast<int>(StoreSystem::VirtualCardType::ACTIVE_CAR_DATABASE));
}

} // namespace Zentavo::StoreSystem
