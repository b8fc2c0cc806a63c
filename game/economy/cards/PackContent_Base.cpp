/*
 * Binds the two kinds of pack slot to the numbers that name them in documents, and offers a draw
 * from the engine's shared generator.
 */
#include "game/economy/cards/PackContent_Base.h"

#include "engine/random/Random.h"
#include "engine/reflect/PolymorphicRegistry.h"
#include "game/economy/cards/GuaranteedPackContent.h"
#include "game/economy/cards/RandomPackContent.h"
#include "game/foundation/save/RegisterAbstractSubTypeConverters.h"

namespace Zentavo::StoreSystem {

namespace {

// Listed for start-up, which registers every family before anything is read.
void RegisterPackContentFamily() {
    using engine::reflect::PolymorphicRegistry;
    // Documents hold these numbers, so changing one would make existing data name the wrong kind.
    // Each must also match the Type() of its class.
    PolymorphicRegistry::Register<PackContent_Base, RandomPackContent>(PackContent_Base::RandomType);
    PolymorphicRegistry::Register<PackContent_Base, GuaranteedPackContent>(PackContent_Base::GuaranteedType);
}

[[maybe_unused]] const bool RegisterPackContentFamilyListed =
    Managers::RegisterAbstractSubTypeConverters::ListFamily(&RegisterPackContentFamily);

} // namespace

// A subclass that overrides the generator overload hides this one unless it repeats it with a
// using-declaration, as GuaranteedPackContent does.
std::shared_ptr<Card> PackContent_Base::GetCard() const {
    return GetCard(engine::Random::Shared());
}

void PackContent_Base::Describe(engine::reflect::Describer<PackContent_Base>& d) {
    d.Property("type", "l", &PackContent_Base::Type).Discriminator();
    Managers::RegisterAbstractSubTypeConverters::InitializeAll();
}

} // namespace Zentavo::StoreSystem
