#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/catalogue/drivers/DriverConstantData.h"

#include <string>
#include <string_view>

// Generated drivers: the two name-and-portrait pools that races without designer-made opponents take
// their drivers from.
//
// A generated name depends only on the race (its list's class and category and its index), so a race
// shows the same opponent name on every visit and every device. That choice runs on a generator of its
// own: asking for a name never changes what the engine's shared generator draws next.

namespace Zentavo::CarSystem {

class Race_SO_Base;

// The driver pools; see the banner above.
class DriverConstants_SO : public engine::DataAsset {
public:
    static constexpr std::string_view ResourceName = "DriverConstants_SO";

    // The content's asset; nullptr when the content has none.
    static DriverConstants_SO* Instance();

    const DriverConstantData& Men() const { return men; }
    const DriverConstantData& Women() const { return women; }
    // One of the two pools, drawn from the engine's shared generator.
    const DriverConstantData& Random() const;
    // The race's generated name; empty when the chosen pool has no names.
    std::string GetRandomDriverNameWithSeed(const Race_SO_Base& race) const;
    // class * 123 + race index * 12 + category * 1234; a race outside any list counts as class E of
    // the first category.
    static int DriverNameSeed(const Race_SO_Base& race);

    static void Describe(engine::reflect::Describer<DriverConstants_SO>& d);

    DriverConstantData men;
    DriverConstantData women;
};

} // namespace Zentavo::CarSystem
