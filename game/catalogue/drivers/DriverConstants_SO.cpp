/*
 * Loads the driver pools and draws from them in two ways: a whole pool from the shared generator,
 * or one name from a private generator seeded by the race. Both go through PickPool, so a draw
 * means the same pool in either way.
 */
#include "game/catalogue/drivers/DriverConstants_SO.h"

#include "engine/assets/Resources.h"
#include "engine/random/Random.h"
#include "engine/random/RandomGenerator.h"
#include "game/catalogue/CatalogueAssetTypes.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"

namespace Zentavo::CarSystem {

namespace {

// Callers draw from 0 up to but not including 2, so 0 is men and 1 is women.
const DriverConstantData& PickPool(const DriverConstants_SO& constants, int draw) {
    return draw != 0 ? constants.Women() : constants.Men();
}

} // namespace

DriverConstants_SO* DriverConstants_SO::Instance() {
    // The asset types are registered before the load, so that the loader knows them when it reads
    // the asset.
    RegisterCatalogueAssetTypes();
    return engine::Resources::Load<DriverConstants_SO>(ResourceName);
}

const DriverConstantData& DriverConstants_SO::Random() const {
    return PickPool(*this, engine::Random::Range(0, 2));
}

// Class 2, race index 3 and category 1 give 246 + 36 + 1234 = 1516. Changing a factor or the
// numeric value of an enumerator changes the generated names.
int DriverConstants_SO::DriverNameSeed(const Race_SO_Base& race) {
    const RaceCategoryListHolder_SO* list = race.RaceCategoryListHolder();
    const int carClass = list != nullptr ? static_cast<int>(list->CarClass()) : 0;
    const int category = list != nullptr ? static_cast<int>(list->RaceCategory()) : 0;
    return carClass * 123 + race.RaceIndex() * 12 + category * 1234;
}

std::string DriverConstants_SO::GetRandomDriverNameWithSeed(const Race_SO_Base& race) const {
    // The pool is drawn first and the name second from the same sequence. Swapping or adding
    // draws, or reordering a pool's names, would give existing races other drivers.
    engine::RandomGenerator generator(DriverNameSeed(race));
    const DriverConstantData& pool = PickPool(*this, generator.Range(0, 2));
    if (pool.driverNames.empty()) {
        return {};
    }
    const int index = generator.Range(0, static_cast<int>(pool.driverNames.size()));
    return pool.driverNames[static_cast<std::size_t>(index)];
}

void DriverConstants_SO::Describe(engine::reflect::Describer<DriverConstants_SO>& d) {
    d.Field("men", "", &DriverConstants_SO::men);
    d.Field("women", "", &DriverConstants_SO::women);
}

} // namespace Zentavo::CarSystem
