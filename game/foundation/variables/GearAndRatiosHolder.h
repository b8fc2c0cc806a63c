#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/common/CarEnums.h"

#include <map>
#include <vector>

namespace Zentavo::Common {

// The gear ratios of one race type: for each gear count, the ratio of every gear.
class GearAndRatiosHolder final : public engine::DataAsset {
public:
    RaceType GetRaceType() const { return raceType; }
    const std::map<int, std::vector<float>>& GearAndRatiosDict() const { return gearAndRatios; }

    static void Describe(engine::reflect::Describer<GearAndRatiosHolder>& d) {
        d.Field("raceType", "", &GearAndRatiosHolder::raceType);
        d.Field("gearAndRatios", "", &GearAndRatiosHolder::gearAndRatios);
    }

private:
    RaceType raceType = RaceType::DRIFT;
    std::map<int, std::vector<float>> gearAndRatios;
};

} // namespace Zentavo::Common
