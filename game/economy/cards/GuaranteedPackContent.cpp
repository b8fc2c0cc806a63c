/*
 * Describes a guaranteed slot as the base's kind discriminator plus the stored card.
 */
#include "game/economy/cards/GuaranteedPackContent.h"

namespace Zentavo::StoreSystem {

void GuaranteedPackContent::Describe(engine::reflect::Describer<GuaranteedPackContent>& d) {
    d.Base<PackContent_Base>();
    d.Field("card", "c", &GuaranteedPackContent::card);
}

} // namespace Zentavo::StoreSystem
