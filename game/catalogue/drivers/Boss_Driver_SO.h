#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/races/Driver_SO.h"

#include <string>
#include <string_view>

namespace Zentavo::CarSystem {

// A boss of a career race: a driver with pictures for the map and the taunt popup, and the lines it
// says before and after the race. The lines are translations keyed by the boss's name, so a boss
// whose shown name differs from its key gives the key in driverNameForTranslationKey.
class Boss_Driver_SO : public Driver_SO {
public:
    static constexpr std::string_view dialoguePath = "BOSS_DIALOGUES/";

    // The name the dialogue keys are built from.
    const std::string& GetDriverName() const;
    std::string FindMeMessage() const;
    std::string RaceWinMessage() const;
    std::string RaceLoseMessage() const;

    // Addresses of the pictures.
    const std::string& DriverImage() const { return driverImage; }
    const std::string& DriverSmallImage() const { return driverSmallImage; }
    const std::string& DriverLargeImage() const { return driverLargeImage; }

    static void Describe(engine::reflect::Describer<Boss_Driver_SO>& d);

    std::string driverImage;
    std::string driverSmallImage;
    std::string driverLargeImage;
    std::string driverNameForTranslationKey;

private:
    std::string Dialogue(std::string_view suffix) const;
};

} // namespace Zentavo::CarSystem
