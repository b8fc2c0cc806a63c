/*
 * Finds a category's translated texts through the shared race constants, and resets and describes
 * its unlocked flag. OnEnable keeps a pointer to the constants, and both text getters read them
 * through Constants, which also works before that pointer is set.
 */
#include "game/catalogue/races/RaceCategory_SO_Base.h"

#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/foundation/text/LocalizationHelper.h"

namespace Zentavo::CarSystem {

namespace {

std::string Translated(const std::map<RaceCategory, std::string>& keys, RaceCategory category) {
    const auto key = keys.find(category);
    return key == keys.end() ? std::string() : Common::LocalizationHelper::GetTranslation(key->second);
}

} // namespace

const RaceConstants_SO& RaceCategory_SO_Base::Constants() const {
    // The fallback reads the holder without storing the result, so this method can stay const.
    return raceConstants != nullptr ? *raceConstants
                                    : CarSystemConstantsHolder_SO::Instance()->RaceConstants();
}

std::string RaceCategory_SO_Base::CategoryName() const {
    return Translated(Constants().categoryNameKeys, raceCategory);
}

std::string RaceCategory_SO_Base::CategoryInfo() const {
    return Translated(Constants().categoryInfoKeys, raceCategory);
}

void RaceCategory_SO_Base::SetToDefaultValues() {
    SaveableScriptableObject::SetToDefaultValues();
    // Only the player's state goes back; raceCategory and carClass are designer data that identify
    // the category and must survive a reset.
    isUnlocked = false;
}

void RaceCategory_SO_Base::OnEnable() {
    raceConstants = CarSystemConstantsHolder_SO::Instance()->raceConstants;
}

void RaceCategory_SO_Base::Describe(engine::reflect::Describer<RaceCategory_SO_Base>& d) {
    d.Base<SaveableScriptableObject>();
    d.Field("raceCategory", "", &RaceCategory_SO_Base::raceCategory);
    d.Field("carClass", "", &RaceCategory_SO_Base::carClass);
    d.Field("IsUnlocked", "ul", &RaceCategory_SO_Base::isUnlocked);
}

} // namespace Zentavo::CarSystem
