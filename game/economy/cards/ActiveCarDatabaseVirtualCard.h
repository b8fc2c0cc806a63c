#pragma once

#include "game/economy/cards/VirtualCardObjectBase.h"

namespace Zentavo::StoreSystem {

// Stands for cards of whichever car is active when the card is drawn.
class ActiveCarDatabaseVirtualCard final : public VirtualCardObjectBase {
public:
    ActiveCarDatabaseVirtualCard() = default;
    explicit ActiveCarDatabaseVirtualCard(StoreSystem::CarCardCountType countType)
        : carCardCountType(countType) {}

    StoreSystem::VirtualCardType VirtualCardType() const override {
        return VirtualCardType::ACTIVE_CAR_DATABASE;
    }
    // A car card of the active car, as many as the count type gives (1 for NORMAL); null without an
    // active car.
    std::shared_ptr<Card> GetDynamicCard() const override;

    static void Describe(engine::reflect::Describer<ActiveCarDatabaseVirtualCard>& d) {
        d.Base<VirtualCardObjectBase>();
        d.Field("carCardCountType", "cc", &ActiveCarDatabaseVirtualCard::carCardCountType);
    }

private:
    StoreSystem::CarCardCountType carCardCountType = CarCardCountType::NORMAL;
};

} // namespace Zentavo::StoreSystem
