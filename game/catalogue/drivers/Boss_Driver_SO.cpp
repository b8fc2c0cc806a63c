/*
 * Builds a translation key from a fixed path, the boss's name and a suffix per occasion, and
 * returns the translation found for it. The lines themselves are not stored in the asset.
 */
#include "game/catalogue/drivers/Boss_Driver_SO.h"

#include "game/foundation/text/LocalizationHelper.h"

namespace Zentavo::CarSystem {

const std::string& Boss_Driver_SO::GetDriverName() const {
    return driverNameForTranslationKey.empty() ? driverName : driverNameForTranslationKey;
}

// For a boss whose key name is Rex, the suffix __RACE_WIN gives the key
// BOSS_DIALOGUES/Rex__RACE_WIN. Changing a name or suffix therefore needs the matching translation
// key changed too.
std::string Boss_Driver_SO::Dialogue(std::string_view suffix) const {
    std::string key(dialoguePath);
    key += GetDriverName();
    key += suffix;
    return Common::LocalizationHelper::GetTranslation(key);
}

std::string Boss_Driver_SO::FindMeMessage() const {
    return Dialogue("__FIND_ME");
}

std::string Boss_Driver_SO::RaceWinMessage() const {
    return Dialogue("__RACE_WIN");
}

std::string Boss_Driver_SO::RaceLoseMessage() const {
    return Dialogue("__RACE_LOSE");
}

void Boss_Driver_SO::Describe(engine::reflect::Describer<Boss_Driver_SO>& d) {
    d.Base<Driver_SO>();
    d.Field("driverImage", "", &Boss_Driver_SO::driverImage);
    d.Field("driverSmallImage", "", &Boss_Driver_SO::driverSmallImage);
    d.Field("driverLargeImage", "", &Boss_Driver_SO::driverLargeImage);
    d.Field("driverNameForTranslationKey", "", &Boss_Driver_SO::driverNameForTranslationKey);
}

} // namespace Zentavo::CarSystem
